// Reading and checking level layouts.
//
// Index (grep "\[SECTION\]"):
//   Helpers          json readers with fallbacks
//   Kinds            point, way and place kinds by name (an unknown one is named and defaulted)
//   Parse            the layout sections
//   Check            references between them (missing pieces are named and skipped)
//   Parse (entry)    ParseLevel: the JSON, the sections, the checks
//   Lookups          LevelLayout::Find*

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "movement/Level/LevelLayout.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace Game::Level {

using Json = nlohmann::json;

namespace {

// [SECTION] Helpers
std::string Str(const Json& j, const char* key, std::string fallback = {}) {
    // find on a value that is not an object gives end(), so a list entry that is a bare number or
    // string simply yields the fallback here, as in the readers below. A value of the wrong type
    // is treated like an absent one and is not logged; callers that must tell the two apart test
    // for the key themselves.
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}
// A 0 in the JSON is returned as 0, not replaced by the fallback, so callers that can't work with
// 0 check it afterwards, as ReadVanMove does for Speed.
float Num(const Json& j, const char* key, float fallback = 0) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
int Int(const Json& j, const char* key, int fallback = 0) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) {
        return fallback;
    }
    const double value = it->get<double>(); // a number past int's range would not convert
    // The range is tested before the cast because converting a double outside int's range is
    // undefined behaviour. A fraction is cut toward zero: 2.9 gives 2, while 3000000000 gives the
    // fallback.
    return value >= -2147483648.0 && value <= 2147483647.0 ? static_cast<int>(value) : fallback;
}
bool Bool(const Json& j, const char* key, bool fallback = false) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
// Returns a reference so that large sections are not copied. The shared empty array lets callers
// loop without testing for the key: an absent or wrongly typed section is zero passes. The
// reference points into j, so j must outlive the loop.
const Json& Arr(const Json& j, const char* key) {
    static const Json empty = Json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}
// Entries that are not strings are left out without a message, so the result can be shorter than
// the JSON list.
std::vector<std::string> Strings(const Json& j, const char* key) {
    std::vector<std::string> out;
    for (const Json& s : Arr(j, key)) {
        if (s.is_string()) {
            out.push_back(s.get<std::string>());
        }
    }
    return out;
}
// Coordinates past the level's bound that the level being parsed held (logged once per level).
thread_local int ClampedCoordinates = 0;

// A coordinate within the bound: far larger than any prison, small enough that a float still steps.
float Coordinate(const Json& n) {
    // Read as a double so that the comparison sees the full value before it is narrowed to float.
    const double value = n.get<double>();
    // The test is written as a negated "within", so a value that fails both comparisons also ends
    // up at the bound. Each coordinate moved counts once, so one point can add up to three to the
    // total that ParseLevel reports.
    if (!(value >= -MaxLevelExtent && value <= MaxLevelExtent)) {
        ++ClampedCoordinates;
        return value < 0 ? -MaxLevelExtent : MaxLevelExtent;
    }
    return static_cast<float>(value);
}

// [x, z] or [x, y, z].
bool ReadVector(const Json& j, Engine::Vector3& out) {
    // On false, out is left untouched, so a caller's default survives a malformed entry.
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) {
        return false;
    }
    // The length decides what the second number means: [3, 7] becomes x 3, y 0, z 7, while [3, 1,
    // 7] becomes x 3, y 1, z 7.
    if (j.size() >= 3 && j[2].is_number()) {
        out = {Coordinate(j[0]), Coordinate(j[1]), Coordinate(j[2])};
    } else {
        out = {Coordinate(j[0]), 0.0f, Coordinate(j[1])};
    }
    return true;
}
// An absent key and a malformed vector both give a default Vector3, and neither is logged. Use
// ReadVector directly where the difference matters.
Engine::Vector3 Vec(const Json& j, const char* key) {
    Engine::Vector3 v;
    if (auto it = j.find(key); it != j.end()) {
        ReadVector(*it, v);
    }
    return v;
}
LayoutRect ReadRect(const Json& j, const std::string& owner) {
    LayoutRect r;
    if (j.is_array() && j.size() == 4 &&
        std::all_of(j.begin(), j.end(), [](const Json& n) { return n.is_number(); })) {
        // The four numbers are two opposite corners in either order. [5, 8, 2, 1] gives MinX 2,
        // MinZ 1, MaxX 5, MaxZ 8, so a rect read here has Min no greater than Max on both axes.
        const float x1 = Coordinate(j[0]), z1 = Coordinate(j[1]), x2 = Coordinate(j[2]),
                    z2 = Coordinate(j[3]);
        r.MinX = std::min(x1, x2);
        r.MinZ = std::min(z1, z2);
        r.MaxX = std::max(x1, x2);
        r.MaxZ = std::max(z1, z2);
    } else {
        Engine::Log::Warning("[Level] {} is not four numbers [x1, z1, x2, z2]; an empty rect is used", owner);
    }
    return r;
}
// An absent key gives the default rect silently, while a present but malformed one is logged by
// ReadRect under owner.key.
LayoutRect RectAt(const Json& j, const char* key, const std::string& owner) {
    auto it = j.find(key);
    return it != j.end() ? ReadRect(*it, owner + "." + key) : LayoutRect{};
}
// A rect that covers nothing: nobody can stand in it and nothing of it is drawn.
void CheckArea(const LayoutRect& r, const std::string& owner) {
    // This only logs; the rect stays in the layout. The strict comparison means a rect with equal
    // edges on one axis, such as [2, 1, 2, 8], is reported too.
    if (!(r.MaxX > r.MinX && r.MaxZ > r.MinZ)) {
        Engine::Log::Warning("[Level] {} covers no area (width or depth 0)", owner);
    }
}

