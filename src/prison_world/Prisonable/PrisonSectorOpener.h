#pragma once
// PrisonSectorOpener: the opener of a sector (see PrisonBlockOpener).

#include "prison_world/Prisonable/PrisonBlockOpener.h"

namespace Game::GameWorld::Prisonable {

class PrisonSectorOpener final : public PrisonPartOpener<Core::World::Prisonable::PrisonSectorState> {};

} // namespace Game::GameWorld::Prisonable
