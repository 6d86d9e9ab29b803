#pragma once
// The designers' values of the game's windows and prompts ("Game/Configs/WindowsConfig"): the
// rate-the-game prompt's rooms, reward and link, the offline window's gem price, the missions
// window's slots, the opening windows' reward minutes, the prisoners window's needs, the money
// bonus's minutes of profit, each window's open and close animation, and how the camera frames a
// room or a unit it flies to.
//
// Supports: a missing file or field (the default below is kept, silently for a missing field), a value
// of the wrong kind or out of range (one developer warning naming the field, the default kept).
// Does not support: reloading while the game runs (read once, on first use).

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Game::UI::GameWindows {

enum class WindowAnimationKind { Centered, Emergence, Instant, Retractable, RightMove };

struct WindowAnimationConfig {
    WindowAnimationKind Type = WindowAnimationKind::Centered;
    double AnimationTime = 0.0; // seconds, for Retractable and RightMove; 0 keeps the animation's own
};

struct WindowsConfig {
    static constexpr const char* Path = "Game/Configs/WindowsConfig";

    // Rate the game.
    std::vector<int> TargetRooms{103, 201, 202}; // _targetRooms: rooms whose building start offers it
    int GemsCount = 20;                          // _gemsCount
    int BonusMoneySecondsCount = 1200;           // _bonusMoneySecondsCount: seconds of ×2 profit
    std::string Url = "https://idle-warden.example/rate"; // _url: http or https with a host
    // The offline earnings window.
    int OfflinePrice = 10; // _price: gems for ×3
    // The missions window.
    int MissionSlotCount = 4; // one per general mission group
    // The opening windows' reward button.
    int ReduceTimeMinutsAds = 30; // minutes off a build per press
    // The prisoners window: the need shown in each row, top to bottom.
    std::vector<int> NeedIds{1, 2, 3, 4, 5, 6};
    // The money bonus: minutes of profit it gives, drawn between the two.
    std::pair<float, float> MoneyBonusMinutes{8.0f, 11.0f};
    // How the camera frames what it flies to: size = max(depth / 2, width / 2 × 9 / 16) × margin + padding.
    float CameraMargin = 1.3f;
    float CameraPadding = 2.0f;
    float CameraUnitMinimumSize = 6.0f; // a unit is never shown closer than this orthographic size
    // Window id → its animation; a window not named here pops with the centred animation.
    std::vector<std::pair<std::string, WindowAnimationConfig>> Animations;

    WindowAnimationConfig AnimationFor(const std::string& windowId) const;
    // The ids under Animations that name none of the given windows, in the asset's order.
    std::vector<std::string> UnknownAnimationIds(const std::vector<std::string>& windowIds) const;
    // Logs, once per id, each id under Animations that names no window of the scene (a typo there
    // would otherwise leave that window on the centred animation without a word).
    void ReportUnknownAnimationIds(Engine::Runtime& runtime) const;

    // Parses the text of the asset (nothing: all defaults). `where` names it in the messages.
    static WindowsConfig Parse(const std::string* text, const std::string& where = Path);
    // Read from the content on first use.
    static const WindowsConfig& Current();
    // Replaces what Current gives (tests); Reset reads the content again on next use.
    static void SetCurrent(WindowsConfig config);
    static void Reset();
};

} // namespace Game::UI::GameWindows
