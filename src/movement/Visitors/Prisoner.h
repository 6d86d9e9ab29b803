#pragma once
// Prisoner: a visitor with its place in the prison. A prisoner reused from the pool keeps its old
// values until the prison sets them again.

#include "movement/Visitors/Visitor.h"

namespace Game::Visitors::Detainable {

class Prisoner : public Common::Visitor {
public:
    int SectorId = 0;
    int BlockId = 0;
    int CellId = 0;
    bool IsBusy = false; // walking in from admission to its block
    int TaskType = 0;
};

} // namespace Game::Visitors::Detainable