// A point: {"Id", "At", "Rotation"}, a bare [x, z] (named after its owner and index), or, where
// references are allowed, the id of a named point (kept in Id with Reference set).
struct ReadPointResult {
    LayoutPoint Point;
    // For a reference, Ok only says that an id was read. Whether a point of that name exists has
    // to be settled by the caller through FindPoint.
    bool Ok = false;
    bool Reference = false;
};
// The JSON type picks the form. A value that is none of the three, or an array or object without a
// usable position, comes back with Ok false. In that case the id may already be filled in, so it
// is Ok that has to be tested and not the id.
ReadPointResult ReadPoint(const Json& j, const std::string& fallbackId) {
    ReadPointResult r;
    if (j.is_string()) {
        r.Point.Id = j.get<std::string>();
        r.Ok = r.Reference = true;
    } else if (j.is_array()) {
        r.Point.Id = fallbackId;
        r.Ok = ReadVector(j, r.Point.At);
    } else if (j.is_object()) {
        r.Point.Id = Str(j, "Id", fallbackId);
        // contains has to come first: operator[] on a const Json with an absent key is undefined
        // behaviour rather than a null value.
        r.Ok = j.contains("At") && ReadVector(j["At"], r.Point.At);
        r.Point.Rotation = Num(j, "Rotation");
    }
    return r;
}
std::vector<LayoutPoint> Points(const Json& j, const char* key, const std::string& owner) {
    std::vector<LayoutPoint> out;
    int i = 0;
    for (const Json& p : Arr(j, key)) {
        // The counter advances for skipped entries too, so a generated id reflects the position in
        // the JSON list. If the second of three bare points is unreadable, the others are still
        // owner/0 and owner/2.
        ReadPointResult r = ReadPoint(p, owner + "/" + std::to_string(i++));
        // References are refused here, since nothing later would fill in their position. Only the
        // ways and the van roads resolve them.
        if (r.Ok && !r.Reference) {
            out.push_back(r.Point);
        } else {
            Engine::Log::Warning("[Level] A point of '{}' could not be read; it is skipped", owner);
        }
    }
    return out;
}

// [SECTION] Kinds
PointKind ReadPointKind(const Json& j, const std::string& owner) {
    // An absent Kind, or one that is not a string, quietly means Inspection; the warning at the
    // end is reached only by a string that matches none of the names. The comparison is exact,
    // including case.
    const std::string kind = Str(j, "Kind", "Inspection");
    if (kind == "Inspection")
        return PointKind::Inspection;
    if (kind == "RotateInspection")
        return PointKind::RotateInspection;
    if (kind == "Rest")
        return PointKind::Rest;
    if (kind == "Wait")
        return PointKind::Wait;
    if (kind == "Empty")
        return PointKind::Empty;
    Engine::Log::Warning(
        "[Level] A content place of '{}' has an unknown kind '{}'; it is an inspection place", owner, kind);
    return PointKind::Inspection;
}

// The room's ContentKind key is separate from its Kind, which stays a string and is checked later
// in CheckRoomPlaces. As with the point kinds, only an unknown string is logged.
ContentKind ReadContentKind(const Json& j, const std::string& owner) {
    const std::string kind = Str(j, "ContentKind", "Standart");
    if (kind == "Standart")
        return ContentKind::Standart;
    if (kind == "Wait")
        return ContentKind::Wait;
    if (kind == "Empty")
        return ContentKind::Empty;
    Engine::Log::Warning("[Level] The room '{}' has an unknown content kind '{}'; it is a standard content",
                         owner, kind);
    return ContentKind::Standart;
}

// Queue is the only value that changes the result, as Single and unknown strings both end in
// Single. Whether the queue named by the place exists is checked later in CheckRoomPlaces, which
// may turn the place back into a single point.
ServicePointKind ReadServicePointKind(const Json& j, const std::string& owner) {
    const std::string kind = Str(j, "PointKind", "Single");
    if (kind == "Queue")
        return ServicePointKind::Queue;
    if (kind != "Single") {
        Engine::Log::Warning(
            "[Level] A service place of '{}' has an unknown point kind '{}'; it is a single point", owner,
            kind);
    }
    return ServicePointKind::Single;
}

// The ease is kept as text in the layout, so this list is what stops an unknown name from getting
// past loading. A newly supported ease has to be added here, or ReadVanMove will replace it with
// the default.
bool IsKnownEase(const std::string& ease) {
    for (const char* known : {"Linear", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic",
                              "InSine", "OutSine", "InOutSine", "OutBack"}) {
        if (ease == known) {
            return true;
        }
    }
    return false;
}

// move arrives holding its defaults, and each one is overwritten only by a usable value. A road
// without this section, or with one that is not an object, therefore keeps all of them and an
// empty spline.
void ReadVanMove(const Json& road, const char* key, const std::string& id, VanMoveLayout& move) {
    auto it = road.find(key);
    if (it == road.end() || !it->is_object()) {
        return;
    }
    for (const Json& p : Arr(*it, "Spline")) {
        Engine::Vector3 v;
        if (ReadVector(p, v)) {
            move.Spline.push_back(v);
        }
    }
    move.Backwards = Bool(*it, "Backwards", move.Backwards);
    // Read into a local so that move.Speed still holds the default when the value is refused, both
    // for the message and for the drive itself. 0 and negative speeds are refused.
    const float speed = Num(*it, "Speed", move.Speed);
    if (!(speed > 0)) {
        Engine::Log::Warning("[Level] The van road '{}' has a speed {} for '{}'; it drives at {}", id, speed,
                             key, move.Speed);
    } else {
        move.Speed = speed;
    }
    const std::string ease = Str(*it, "Ease", move.Ease);
    if (IsKnownEase(ease)) {
        move.Ease = ease;
    } else {
        Engine::Log::Warning("[Level] The van road '{}' has an unknown ease '{}' for '{}'; it uses {}", id,
                             ease, key, move.Ease);
    }
}

