#pragma once
// Square grid cells that fill the width: as many columns of the cell size and spacing as fit, the
// rest shared out among them.

namespace Game::UI::Widgets {

struct GridFit {
    int Columns = 1;
    float CellSize = 0; // layout units
};

// width W, cell s, spacing p: c = 1, r = W - s; while s + p <= r: c += 1, r -= s + p; cells s + r / c.
GridFit FitGrid(float width, float cell, float spacing);

} // namespace Game::UI::Widgets
