#pragma once
// A findable scene singleton with no state of its own; scene objects hang shared things under it.

#include "framework/Update/SingletonBehaviour.h"

namespace Game::GameContainer {

class Container final : public Vorn::Update::SingletonBehaviour<Container> {};

} // namespace Game::GameContainer
