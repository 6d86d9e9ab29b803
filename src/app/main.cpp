/*
 * Passes the command line to RunApp and exits with its result.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return Game::App::RunApp(argc, argv);
}
