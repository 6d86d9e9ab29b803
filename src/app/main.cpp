#include <cstdio>

int main() {
    std::puts("Idle Warden");
    return 0;
}
