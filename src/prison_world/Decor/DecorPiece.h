#pragma once
// DecorPiece: one part of a piece's look that follows its level and whether the player has it selected.

#include "engine/core/Behaviour.h"

namespace Game::Decor {

class DecorPiece : public Engine::Behaviour {
public:
    // isSelect: the room window looks at the piece (the look shows the next level's preview).
    virtual void SetLevel(bool isSelect, int level) = 0;
};

} // namespace Game::Decor
