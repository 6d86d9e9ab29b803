#pragma once
// What the scene holds of the prison, for a check from outside (--dump-state): per sector, block and
// cell the prisoners the scene has there (walking in or living there), the cell's taken places, and the
// prisoners in admission. Null when the scene has no prison.

#include <nlohmann/json.hpp>

namespace Engine {
class Runtime;
}

namespace Game::GameWorld::Prisonable {

nlohmann::ordered_json DescribePrison(const Engine::Runtime& runtime);

} // namespace Game::GameWorld::Prisonable
