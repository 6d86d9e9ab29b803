#pragma once
// The kinds of figure the level's templates build ("Prisoner", "Guard", "Visitor"): the walking side
// picks the speed and the behaviours by it, the drawing side the colours and the outfit.

namespace Game::Level {

enum class FigureKind { Prisoner, Guard, Visitor };

} // namespace Game::Level
