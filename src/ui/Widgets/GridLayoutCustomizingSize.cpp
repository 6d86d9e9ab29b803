/*
 * Finds the column count by repeated subtraction, then widens the cells by an equal share of the
 * leftover.
 */
#include "ui/Widgets/GridLayoutCustomizingSize.h"

namespace Game::UI::Widgets {

GridFit FitGrid(float width, float cell, float spacing) {
    int columns = 1;
    float rest = width - cell;
    // A step of zero or less would never use up the rest, hence the first test. Width 112, cell
    // 30, spacing 5: the rest goes 82, 47, 12, giving 3 columns of 30 + 12 / 3 = 34.
    while (cell + spacing > 0 && cell + spacing <= rest) {
        ++columns;
        rest -= cell + spacing;
    }
    return {columns, cell + rest / float(columns)};
}

} // namespace Game::UI::Widgets