// [SECTION] Parse
RoomLayout ReadRoom(const Json& j) {
    RoomLayout room;
    room.Id = Int(j, "Id");
    // The room's number goes into messages and into the ids of points that have none of their own:
    // the third bare bed point of room 12 becomes "12/bed/2". Renumbering a room therefore changes
    // those ids and breaks references to them.
    const std::string owner = std::to_string(room.Id);
    room.Kind = Str(j, "Kind", "EmptyRoom");
    room.Name = Str(j, "Name", "Room " + owner);
    room.Area = RectAt(j, "Rect", "The room " + owner);
    // The area is checked only when the key is present, so a room that leaves out Rect on purpose
    // causes no warning. A malformed Rect is reported twice, once by ReadRect and once here as
    // covering nothing.
    if (j.contains("Rect")) {
        CheckArea(room.Area, "The room " + owner + " Rect");
    }
    for (const Json& d : Arr(j, "Doors")) {
        room.Doors.push_back(ReadRect(d, "A door of the room " + owner));
    }
    room.OpenAtStart = Bool(j, "OpenAtStart");
    if (auto it = j.find("Entrance"); it != j.end() && it->is_object()) {
        room.EntranceZone = RectAt(*it, "Zone", "The entrance of the room " + owner);
        if (auto p = it->find("Point"); p != it->end()) {
            room.EntrancePoint = ReadPoint(*p, owner + "/entrance").Point;
        }
    }
    for (const Json& s : Arr(j, "ServicePlaces")) {
        ServicePlaceLayout place;
        place.Id = Int(s, "Id");
        place.Points = Points(s, "Points", owner + "/service");
        place.PointKind = ReadServicePointKind(s, owner);
        place.Queue = Str(s, "Queue");
        place.OutputPoints = Points(s, "OutputPoints", owner + "/service/output");
        room.ServicePlaces.push_back(std::move(place));
    }
    for (const Json& c : Arr(j, "Content")) {
        ContentPieceLayout piece{
            Int(c, "Id"), Str(c, "Name"), RectAt(c, "Rect", "A content piece of the room " + owner), {}};
        for (const Json& p : Arr(c, "Places")) {
            ContentPlaceLayout place;
            // A negative count becomes 0 without a message, and an absent one means one place.
            place.PlaceCount = std::max(0, Int(p, "PlaceCount", 1));
            place.Kind = ReadPointKind(p, owner);
            place.InfiniteTime = Bool(p, "InfiniteTime");
            place.Points = Points(p, "Points", owner + "/content");
            place.RestSpots = Points(p, "RestSpots", owner + "/content/rest");
            place.ExitSpots = Points(p, "ExitSpots", owner + "/content/exit");
            piece.Places.push_back(std::move(place));
        }
        room.Content.push_back(std::move(piece));
    }
    room.ContentType = ReadContentKind(j, owner);
    if (auto it = j.find("VisitRange"); it != j.end()) {
        // Both entries must be JSON integers, so [1.5, 3] is refused and the room keeps the range
        // it was built with. Only the form is tested here; an order such as [4, 2] passes and is
        // corrected in CheckRoomPlaces.
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() &&
            (*it)[1].is_number_integer()) {
            room.VisitMin = (*it)[0].get<int>();
            room.VisitMax = (*it)[1].get<int>();
        } else {
            Engine::Log::Warning(
                "[Level] The room '{}' has a visit range that is no [min, max]; it uses [1, 3]", owner);
        }
    }
    room.WaitSpots = Points(j, "WaitSpots", owner + "/waitspot");
    for (const Json& q : Arr(j, "Queues")) {
        room.Queues.push_back({Str(q, "Id", owner + "/queue"), Points(q, "Points", owner + "/queue")});
    }
    for (const Json& g : Arr(j, "QueueGroups")) {
        room.QueueGroups.push_back({Str(g, "Id", owner + "/queues"), Strings(g, "Queues")});
    }
    for (const Json& g : Arr(j, "WaitAreaGroups")) {
        room.WaitAreaGroups.push_back({Str(g, "Id", owner + "/waits"), Strings(g, "Areas")});
    }
    for (const Json& q : Arr(j, "QueueWaitAreas")) {
        room.QueueWaitAreas.push_back(
            {Str(q, "Id", owner + "/queuewait"), Str(q, "Queue"), Str(q, "WaitArea")});
    }
    for (const Json& w : Arr(j, "WaitAreas")) {
        // A PlaceCount of -1 stands for unlimited and is the default, whereas 0 is kept as a real
        // count of zero. The corners are stored as written and put in order by CheckRoomPlaces.
        room.WaitAreas.push_back({Str(w, "Id", owner + "/wait"), Vec(w, "TopLeft"), Vec(w, "BottomRight"),
                                  Num(w, "Rotation"), Num(w, "WaitingSeconds"), Bool(w, "Infinite"),
                                  Int(w, "PlaceCount", -1)});
    }
    for (const Json& g : Arr(j, "GatheringZones")) {
        // The fields of every shape are read whatever the Kind says. CheckRoomPlaces then orders
        // the corners of Square zones and drops zones that are neither Square nor Circle.
        room.GatheringZones.push_back({Str(g, "Id", owner + "/gathering"), Str(g, "Kind", "Square"),
                                       Vec(g, "TopLeft"), Vec(g, "BottomRight"), Vec(g, "Center"),
                                       Num(g, "Distance", 5)});
    }
    room.BedPoints = Points(j, "BedPoints", owner + "/bed");
    return room;
}

// Way points may name points; those are resolved once every named point is known.
struct PendingWay {
    WayLayout Way;
    std::vector<std::pair<std::size_t, std::string>> References; // insert position, point id
};

