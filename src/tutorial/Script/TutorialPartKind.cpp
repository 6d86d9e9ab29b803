/*
 * Maps each kind name of the script to what it requires and to the function that builds it.
 * TutorialScript reads the requirements and drops parts that miss them; PartBuilder then calls
 * Build, which adds the component under the parent and fills it from the JSON. Sequence rows call
 * back into the builder for their children. The helpers at the top supply defaults for fields the
 * script leaves out, so the factories themselves check nothing and rely on the script having been
 * read first.
 */
#include "tutorial/Script/TutorialPartKind.h"

#include "tutorial/Dialogs/BigDialog.h"
#include "tutorial/Overlay/TutorialOverlay.h"
#include "tutorial/Parts/BigDialogPart.h"
#include "tutorial/Parts/BlockPanelPart.h"
#include "tutorial/Parts/BuyRoomContentPart.h"
#include "tutorial/Parts/CameraMovementPart.h"
#include "tutorial/Parts/CameraRememberPart.h"
#include "tutorial/Parts/ClickButtonPart.h"
#include "tutorial/Parts/ClickOnAreaPart.h"
#include "tutorial/Parts/CloseWindowPart.h"
#include "tutorial/Parts/LockedRoomContentPart.h"
#include "tutorial/Parts/LockedWindowPart.h"
#include "tutorial/Parts/PrisonersArrivalPart.h"
#include "tutorial/Parts/ScrollContentPart.h"
#include "tutorial/Parts/ScrollRectActivePart.h"
#include "tutorial/Parts/SelectRoomContentPart.h"
#include "tutorial/Parts/SelectRoomPart.h"
#include "tutorial/Parts/SetActiveButtonsPart.h"
#include "tutorial/Parts/SetActiveObjectPart.h"
#include "tutorial/Parts/SwitchGroupPart.h"
#include "tutorial/Parts/TapObjectPart.h"
#include "tutorial/Parts/WaitClosedWindowPart.h"
#include "tutorial/Parts/WaitLoadRoomContentPart.h"
#include "tutorial/Parts/WaitOpenWindowPart.h"
#include "tutorial/Script/PartBuilder.h"
#include "tutorial/Sequences/BuyRoom.h"
#include "tutorial/Sequences/BuyRoomContent.h"
#include "tutorial/Sequences/OpenRoomWindow.h"

#include <algorithm>
#include <array>

