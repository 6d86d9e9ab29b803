/*
 * Puts the building countdowns of prison blocks and sectors on the field and hides each once its
 * part opens. The drawing pass walks the layout's sectors, joins room areas into block areas and
 * block areas into a sector area, and matches openers to them by part id. Each match moves the
 * opener's own timer object to the middle of the area and gives it the text components. After that
 * the opener's switch alone drives the label's visibility.
 */
#include "world_view/PrisonPartCountdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderComponents.h"
#include "framework/Timers/TemporaryTimerDisplay.h"
#include "movement/Level/LevelRoot.h"
#include "prison_world/Prisonable/PrisonBlockOpener.h"
#include "prison_world/Prisonable/PrisonSectorOpener.h"
#include "world_view/TimerLabel.h"
#include "world_view/WorldPalette.h"

#include <algorithm>
#include <optional>

namespace Game::WorldView {

void PrisonPartCountdown::Start() {
    // The opener shows its switch when it wakes; from then on it reports the change.
    if (_openSwitchChanged != nullptr) {
        // The callback holds a raw this, so the connection is kept in a member and cut in
        // OnDestroy; otherwise the switch could call into a destroyed component.
        _connection = _openSwitchChanged->Subscribe([this](bool isOpen) { Show(isOpen); });
    }
    Show(_isOpen);
}

// The state is stored even when the object has no label, so IsShown() follows the switch and not
// what is drawn.
void PrisonPartCountdown::Show(bool isOpen) {
    _isOpen = isOpen;
    if (auto* label = GetGameObject().GetComponent<Engine::LabelRenderer>()) {
        label->SetVisible(!isOpen);
    }
}

namespace {

using Game::Level::LayoutRect;

// An empty first area yields the second unchanged, so a running union needs no starting rectangle
// that would drag it toward the origin. In MinX, MinZ, MaxX, MaxZ order, {0, 0, 4, 3} and {4, 0,
// 8, 5} give {0, 0, 8, 5}.
std::optional<LayoutRect> Union(const std::optional<LayoutRect>& a, const LayoutRect& b) {
    if (!a) {
        return b;
    }
    return LayoutRect{std::min(a->MinX, b.MinX), std::min(a->MinZ, b.MinZ), std::max(a->MaxX, b.MaxX),
                      std::max(a->MaxZ, b.MaxZ)};
}

// A template, so block and sector openers need only offer the same three calls: GetTimerDisplay,
// OpenSwitchChanged and IsStateOpen.
template <class Opener> void DrawCountdown(Opener& opener, const LayoutRect& area, float size) {
    Vorn::Time::Timer::TimerDisplay* timer = opener.GetTimerDisplay();
    if (timer == nullptr) {
        return;
    }
    Engine::GameObject& object = timer->GetGameObject();
    object.SetPosition(area.Center());
    auto& label = object.AddComponent<Engine::LabelRenderer>();
    label.SetSize(size);
    label.SetColor(Palette::SiteText);
    label.SetSortingOrder(9);
    auto& text = object.AddComponent<TimerLabel>();
    text.SetLabel(&label);
    object.AddComponent<Vorn::Time::Timer::TimerTimeDisplay>().Setup(
        timer, &text, Vorn::Time::TimeFormat::TwoValuesWithText);
    // Must sit on the same object as the label, because Show looks the label up there.
    object.AddComponent<PrisonPartCountdown>().Setup(&opener.OpenSwitchChanged(), opener.IsStateOpen());
}

} // namespace

void DrawPrisonPartCountdowns(Engine::Runtime& runtime, Game::Level::LevelRoot& level) {
    Engine::Runtime::BuildScope scope(runtime);
    const Game::Level::LevelLayout& layout = level.Layout();
    std::vector<GameWorld::Prisonable::PrisonBlockOpener*> blocks;
    std::vector<GameWorld::Prisonable::PrisonSectorOpener*> sectors;
    level.GetGameObject().GetComponentsInChildren(blocks, true);
    level.GetGameObject().GetComponentsInChildren(sectors, true);
    for (const Game::Level::SectorLayout& sector : layout.Prison.Sectors) {
        std::optional<LayoutRect> sectorArea;
        for (const Game::Level::BlockLayout& block : sector.Blocks) {
            std::optional<LayoutRect> area;
            for (int cell : block.Cells) {
                if (const Game::Level::RoomLayout* room = layout.FindRoom(cell)) {
                    area = Union(area, room->Area);
                }
            }
            // A block none of whose cells has a room in the layout has no middle to write at, and
            // adds nothing to its sector's area.
            if (!area) {
                continue;
            }
            // Done before openers are matched, so a block without an opener still widens its
            // sector.
            sectorArea = Union(sectorArea, *area);
            for (auto* opener : blocks) {
                if (opener->PartId() == block.Id) {
                    DrawCountdown(*opener, *area, 0.9f);
                }
            }
        }
        for (auto* opener : sectors) {
            // The area stays empty when no block of the sector had a room, so it is tested before
            // being dereferenced.
            if (sectorArea && opener->PartId() == sector.Id) {
                DrawCountdown(*opener, *sectorArea, 1.6f);
            }
        }
    }
}

} // namespace Game::WorldView
