#pragma once
// Resource paths of the configuration assets.

namespace Game::Core {

struct Paths {
    static constexpr const char* Configs = "Game/Configs";
    static constexpr const char* Rooms = "Game/Rooms/";
    static constexpr const char* Visitors = "Game/Visitors/";
    static constexpr const char* Prison = "Game/Prison/";
    static constexpr const char* Schedule = "Game/Schedule/";
};

} // namespace Game::Core