// Reads a way without looking up any names, because a point it refers to may belong to a way or
// room that has not been read yet. ParseLevel completes the result in a second pass.
PendingWay ReadWay(const Json& j, int index) {
    PendingWay pending;
    WayLayout& way = pending.Way;
    way.Id = Str(j, "Id", "way" + std::to_string(index));
    way.Kind = Str(j, "Kind", "Standart");
    way.Type = Str(j, "Type", "NULL");
    int i = 0;
    for (const Json& p : Arr(j, "Points")) {
        ReadPointResult r = ReadPoint(p, way.Id + "/" + std::to_string(i++));
        if (!r.Ok) {
            Engine::Log::Warning("[Level] A point of the way '{}' could not be read; it is skipped", way.Id);
        } else if (r.Reference) {
            // The size before the push is the index the placeholder is about to take. For [p,
            // "gate", q] the pair is (1, "gate"), and the placeholder keeps p and q in their
            // places until the reference is resolved. Unreadable points take no slot, so they
            // don't disturb these positions.
            pending.References.emplace_back(way.Points.size(), r.Point.Id);
            way.Points.push_back({}); // placeholder without an id (so no lookup finds it), resolved later
        } else {
            way.Points.push_back(r.Point);
        }
    }
    if (auto it = j.find("Next"); it != j.end() && it->is_object()) {
        way.NextWay = Str(*it, "Way");
        way.NextPoint = Str(*it, "Point");
    }
    return pending;
}

// [SECTION] Check
class Checker {
public:
    // The way and room ids are copied into sets once, so a Checker doesn't notice ways or rooms
    // removed afterwards; build a new one after removing any, as Check does. HasPoint is
    // different: it searches the level as it is at the time of the call.
    explicit Checker(LevelLayout& level) : _level(level) {
        for (const WayLayout& w : level.Ways) {
            _ways.insert(w.Id);
        }
        for (const RoomLayout& r : level.Rooms) {
            _rooms.insert(r.Id);
        }
    }
    // The test also does the logging, so every call with a missing id writes a warning. Callers
    // with an optional reference must test for an empty id first, or an unset field is reported as
    // missing.
    bool HasWay(const std::string& id, const std::string& user) const {
        if (_ways.count(id) != 0) {
            return true;
        }
        Engine::Log::Warning("[Level] '{}' names a missing way '{}'; it is skipped", user, id);
        return false;
    }
    bool HasRoom(int id, const std::string& user) const {
        if (_rooms.count(id) != 0) {
            return true;
        }
        Engine::Log::Warning("[Level] '{}' names a missing room {}; it is skipped", user, id);
        return false;
    }
    bool HasPoint(const std::string& id, const std::string& user) const {
        if (_level.FindPoint(id) != nullptr) {
            return true;
        }
        Engine::Log::Warning("[Level] '{}' names a missing point '{}'; it is skipped", user, id);
        return false;
    }
    // The order of the remaining ids is kept, and erase_if calls the predicate once per element,
    // so each missing entry is logged once.
    void FilterWays(std::vector<std::string>& ids, const std::string& user) const {
        std::erase_if(ids, [&](const std::string& id) { return !HasWay(id, user); });
    }

private:
    // Held by reference, so a Checker must not outlive the level it was built from.
    LevelLayout& _level;
    std::unordered_set<std::string> _ways;
    std::unordered_set<int> _rooms;
};