namespace Game::Tutorial {

namespace {

using Json = nlohmann::json;
using Object = Engine::GameObject;

// Only the exact text "ServicePlace" selects that type; a missing field or a different spelling
// such as "servicePlace" gives RoomContent, without a log.
ContentType ContentTypeOf(const Json& part) {
    return part.value("ContentType", std::string("RoomContent")) == "ServicePlace" ? ContentType::ServicePlace
                                                                                   : ContentType::RoomContent;
}

// The fallback stands in only for an absent field. An empty text in the script is returned as it
// is, so "Window": "" does not become "RoomWindow" in the OpenRoomWindow row.
std::string Text(const Json& part, const char* field, const char* fallback = "") {
    return part.value(field, std::string(fallback));
}

// Entries that are not text are left out and the rest keep their order: ["a", 1, "b"] gives "a"
// and "b". A missing field or one that is not a list gives an empty result.
std::vector<std::string> Texts(const Json& part, const char* field) {
    std::vector<std::string> texts;
    if (part.contains(field) && part[field].is_array()) {
        for (const Json& entry : part[field]) {
            if (entry.is_string()) {
                texts.push_back(entry.get<std::string>());
            }
        }
    }
    return texts;
}

// Returns a reference so that a whole subtree is not copied. The empty list is static because the
// reference must outlive the call, and contains() comes first because a const JSON object may not
// be indexed by a key it lacks.
const Json& Children(const Json& part) {
    static const Json none = Json::array();
    return part.contains("Parts") ? part["Parts"] : none;
}

// The window's and the lists' parts name what they act on by id; it is found when the part starts.
const std::array<TutorialPartKind, 26> Kinds{{
    {"SequenceTutorial",
     PartFlow::Sequence,
     {},
     false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         // The sequence's own object is the parent of its children, so it has to be added before
         // they are built. SetParts receives them in script order, without those that could not be
         // built.
         auto& sequence = b.Add<SequenceTutorial>(parent, p);
         sequence.SetParts(b.Parts(Children(p), sequence.GetGameObject()));
         return &sequence;
     }},
    {"BuyRoom",
     PartFlow::Sequence,
     {},
     true,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& sequence = b.Add<BuyRoom>(parent, p);
         // NeedsRoom is set in this row, so Read has already dropped a part without a whole-number
         // "Room"; the 0 is reached only by JSON that did not go through it.
         sequence.SetRoom(p.value("Room", 0));
         sequence.SetParts(b.Parts(Children(p), sequence.GetGameObject()));
         return &sequence;
     }},
    {"BuyRoomContent",
     PartFlow::Sequence,
     {},
     true,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& sequence = b.Add<BuyRoomContent>(parent, p);
         // Only "Room" is required here. Without the other two fields the target is content 1 of
         // type RoomContent in that room.
         sequence.SetTarget(p.value("Room", 0), ContentTypeOf(p), p.value("ContentTargetId", 1));
         sequence.SetParts(b.Parts(Children(p), sequence.GetGameObject()));
         return &sequence;
     }},
    {"OpenRoomWindow",
     PartFlow::Sequence,
     {},
     true,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& sequence = b.Add<OpenRoomWindow>(parent, p);
         // The window is optional, which is why the row names no text field: without one the
         // sequence works on "RoomWindow".
         sequence.SetTarget(Text(p, "Window", "RoomWindow"), p.value("Room", 0), ContentTypeOf(p),
                            p.value("ContentTargetId", 1));
         sequence.SetParts(b.Parts(Children(p), sequence.GetGameObject()));
         return &sequence;
     }},
    {"BlockPanelPart", PartFlow::AtOnce, "Panel", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<BlockPanelPart>(parent, p);
         // Panels belong to the overlay, which is built before the parts, so this one is looked up
         // now and kept as a pointer, unlike the ids of windows and widgets.
         part.Setup(b.Overlay().FindPanel(Text(p, "Panel")), p.value("IsActive", true));
         return &part;
     }},
    {"CameraRememberPart",
     PartFlow::AtOnce,
     {},
     false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         return &b.Add<CameraRememberPart>(parent, p);
     }},
    {"CloseWindowPart", PartFlow::AtOnce, "Window", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<CloseWindowPart>(parent, p);
         part.SetWindow(Text(p, "Window"));
         return &part;
     }},
    {"LockedRoomContentPart",
     PartFlow::AtOnce,
     {},
     false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<LockedRoomContentPart>(parent, p);
         part.SetLocked(p.value("IsLocked", true));
         return &part;
     }},
    {"LockedWindowPart", PartFlow::AtOnce, "Window", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<LockedWindowPart>(parent, p);
         part.SetWindow(Text(p, "Window"));
         // Leaving "IsLocked" out means lock; an unlocking part must say false. Checker::Follow
         // reads the field with the same default, and the two must stay equal or the script's lock
         // check would follow a different state from the one the part sets.
         part.SetLocked(p.value("IsLocked", true));
         return &part;
     }},
    {"ScrollRectActivePart", PartFlow::AtOnce, "Target", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<ScrollRectActivePart>(parent, p);
         part.SetScrollRect(Text(p, "Target"), p.value("IsActive", true));
         return &part;
     }},
    {"SelectRoomPart", PartFlow::AtOnce, "Target", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<SelectRoomPart>(parent, p);
         part.SetSelectable(Text(p, "Target"));
         return &part;
     }},
    {"SetActiveButtonsPart", PartFlow::AtOnce, "Target", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<SetActiveButtonsPart>(parent, p);
         part.SetParent(Text(p, "Target"), p.value("IsActive", true));
         return &part;
     }},
    {"SetActiveObjectPart", PartFlow::AtOnce, "Target", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<SetActiveObjectPart>(parent, p);
         // Looked up when the part starts, long after the builder is gone; the overlay stays.
         TutorialOverlay* overlay = &b.Overlay();
         // Copied into the lambda by value, since the JSON it comes from need not exist any more
         // when the part starts.
         const std::string target = Text(p, "Target");
         part.Setup([overlay, target] { return PartBuilder::ObjectNamed(*overlay, target); },
                    p.value("IsActive", true));
         return &part;
     }},
    {"SwitchGroupPart",
     PartFlow::AtOnce,
     {},
     false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<SwitchGroupPart>(parent, p);
         // The switches become children of this part's object, so the part must be added first. No
         // "Switches" field gives an empty group.
         part.SetSwitches(b.Switches(p.value("Switches", Json::array()), part.GetGameObject()));
         return &part;
     }},
    {"PrisonersArrivalPart",
     PartFlow::AtOnce,
     {},
     false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<PrisonersArrivalPart>(parent, p);
         // Every part of this kind gets the same arrival object, the one BuildTutorial made
         // outside the tutorial's root.
         part.SetArrival(&b.Arrival());
         return &part;
     }},
    {"BigDialogPart",
     PartFlow::Waits,
     {},
     false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         BigDialogData data;
         // A missing or unknown "DialogType" ends up as CloseOnEnded; only the exact text
         // "AlwaysOpen" keeps the other type.
         data.Type = Text(p, "DialogType", "CloseOnEnded") == "AlwaysOpen" ? DialogType::AlwaysOpen
                                                                           : DialogType::CloseOnEnded;
         data.Dialogs = Texts(p, "Dialogs");
         auto& part = b.Add<BigDialogPart>(parent, p);
         part.Setup(&b.Overlay().Dialog(), std::move(data));
         return &part;
     }},
    {"BuyRoomContentPart",
     PartFlow::Waits,
     {},
     true,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<BuyRoomContentPart>(parent, p);
         part.SetTarget(p.value("Room", 0), ContentTypeOf(p), p.value("ContentTargetId", 1));
         // Gives the part the overlay's hand and dialog with the "Hint" text, which is empty when
         // the script has none. The rows that call this need a part derived from PointingPart.
         b.Hint(part, p);
         return &part;
     }},
    {"CameraMovementPart", PartFlow::Waits, "Target", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<CameraMovementPart>(parent, p);
         part.SetTargetPoint(Text(p, "Target"));
         return &part;
     }},
    {"ClickButtonPart", PartFlow::Waits, "Target", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<ClickButtonPart>(parent, p);
         part.SetButton(Text(p, "Target"));
         part.SetStayInParent(p.value("IsStayInParent", false));
         // The default's type decides what value() returns, so this is a whole number, 0 when the
         // field is left out.
         part.SetDoneWhenRoomOpen(p.value("DoneWhenRoomOpen", 0));
         b.Hint(part, p);
         return &part;
     }},
    {"ClickOnAreaPart", PartFlow::Waits, "Panel", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<ClickOnAreaPart>(parent, p);
         // The panel is resolved now, the target passed on as an id. Only "Panel" is required by
         // the row, so a part without "Target" still gets built, with an empty id.
         part.Setup(b.Overlay().FindPanel(Text(p, "Panel")), Text(p, "Target"));
         b.Hint(part, p);
         return &part;
     }},
    {"ScrollContentPart", PartFlow::Waits, "Target", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<ScrollContentPart>(parent, p);
         // The float and double defaults matter: with an int default, a "TargetPosition" of 0.5
         // would be cut to 0. Left out, the fields give position 0 and 0.3.
         part.Setup(Text(p, "Target"), p.value("TargetPosition", 0.0f), p.value("TimeAction", 0.3));
         return &part;
     }},
    {"SelectRoomContentPart",
     PartFlow::Waits,
     {},
     true,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<SelectRoomContentPart>(parent, p);
         part.SetTarget(p.value("Room", 0), ContentTypeOf(p), p.value("ContentTargetId", 1));
         b.Hint(part, p);
         return &part;
     }},
    {"TapObjectPart", PartFlow::Waits, "Target", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<TapObjectPart>(parent, p);
         part.SetTarget(Text(p, "Target"));
         // "Windows" is not among the row's requirements, so a part without it is built with an
         // empty list and nothing is reported.
         part.SetWindows(Texts(p, "Windows"));
         b.Hint(part, p);
         return &part;
     }},
    {"WaitClosedWindowPart", PartFlow::Waits, "Window", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<WaitClosedWindowPart>(parent, p);
         part.SetWindow(Text(p, "Window"));
         return &part;
     }},
    {"WaitLoadRoomContentPart",
     PartFlow::Waits,
     {},
     false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<WaitLoadRoomContentPart>(parent, p);
         // Works with no fields at all: the panel is then "pause", the time 0.25 s, and the window
         // "RoomWindow", which the part's constructor sets and the script cannot change here.
         part.SetBlockPanel(b.Overlay().FindPanel(Text(p, "Panel", "pause")));
         part.SetPauseTime(p.value("PauseTime", WaitLoadRoomContentPart::DefaultPauseTime));
         return &part;
     }},
    {"WaitOpenWindowPart", PartFlow::Waits, "Window", false,
     [](PartBuilder& b, const Json& p, Object& parent) -> PartTutorial* {
         auto& part = b.Add<WaitOpenWindowPart>(parent, p);
         part.SetWindow(Text(p, "Window"));
         return &part;
     }},
}};

} // namespace

std::span<const TutorialPartKind> TutorialPartKind::All() {
    return Kinds;
}

// Compares whole names, case included, and returns null when none fits. The pointer goes into the
// static table, so callers may keep it. The array's size must equal its number of rows: a spare
// element would have an empty name and a null Build, and a part without "Kind" would then match it
// instead of being rejected as unknown.
const TutorialPartKind* TutorialPartKind::Find(std::string_view name) {
    const auto found = std::find_if(Kinds.begin(), Kinds.end(),
                                    [name](const TutorialPartKind& kind) { return kind.Name == name; });
    return found != Kinds.end() ? &*found : nullptr;
}

} // namespace Game::Tutorial