// Puts a rectangle's corners in order: TopLeft the greater x and z, BottomRight the lesser. Corners the
// other way round are a layout mistake that would leave a square zone's strict inside test empty.
void OrderCorners(Engine::Vector3& topLeft, Engine::Vector3& bottomRight, const std::string& id,
                  bool strict) {
    // Only strict callers get the warning. Equal coordinates count as out of order too, so a zone
    // without width is reported here and again after the ordering.
    if (strict && (topLeft.x <= bottomRight.x || topLeft.z <= bottomRight.z)) {
        Engine::Log::Warning(
            "[Level] The zone '{}' has its TopLeft corner ({}, {}) not north-east of its BottomRight "
            "({}, {}); the corners are put in order",
            id, topLeft.x, topLeft.z, bottomRight.x, bottomRight.z);
    }
    // Both corners are copied first because topLeft is overwritten before bottomRight is computed.
    // TopLeft (1, 0, 9) with BottomRight (5, 0, 2) becomes (5, 0, 9) and (1, 0, 2): the values are
    // sorted per axis, not swapped as whole corners.
    const Engine::Vector3 a = topLeft;
    const Engine::Vector3 b = bottomRight;
    topLeft = {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    bottomRight = {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    if (strict && (topLeft.x == bottomRight.x || topLeft.z == bottomRight.z)) {
        Engine::Log::Warning("[Level] The zone '{}' has no width or depth; nobody can stand inside it", id);
    }
}

// The names must match exactly. A kind missing from this list is turned into EmptyRoom by
// CheckRoomPlaces, so a new room kind has to be added here to survive loading.
bool IsKnownRoomKind(const std::string& kind) {
    for (const char* known : {"QueueRoom", "WaitAreaQueueRoom", "WaitAreaQueueContentRoom", "DiningRoom",
                              "PrisonYardRoom", "EmptyRoom", "PrisonCellRoom"}) {
        if (kind == known) {
            return true;
        }
    }
    return false;
}

// The room's own places: groups and pairs name queues and wait areas of the same room.
void CheckRoomPlaces(RoomLayout& room) {
    const std::string owner = "room " + std::to_string(room.Id);
    if (!IsKnownRoomKind(room.Kind)) {
        Engine::Log::Warning("[Level] The {} has an unknown kind '{}'; it is an empty room", owner,
                             room.Kind);
        room.Kind = "EmptyRoom";
    }
    // After this, 1 <= VisitMin <= VisitMax holds. Both ends are replaced together, so [0, 5]
    // becomes [1, 3] and not [1, 5].
    if (room.VisitMin < 1 || room.VisitMax < room.VisitMin) {
        Engine::Log::Warning("[Level] The {} has a visit range [{}, {}]; it uses [1, 3]", owner,
                             room.VisitMin, room.VisitMax);
        room.VisitMin = 1;
        room.VisitMax = 3;
    }
    for (WaitAreaLayout& w : room.WaitAreas) {
        // Wait areas accept their corners in either order, so they are sorted without a warning,
        // unlike the Square zones below.
        OrderCorners(w.TopLeft, w.BottomRight, w.Id, false);
        if (w.PlaceCount < -1) {
            Engine::Log::Warning("[Level] The wait area '{}' has a place count {}; it is unlimited", w.Id,
                                 w.PlaceCount);
            w.PlaceCount = -1;
        }
    }
    for (GatheringZoneLayout& g : room.GatheringZones) {
        if (g.Kind == "Square") {
            OrderCorners(g.TopLeft, g.BottomRight, g.Id, true);
        } else if (g.Kind != "Circle") {
            Engine::Log::Warning("[Level] The zone '{}' has an unknown kind '{}'; it is skipped", g.Id,
                                 g.Kind);
        }
    }
    // Zones of unknown kind were logged in the loop above and are removed only here, so the loop
    // doesn't change the vector it is walking.
    std::erase_if(room.GatheringZones,
                  [](const GatheringZoneLayout& g) { return g.Kind != "Square" && g.Kind != "Circle"; });
    // These lookups search the room's lists at the moment they are called, so they see the groups
    // as already trimmed by the steps below. The order of those steps therefore matters.
    auto hasQueue = [&room](const std::string& id) {
        return std::any_of(room.Queues.begin(), room.Queues.end(),
                           [&](const QueueLayout& q) { return q.Id == id; });
    };
    auto hasQueueGroup = [&room](const std::string& id) {
        return std::any_of(room.QueueGroups.begin(), room.QueueGroups.end(),
                           [&](const QueueGroupLayout& q) { return q.Id == id; });
    };
    auto hasArea = [&room](const std::string& id) {
        return std::any_of(room.WaitAreas.begin(), room.WaitAreas.end(),
                           [&](const WaitAreaLayout& w) { return w.Id == id; });
    };
    auto hasAreaGroup = [&room](const std::string& id) {
        return std::any_of(room.WaitAreaGroups.begin(), room.WaitAreaGroups.end(),
                           [&](const WaitAreaGroupLayout& w) { return w.Id == id; });
    };
    // Logs and returns true so that it can close a condition inside an erase_if predicate: the
    // message is written exactly when the entry is dropped.
    auto missing = [](const std::string& user, const char* what, const std::string& id) {
        Engine::Log::Warning("[Level] '{}' names a missing {} '{}'; it is skipped", user, what, id);
        return true;
    };
    // Groups are cleaned before the pairs and service places that may name them. If group A lists
    // only a missing queue, it loses that entry, is erased as empty, and a pair naming A is then
    // dropped as well. Checking the pairs first would leave them pointing at a group that is gone.
    for (QueueGroupLayout& g : room.QueueGroups) {
        std::erase_if(g.Queues,
                      [&](const std::string& id) { return !hasQueue(id) && missing(g.Id, "queue", id); });
    }
    std::erase_if(room.QueueGroups, [](const QueueGroupLayout& g) { return g.Queues.empty(); });
    for (WaitAreaGroupLayout& g : room.WaitAreaGroups) {
        std::erase_if(g.Areas,
                      [&](const std::string& id) { return !hasArea(id) && missing(g.Id, "wait area", id); });
    }
    std::erase_if(room.WaitAreaGroups, [](const WaitAreaGroupLayout& g) { return g.Areas.empty(); });
    // Each side of a pair may name a single queue or area, or a group of them. The queue side is
    // tested first, so a pair with both sides missing is logged only for its queue.
    std::erase_if(room.QueueWaitAreas, [&](const QueueWaitAreaLayout& q) {
        if (!hasQueue(q.Queue) && !hasQueueGroup(q.Queue)) {
            return missing(q.Id, "queue", q.Queue);
        }
        if (!hasArea(q.WaitArea) && !hasAreaGroup(q.WaitArea)) {
            return missing(q.Id, "wait area", q.WaitArea);
        }
        return false;
    });
    for (ServicePlaceLayout& s : room.ServicePlaces) {
        // Only places of the Queue kind are checked. One without a usable queue is kept as a
        // single point and its queue name is cleared, so a Queue place that gets past this names
        // an existing queue or group.
        if (s.PointKind == ServicePointKind::Queue && !hasQueue(s.Queue) && !hasQueueGroup(s.Queue)) {
            missing(owner + " service place " + std::to_string(s.Id), "queue", s.Queue);
            s.PointKind = ServicePointKind::Single;
            s.Queue.clear();
        }
    }
    for (ContentPieceLayout& piece : room.Content) {
        for (ContentPlaceLayout& place : piece.Places) {
            if (place.Kind != PointKind::Rest) {
                continue;
            }
            // Rest and exit spots belong to the point with the same index, so all three lists must
            // have the same length.
            if (place.RestSpots.size() != place.Points.size() ||
                place.ExitSpots.size() != place.Points.size()) {
                Engine::Log::Warning(
                    "[Level] A rest place of the piece {} in the {} has {} points but {} rest and {} "
                    "exit spots; the missing ones are its entry spots",
                    piece.Id, owner, place.Points.size(), place.RestSpots.size(), place.ExitSpots.size());
                for (std::vector<LayoutPoint>* spots : {&place.RestSpots, &place.ExitSpots}) {
                    // Surplus spots are cut off, then the gaps are filled from the points of the
                    // same index. With 3 points, 1 rest spot and 4 exit spots, the rest list gains
                    // copies of points 1 and 2 and the exit list loses its last entry.
                    spots->resize(std::min(spots->size(), place.Points.size()));
                    for (std::size_t i = spots->size(); i < place.Points.size(); ++i) {
                        LayoutPoint copy = place.Points[i];
                        copy.Id.clear(); // the entry spot keeps the id
                        spots->push_back(copy);
                    }
                }
            }
        }
    }
}

// Repairs the layout in place, and the order is part of how it works: ways without points go
// first, then whatever names a way is checked against those that remain, so that one removal
// carries through to groups, selectors, blocks, sectors and patrols.
void Check(LevelLayout& level) {
    for (RoomLayout& room : level.Rooms) {
        CheckRoomPlaces(room);
    }
    Checker check(level);
    for (WayLayout& way : level.Ways) {
        if (!way.NextWay.empty() && !check.HasWay(way.NextWay, way.Id)) {
            way.NextWay.clear();
        }
        if (!way.NextPoint.empty() && !check.HasPoint(way.NextPoint, way.Id)) {
            way.NextPoint.clear();
        }
        if (way.Points.empty()) {
            Engine::Log::Warning("[Level] The way '{}' has no points", way.Id);
        }
    }
    std::erase_if(level.Ways, [](const WayLayout& w) { return w.Points.empty(); });
    // A second Checker is needed because the first one still lists the ways just erased. With this
    // one, a group or patrol naming an emptied way is treated as naming a missing one.
    Checker afterWays(level);
    for (WayGroupLayout& group : level.WayGroups) {
        afterWays.FilterWays(group.Ways, group.Id);
        afterWays.FilterWays(group.SpawnWays, group.Id);
        afterWays.FilterWays(group.EndWays, group.Id);
    }
    std::erase_if(level.WayGroups, [](const WayGroupLayout& g) {
        // End ways alone don't keep a group: it needs at least one ordinary or spawn way after
        // filtering.
        const bool empty = g.Ways.empty() && g.SpawnWays.empty();
        if (empty) {
            Engine::Log::Warning("[Level] The way group '{}' has no ways left; it is skipped", g.Id);
        }
        return empty;
    });
    for (SelectorLayout& selector : level.Selectors) {
        if (!afterWays.HasWay(selector.In, selector.Id)) {
            // An empty In marks the selector for removal below, where one that has no Out ways
            // left goes too.
            selector.In.clear();
        }
        afterWays.FilterWays(selector.Out, selector.Id);
    }
    std::erase_if(level.Selectors, [](const SelectorLayout& s) { return s.In.empty() || s.Out.empty(); });

    PrisonLayout& prison = level.Prison;
    // For these two an empty id means not set, so it is skipped without a warning.
    if (!prison.OutsidePoint.empty() && !afterWays.HasPoint(prison.OutsidePoint, "Prison")) {
        prison.OutsidePoint.clear();
    }
    if (!prison.OutsideWay.empty() && !afterWays.HasWay(prison.OutsideWay, "Prison")) {
        prison.OutsideWay.clear();
    }
    for (SectorLayout& sector : prison.Sectors) {
        const std::string sectorName = "sector " + std::to_string(sector.Id);
        for (BlockLayout& block : sector.Blocks) {
            const std::string blockName = "block " + std::to_string(block.Id);
            std::erase_if(block.Cells, [&](int id) { return !afterWays.HasRoom(id, blockName); });
            // Pointers to the three fields let one loop reset them. Room number 0 means the block
            // has no such room, which is why it isn't looked up.
            for (int* room : {&block.Bathroom, &block.DiningRoom, &block.PrisonYardRoom}) {
                if (*room != 0 && !afterWays.HasRoom(*room, blockName)) {
                    *room = 0;
                }
            }
        }
        // InsideWay is required, so it isn't tested for being empty first, and a block without a
        // valid one is removed whole. A sector that loses all its blocks this way stays, as long
        // as its own way exists.
        std::erase_if(sector.Blocks, [&](const BlockLayout& b) {
            return !afterWays.HasWay(b.InsideWay, "block " + std::to_string(b.Id));
        });
    }
    std::erase_if(prison.Sectors, [&](const SectorLayout& s) {
        return !afterWays.HasWay(s.InsideWay, "sector " + std::to_string(s.Id));
    });
    std::erase_if(level.Patrols, [&](PatrolLayout& p) {
        if (!afterWays.HasWay(p.Way, "patrol")) {
            return true;
        }
        // FindWay can't return null here because HasWay has just accepted the id, and afterWays
        // was built after the last removal of ways. For the same reason the way has at least one
        // point, so index 0 is valid.
        const int count = static_cast<int>(level.FindWay(p.Way)->Points.size());
        for (GuardLayout& g : p.Guards) {
            // Valid starts run from 0 to count - 1: on a way with 4 points, a guard starting at 4
            // is moved to 0.
            if (g.StartPoint < 0 || g.StartPoint >= count) {
                Engine::Log::Warning(
                    "[Level] A guard of the patrol '{}' starts at point {}, which the way does not "
                    "have; it starts at 0",
                    p.Way, g.StartPoint);
                g.StartPoint = 0;
            }
        }
        return false;
    });
    // Only the road's own spline is required; the Inside and Outside splines may be empty.
    std::erase_if(level.VanRoads, [](const VanRoadLayout& r) {
        if (r.Spline.size() < 2) {
            Engine::Log::Warning("[Level] The van road '{}' has fewer than two points; it is skipped", r.Id);
            return true;
        }
        return false;
    });
}

} // namespace

// [SECTION] Parse (entry)
std::optional<LevelLayout> ParseLevel(std::string_view text, std::string_view source) {
    Json root;
    try {
        // Only a syntax error or a root that is not an object makes the load fail. Everything
        // after that is repaired or skipped with a default, so a level that loads may still have
        // logged warnings.
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        Engine::Log::Error("[Level] '{}' is not valid JSON: {}", source, e.what());
        return std::nullopt;
    }
    if (!root.is_object()) {
        Engine::Log::Error("[Level] '{}' holds no layout object", source);
        return std::nullopt;
    }
    LevelLayout level;
    // The counter is thread-local and keeps its value between calls, so it must be reset before
    // the first coordinate is read or this level would report the previous one's.
    ClampedCoordinates = 0;
    struct ReportClamped {
        std::string_view Source;
        // Reporting from the destructor puts the single summary at the end of the function, after
        // every section has been read, whichever way the function is left.
        ~ReportClamped() {
            if (ClampedCoordinates > 0) {
                Engine::Log::Warning("[Level] '{}': {} coordinate(s) lie beyond {} m of the origin; they are "
                                     "moved to that bound",
                                     Source, ClampedCoordinates, MaxLevelExtent);
            }
        }
    } reportClamped{source};
    level.Name = Str(root, "Name", std::string(source));
    if (auto it = root.find("Navigation"); it != root.end() && it->is_object()) {
        const float cellSize = Num(*it, "CellSize", level.Navigation.CellSize);
        // The fallback is the default cell size, so an absent key normally passes unnoticed. A
        // value such as 0.005 is logged and then raised to 0.02 by the max below; AgentRadius is
        // raised to 0 without a message.
        if (!(cellSize >= 0.02f)) {
            Engine::Log::Warning("[Level] '{}': Navigation.CellSize {} is below 0.02; 0.02 is used", source,
                                 cellSize);
        }
        level.Navigation.CellSize = std::max(0.02f, cellSize);
        level.Navigation.AgentRadius = std::max(0.0f, Num(*it, "AgentRadius", level.Navigation.AgentRadius));
    }
    // Arr would treat a Floor of the wrong type as an empty list without a word, so that case is
    // logged separately.
    if (auto it = root.find("Floor"); it != root.end() && !it->is_array()) {
        Engine::Log::Warning("[Level] '{}': Floor is not a list of floor pieces; the level has no floor",
                             source);
    }
    for (const Json& f : Arr(root, "Floor")) {
        const std::string owner = fmt::format("'{}': the floor piece '{}'", source, Str(f, "Name"));
        level.Floor.push_back({Str(f, "Name"), RectAt(f, "Rect", owner)});
        CheckArea(level.Floor.back().Area, owner);
    }
    level.Points = Points(root, "Points", "point");
    for (const Json& r : Arr(root, "Rooms")) {
        level.Rooms.push_back(ReadRoom(r));
    }
    std::vector<PendingWay> pending;
    int index = 0;
    for (const Json& w : Arr(root, "Ways")) {
        pending.push_back(ReadWay(w, index++));
    }
    // Resolve point references once the rooms and inline points are known.
    for (PendingWay& p : pending) {
        // All ways go into the level before any reference is resolved, so that a way can name an
        // inline point of a way that comes later in the list. From here on, level.Ways and pending
        // share the same indices.
        level.Ways.push_back(p.Way);
    }
    for (std::size_t w = 0; w < pending.size(); ++w) {
        WayLayout& way = level.Ways[w];
        std::vector<std::size_t> missing;
        for (const auto& [at, id] : pending[w].References) {
            // The test for an empty id matters because the placeholders have empty ids themselves:
            // FindPoint could return one of them, and the way would receive a point without a
            // position.
            if (const LayoutPoint* found = level.FindPoint(id); found != nullptr && !id.empty()) {
                // The whole point is copied, id and rotation included, so later changes to the
                // named point don't reach the way. Assigning to an existing slot doesn't move the
                // vector's elements, so found stays valid even if it points into the same way.
                way.Points[at] = *found;
            } else {
                Engine::Log::Warning("[Level] The way '{}' names a missing point '{}'; it is skipped", way.Id,
                                     id);
                missing.push_back(at);
            }
        }
        // References were recorded in rising order, so erasing from the back keeps the remaining
        // indices right. With 1 and 3 missing, 3 goes first; erasing 1 first would shift the other
        // placeholder to index 2.
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            way.Points.erase(way.Points.begin() + static_cast<std::ptrdiff_t>(*it));
        }
    }
    for (const Json& g : Arr(root, "WayGroups")) {
        level.WayGroups.push_back({Str(g, "Id"), Str(g, "Kind", "WayGroup"), Strings(g, "Ways"),
                                   Strings(g, "SpawnWays"), Strings(g, "EndWays")});
    }
    for (const Json& s : Arr(root, "Selectors")) {
        level.Selectors.push_back({Str(s, "Id"), Bool(s, "Cached"), Str(s, "In"), Strings(s, "Out")});
    }
    if (auto it = root.find("Prison"); it != root.end() && it->is_object()) {
        level.Prison.OutsidePoint = Str(*it, "OutsidePoint");
        level.Prison.OutsideWay = Str(*it, "OutsideWay");
        for (const Json& s : Arr(*it, "Sectors")) {
            SectorLayout sector{Int(s, "Id"), Str(s, "InsideWay"), {}};
            for (const Json& b : Arr(s, "Blocks")) {
                BlockLayout block{Int(b, "Id"),       Str(b, "InsideWay"),  {},
                                  Int(b, "Bathroom"), Int(b, "DiningRoom"), Int(b, "PrisonYardRoom")};
                for (const Json& c : Arr(b, "Cells")) {
                    // get<int> throws on a value that is not a number, so other entries are passed
                    // over without a message.
                    if (c.is_number_integer()) {
                        block.Cells.push_back(c.get<int>());
                    }
                }
                sector.Blocks.push_back(std::move(block));
            }
            level.Prison.Sectors.push_back(std::move(sector));
        }
    }
    for (const Json& p : Arr(root, "Patrols")) {
        PatrolLayout patrol{Str(p, "Way"), {}};
        for (const Json& g : Arr(p, "Guards")) {
            patrol.Guards.push_back({Str(g, "Template", "Guard"), Int(g, "StartPoint")});
        }
        level.Patrols.push_back(std::move(patrol));
    }
    for (const Json& r : Arr(root, "VanRoads")) {
        VanRoadLayout road;
        road.Id = Str(r, "Id", "road");
        for (const Json& p : Arr(r, "Spline")) {
            Engine::Vector3 v;
            if (ReadVector(p, v)) {
                road.Spline.push_back(v);
            }
        }
        // Accepts an inline point or the name of one. An absent key, an unreadable value or an
        // unknown name leaves out as it was; only the unknown name is logged. It relies on the
        // points, rooms and ways being loaded and resolved already, since FindPoint searches
        // those.
        auto readRef = [&](const char* key, LayoutPoint& out) {
            auto it = r.find(key);
            if (it == r.end()) {
                return;
            }
            ReadPointResult res = ReadPoint(*it, road.Id + "/" + key);
            if (res.Reference) {
                if (const LayoutPoint* found = level.FindPoint(res.Point.Id)) {
                    out = *found;
                } else {
                    Engine::Log::Warning(
                        "[Level] The van road '{}' names a missing point '{}'; it is skipped", road.Id,
                        res.Point.Id);
                }
            } else if (res.Ok) {
                out = res.Point;
            }
        };
        readRef("Spawn", road.Spawn);
        readRef("Wait", road.Wait);
        readRef("Door", road.Door);
        ReadVanMove(r, "Inside", road.Id, road.Inside);
        ReadVanMove(r, "Outside", road.Id, road.Outside);
        level.VanRoads.push_back(std::move(road));
    }
    for (const Json& c : Arr(root, "CameraTargets")) {
        level.CameraTargets.push_back({Str(c, "Id"), Vec(c, "At"), Num(c, "Size", 10)});
    }
    level.Managers = Points(root, "Managers", "manager");
    // Runs last because the checks compare sections with each other; a section read after this
    // call would keep its broken references.
    Check(level);
    return level;
}

std::optional<LevelLayout> LoadLevel(std::string_view resourcePath) {
    std::optional<std::string> text = Engine::Resources::Load(resourcePath);
    if (!text) {
        return std::nullopt; // Resources logged the path
    }
    // The path doubles as the source name in messages and as the level's name if the JSON gives
    // none.
    return ParseLevel(*text, resourcePath);
}

// [SECTION] Lookups
const RoomLayout* LevelLayout::FindRoom(int id) const {
    // With duplicate ids the first room wins. The pointer refers into Rooms, so it is valid only
    // until that vector is changed; the same holds for the ways and points returned below.
    for (const RoomLayout& r : Rooms) {
        if (r.Id == id) {
            return &r;
        }
    }
    return nullptr;
}

const WayLayout* LevelLayout::FindWay(std::string_view id) const {
    for (const WayLayout& w : Ways) {
        if (w.Id == id) {
            return &w;
        }
    }
    return nullptr;
}

const LayoutPoint* LevelLayout::FindPoint(std::string_view id) const {
    // Compares ids only, so a point without an id can be found by an empty search string.
    auto in = [id](const std::vector<LayoutPoint>& points) -> const LayoutPoint* {
        for (const LayoutPoint& p : points) {
            if (p.Id == id) {
                return &p;
            }
        }
        return nullptr;
    };
    // The search order decides which point wins when an id occurs twice: the level's named points,
    // then the ways, then room by room. A named point therefore hides an inline one with the same
    // id. Managers and the van roads' own points are not searched.
    if (const LayoutPoint* p = in(Points)) {
        return p;
    }
    for (const WayLayout& w : Ways) {
        if (const LayoutPoint* p = in(w.Points)) {
            return p;
        }
    }
    for (const RoomLayout& r : Rooms) {
        // The entrance is a single point rather than a list, so it is compared directly, ahead of
        // the room's other points.
        if (r.EntrancePoint.Id == id) {
            return &r.EntrancePoint;
        }
        if (const LayoutPoint* p = in(r.BedPoints)) {
            return p;
        }
        for (const ServicePlaceLayout& s : r.ServicePlaces) {
            if (const LayoutPoint* p = in(s.Points)) {
                return p;
            }
            if (const LayoutPoint* p = in(s.OutputPoints)) {
                return p;
            }
        }
        if (const LayoutPoint* p = in(r.WaitSpots)) {
            return p;
        }
        for (const QueueLayout& q : r.Queues) {
            if (const LayoutPoint* p = in(q.Points)) {
                return p;
            }
        }
        for (const ContentPieceLayout& c : r.Content) {
            for (const ContentPlaceLayout& place : c.Places) {
                for (const auto* points : {&place.Points, &place.RestSpots, &place.ExitSpots}) {
                    if (const LayoutPoint* p = in(*points)) {
                        return p;
                    }
                }
            }
        }
    }
    return nullptr;
}

std::vector<Engine::NavFloorPolygon> LevelLayout::WalkableFloor() const {
    std::vector<Engine::NavFloorPolygon> floor;
    auto add = [&floor](const LayoutRect& r) {
        // Rects without width or depth are left out, so a door or floor piece that was reported as
        // malformed adds no polygon.
        if (r.Width() > 0 && r.Depth() > 0) {
            floor.push_back(Engine::NavFloorPolygon::Rectangle(r.MinX, r.MinZ, r.MaxX, r.MaxZ));
        }
    };
    for (const FloorPiece& f : Floor) {
        add(f.Area);
    }
    for (const RoomLayout& r : Rooms) {
        // Doors are added as floor of their own, whether or not the room is open at the start, so
        // the result doesn't depend on OpenAtStart.
        add(r.Area);
        for (const LayoutRect& d : r.Doors) {
            add(d);
        }
    }
    return floor;
}

} // namespace Game::Level
