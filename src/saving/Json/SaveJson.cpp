// The JSON form of the save records: one field list per record drives both writing and reading, so the
// key order of the file can never drift from the order of the reader.
//
// Index (grep "\[SECTION\]"):
//   Field lists         each record's fields in declaration order, for the writer and the reader
//   Writing             compact JSON, keys in declaration order, doubles that read back bit-exact
//   Reading             the lenient parser: a bad value is repaired field by field and reported
//     Strings
//     Numbers
//     Values
//   Public functions    ToJsonText, FromJsonText and their readable and strict forms

#include "saving/Json/SaveJson.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

namespace Vorn::Saving {
namespace {

using OrderedJson = nlohmann::ordered_json;

namespace CD = Game::Core::Data;
namespace WD = Game::Core::World::Data;
namespace RD = Game::Core::World::Rooms::Data;
namespace SD = Game::Core::World::Rooms::Service::Data;
namespace BD = Game::Core::World::Rooms::BonusContent::Data;
namespace PD = Game::Core::World::Prisonable::Data;
namespace MD = Game::Core::World::Missions::Data;
namespace ID = Game::Improved::Data;
namespace GD = Game::Settings::Data;
namespace UD = Game::Purchasing::Data;
namespace TD = Vorn::Time::Timer;
using Vorn::ScientificNotation::ScientificNotationData;

// [SECTION] Field lists
// Each lists the record's fields in declaration order. `R` is the record, const or not.

template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, CD::GameInfoStateData>
void Fields(V& v, R& d) {
    // The visitor `v` sets the direction: TextWriter emits each pair in turn, while FieldMatcher
    // compares each name with the key just read and fills the field that matches. The strings are
    // the file format. After a rename the old key of an existing save is skipped as unknown and
    // the field stays at its default; a newly added field likewise reads as its default from a
    // save that lacks it.
    v("IsNew", d.IsNew);
    v("SystemInfo", d.SystemInfo);
    v("Settings", d.Settings);
    v("TutorialInfo", d.TutorialInfo);
    v("OfflineEarnings", d.OfflineEarnings);
    v("World", d.World);
    v("Purchases", d.Purchases);
}
// Each list is constrained to exactly one record type, so the call Fields(v, record) picks its
// list at compile time. A record type without a list fails to compile as soon as it is written or
// read.
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, CD::SystemInfoStateData>
void Fields(V& v, R& d) {
    v("BundleVersionCode", d.BundleVersionCode);
    v("IsNew", d.IsNew);
    v("Guid", d.Guid);
    v("DateSaved", d.DateSaved);
    v("TotalPlayTime", d.TotalPlayTime);
    v("IsGameRated", d.IsGameRated);
    v("FPS", d.FPS);
    v("LastUniqueId", d.LastUniqueId);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, GD::GameSettingsData>
void Fields(V& v, R& d) {
    v("IsInitialized", d.IsInitialized);
    v("FPS", d.FPS);
    v("IsMusicOn", d.IsMusicOn);
    v("IsSoundOn", d.IsSoundOn);
    v("CharacterAnimations", d.CharacterAnimations);
    v("IsAutoLanguage", d.IsAutoLanguage);
    // The spelling of this key is part of the format: with any other, texts already written would
    // read with the field at its default.
    v("Langauge", d.Langauge);
    v("UiScale", d.UiScale);
    v("CameraX", d.CameraX);
    v("CameraZ", d.CameraZ);
    v("CameraSize", d.CameraSize);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, GD::SettingsBoolValueData>
void Fields(V& v, R& d) {
    v("IsInitialized", d.IsInitialized);
    v("IsAuto", d.IsAuto);
    v("Value", d.Value);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, CD::TutorialInfoStateData>
void Fields(V& v, R& d) {
    v("IsTutorialCompleted", d.IsTutorialCompleted);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, CD::OfflineEarningsStateData>
void Fields(V& v, R& d) {
    v("Multiplier", d.Multiplier);
    v("Time", d.Time);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, WD::WorldStateData>
void Fields(V& v, R& d) {
    v("WorldTime", d.WorldTime);
    v("Currency", d.Currency);
    v("Business", d.Business);
    v("Missions", d.Missions);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, WD::WorldTimeStateData>
void Fields(V& v, R& d) {
    v("Value", d.Value);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, WD::GameCurrencyStateData>
void Fields(V& v, R& d) {
    v("Gems", d.Gems);
    v("Money", d.Money);
    v("Reputation", d.Reputation);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, ScientificNotationData>
void Fields(V& v, R& d) {
    // The two are read as separate fields, so when repairing, a bad Order takes its default while
    // Mantissa keeps the value read.
    v("Mantissa", d.Mantissa);
    v("Order", d.Order);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, WD::BusinessStateData>
void Fields(V& v, R& d) {
    v("Rooms", d.Rooms);
    v("Prison", d.Prison);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, RD::RoomStateCollectionData>
void Fields(V& v, R& d) {
    v("Content", d.Content);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, RD::RoomStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("Improvement", d.Improvement);
    v("Service", d.Service);
    v("Content", d.Content);
    v("BonusContent", d.BonusContent);
    v("OpenTimer", d.OpenTimer);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, ID::ImprovedStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("Level", d.Level);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, SD::ServiceStateData>
void Fields(V& v, R& d) {
    v("Places", d.Places);
    v("Points", d.Points);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, SD::ServicePointStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("VisitorCount", d.VisitorCount);
    v("Timer", d.Timer);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, RD::RoomContentStateData>
void Fields(V& v, R& d) {
    v("VisitorCount", d.VisitorCount);
    v("Content", d.Content);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, BD::BonusContentStateData>
void Fields(V& v, R& d) {
    v("Content", d.Content);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, BD::BonusImprovedStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("IsPurchased", d.IsPurchased);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, PD::PrisonStateData>
void Fields(V& v, R& d) {
    v("AdmissionVisitorCount", d.AdmissionVisitorCount);
    v("Content", d.Content);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, PD::PrisonSectorStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("IsOpen", d.IsOpen);
    v("OpenTimer", d.OpenTimer);
    v("VisitorCount", d.VisitorCount);
    v("Content", d.Content);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, PD::PrisonBlockStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("IsOpen", d.IsOpen);
    v("OpenTimer", d.OpenTimer);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, MD::MissionStateCollectionData>
void Fields(V& v, R& d) {
    v("GeneralMissions", d.GeneralMissions);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, MD::GeneralMissionStateCollectionData>
void Fields(V& v, R& d) {
    v("Groups", d.Groups);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, MD::GeneralMissionGroupStateData>
void Fields(V& v, R& d) {
    v("GroupId", d.GroupId);
    v("MissionId", d.MissionId);
    v("Mission", d.Mission);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, MD::MissionStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("Progress", d.Progress);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, UD::PurchasesStateData>
void Fields(V& v, R& d) {
    v("AdsBonuses", d.AdsBonuses);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, UD::AdsBonusesStateData>
void Fields(V& v, R& d) {
    v("TemporaryMoneyBonus", d.TemporaryMoneyBonus);
    v("FreeBuildReward", d.FreeBuildReward);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, UD::FreeBuildRewardStateData>
void Fields(V& v, R& d) {
    v("Cooldown", d.Cooldown);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, UD::TemporaryMoneyBonusStateData>
void Fields(V& v, R& d) {
    v("TimerData", d.TimerData);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, TD::TimerData>
void Fields(V& v, R& d) {
    v("IsActive", d.IsActive);
    v("StartDate", d.StartDate);
    v("EndDate", d.EndDate);
}
template <class V, class R>
requires std::is_same_v<std::remove_const_t<R>, TD::ProgressTimerData>
void Fields(V& v, R& d) {
    v("IsActive", d.IsActive);
    v("TargetTime", d.TargetTime);
    v("LeftTime", d.LeftTime);
}

// [SECTION] Writing
// Straight into the text, no document in between: a save runs every 15 s on the main thread.

void Write(std::string& out, bool value) {
    out += value ? "true" : "false";
}

// Limited to these two exact types. An unsigned field, for instance, would find only the bool and
// double overloads, equally good matches, and fail to compile instead of being converted
// unnoticed.
template <class I>
requires std::is_same_v<I, std::int32_t> || std::is_same_v<I, std::int64_t>
void Write(std::string& out, I value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room and its error code needs no check.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void Write(std::string& out, double value) {
    if (!std::isfinite(value)) {
        // JSON has no form for these; a null or a bare NaN would make the next load fail.
        Engine::Log::Warning("[Saving] A non-finite number was saved as 0");
        value = 0.0;
    }
    // The shortest digits that read back to the same double (the JSON library's own writer).
    char buffer[64];
    // Requires a finite value, which the check above ensures. No terminating zero is written, so
    // the length comes from the returned end.
    char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void Write(std::string& out, const std::string& value) {
    // Printable ASCII without quotes or backslashes is copied as it stands, which spares building
    // a JSON value for such strings. One byte outside that set sends the whole string through the
    // library below.
    bool plain = true;
    for (const char c : value) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would fail
        // the `>= 0x80` test and pass for plain text.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    }
    if (plain) {
        out += '"';
        out += value;
        out += '"';
        return;
    }
    // Escapes and UTF-8 checks by the library; bytes that are not UTF-8 become replacement characters.
    out += OrderedJson(value).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Declared ahead because the list writer and TextWriter call it before its definition, and
// argument-dependent lookup would not find it for records from other namespaces. Strings and
// vectors are classes too, but their own overloads are better matches and win over this one.
template <class R>
requires std::is_class_v<R>
void Write(std::string& out, const R& record);

template <class T> void Write(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        Write(out, list[i]);
    }
    out += ']';
}

// The writing visitor, called by Fields once per field. Every record gets its own instance, so a
// nested record starts with its own First and cannot disturb the commas of the record around it.
struct TextWriter {
    std::string& Out;
    bool First = true;
    template <class T> void operator()(const char* key, const T& value) {
        if (!First) {
            Out += ',';
        }
        First = false;
        // Keys go out unescaped, so the names in the field lists must stay free of quotes,
        // backslashes and control characters.
        Out += '"';
        Out += key;
        Out += "\":";
        Write(Out, value);
    }
};

template <class R>
requires std::is_class_v<R>
void Write(std::string& out, const R& record) {
    out += '{';
    TextWriter writer{out};
    // Recursion happens through the visitor: it calls Write for each field, which comes back here
    // for a nested record and goes through the list writer for a vector.
    Fields(writer, record);
    out += '}';
}

template <class R> std::string WriteText(const R& record) {
    std::string out;
    // Saves the first few reallocations; a longer text still grows as needed.
    out.reserve(4096);
    Write(out, record);
    return out;
}

// [SECTION] Reading
// A strict JSON reader that fills the records as it goes; keys it does not know are skipped.

struct ShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The split between the two errors decides what can be repaired. A ShapeError means a well-formed
// value of the wrong kind or range, which has been read past, so reading can go on after it. A
// SyntaxError means the text itself is broken and there is no sure place to continue, so it ends
// the read in both modes.
struct SyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a value sits in the record tree; spelled out only when something is wrong there.
struct Path {
    // Points at a Path on a caller's stack, so going down a level allocates nothing. A Path must
    // not outlive the read that made it.
    const Path* Parent = nullptr;
    const char* Name = nullptr; // a field, or null for a list item
    std::size_t Index = 0;

    std::string Text() const {
        // The root has no parent and gives an empty text, so a top-level field gets no leading
        // dot. A field "Rooms" holding "Content", its third item and that item's "Id" come out as
        // "Rooms.Content[2].Id".
        if (Parent == nullptr) {
            return {};
        }
        std::string text = Parent->Text();
        if (Name == nullptr) {
            return text + "[" + std::to_string(Index) + "]";
        }
        return text.empty() ? std::string(Name) : text + "." + Name;
    }
};

constexpr int MaxDepth = 64; // six levels are ours; the rest is room for foreign extras

// At most this many repairs are described one by one; the rest are only counted.
constexpr std::size_t MaxRepairLines = 20;

// A recursive-descent reader that moves `_p` forward through the caller's text, which is not
// copied and has to outlive the parser. The rule that makes repairs work: when a ShapeError is
// thrown in repair mode, `_p` already stands just past the offending value. A new ReadValue
// overload has to keep to it, or the next comma or bracket check fails on the leftovers.
class Parser {
public:
    // repairs: null reads strictly (a bad value fails the whole read); otherwise a bad value takes its
    // field's default and is described there.
    Parser(std::string_view text, std::vector<std::string>* repairs)
        : _p(text.data()), _end(text.data() + text.size()), _repairs(repairs) {
        // Skips a UTF-8 byte order mark, which some editors put at the start; the grammar below
        // would refuse it.
        if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
            _p += 3;
        }
    }

    template <class R> void ReadRoot(R& out) {
        SkipWhitespace();
        // Not wrapped in ReadOrDefault, so a root that is not a record fails the read even when
        // repairing.
        ReadRecord(out, Path{});
        SkipWhitespace();
        // Only whitespace may follow the root record; two records in a row are refused.
        if (_p != _end) {
            Syntax();
        }
        // With 25 repairs the list holds 20 descriptions and then "and 5 more values".
        if (_repairs != nullptr && _repairCount > MaxRepairLines) {
            _repairs->push_back(fmt::format("and {} more values", _repairCount - MaxRepairLines));
        }
    }

private:
    [[noreturn]] static void Syntax() { throw SyntaxError("not valid JSON"); }
    [[noreturn]] static void Shape(const Path& path, const char* what) {
        const std::string text = path.Text();
        throw ShapeError((text.empty() ? std::string("record") : text) + ": " + what);
    }

    // Call it only when repairing: `_repairs` is used without a null check.
    void Repaired(std::string what) {
        if (++_repairCount <= MaxRepairLines) {
            _repairs->push_back(std::move(what));
        }
    }
    // Reads one value into `out`; when repairing, a value of the wrong shape leaves `out` at its
    // default instead (the value itself has been read past, so the rest of the text goes on).
    template <class T, class Read> void ReadOrDefault(T& out, Read&& read) {
        // In strict mode nothing is caught here, so the first ShapeError travels up to Parse and
        // ends the read.
        if (_repairs == nullptr) {
            read();
            return;
        }
        try {
            read();
        } catch (const ShapeError& e) {
            // Also wipes what an earlier copy of the same key had put there. A SyntaxError is not
            // caught and passes through.
            out = T{};
            Repaired(std::string(e.what()) + "; it takes its default");
        }
    }

    void SkipWhitespace() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) {
            ++_p;
        }
    }
    // Returns the next character that is not whitespace without consuming it. The end of the text
    // is a syntax error, so callers may read or step over `*_p` afterwards without testing for the
    // end.
    char Peek() {
        SkipWhitespace();
        if (_p == _end) {
            Syntax();
        }
        return *_p;
    }
    void Expect(char c) {
        if (Peek() != c) {
            Syntax();
        }
        ++_p;
    }
    // Moves on only when the whole word matches and does not look at what follows it: "truex"
    // passes here and fails at the caller's next check for a comma or bracket.
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(_end - _p) >= word.size() && std::string_view(_p, word.size()) == word) {
            _p += word.size();
            return true;
        }
        return false;
    }
    // Consumes a null if one comes next. No other JSON value starts with 'n', so anything else
    // with that letter is a syntax error and not a "no".
    bool TakeNull() {
        if (Peek() == 'n') {
            if (!Literal("null")) {
                Syntax();
            }
            return true;
        }
        return false;
    }

    // [SECTION] Strings
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        // The code point is split into groups of six bits behind a lead byte that gives the
        // length: U+20AC takes the third branch and becomes E2 82 AC. Surrogates are not checked
        // here; the caller has already joined or refused them.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    std::uint32_t Hex4() {
        // Checked once up front, so the loop can take its four characters without testing for the
        // end each time.
        if (_end - _p < 4) {
            Syntax();
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *_p++;
            // Makes room for the next four bits: "00e9" builds up to 0xE9.
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                Syntax();
            }
        }
        return value;
    }
    // One UTF-8 sequence starting at _p, checked (no overlongs, surrogates or values past U+10FFFF).
    void CopyUtf8(std::string* out) {
        const auto b0 = static_cast<unsigned char>(*_p);
        int length = 0;
        std::uint32_t cp = 0;
        // The lead byte gives the length and the top bits. 80 to BF are continuation bytes, C0 and
        // C1 could only start overlong forms, and F5 and up would pass U+10FFFF, so all of them
        // end in the last branch.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            cp = b0 & 0x07;
        } else {
            Syntax();
        }
        if (_end - _p < length) {
            Syntax();
        }
        for (int i = 1; i < length; ++i) {
            const auto b = static_cast<unsigned char>(_p[i]);
            if ((b & 0xC0) != 0x80) {
                Syntax();
            }
            // Each further byte adds six bits: E2 82 AC starts with 2, goes to 0x82 and ends at
            // 0x20AC.
            cp = (cp << 6) | (b & 0x3F);
        }
        // Two-byte sequences need no test here, since a lead byte of C2 or more already puts them
        // at 0x80 or above.
        if ((length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
            Syntax();
        }
        if (out != nullptr) {
            out->append(_p, static_cast<std::size_t>(length));
        }
        _p += length;
    }
    // Reads a string into `out` (or only checks it when `out` is null).
    void ReadString(std::string* out) {
        // Appends without clearing, so callers empty their string first. The checks are the same
        // with a null `out`, so a skipped string has to be as well formed as one that is kept.
        Expect('"');
        for (;;) {
            if (_p == _end) {
                Syntax();
            }
            const char c = *_p;
            const auto u = static_cast<unsigned char>(c);
            if (c == '"') {
                ++_p;
                return;
            }
            // JSON allows control characters in a string only as escapes, so a raw line break or
            // tab is refused.
            if (u < 0x20) {
                Syntax();
            }
            if (u >= 0x80) {
                CopyUtf8(out);
                continue;
            }
            ++_p;
            if (c != '\\') {
                if (out != nullptr) {
                    *out += c;
                }
                continue;
            }
            if (_p == _end) {
                Syntax();
            }
            const char e = *_p++;
            char plain = 0;
            switch (e) {
            case '"':
                plain = '"';
                break;
            case '\\':
                plain = '\\';
                break;
            case '/':
                plain = '/';
                break;
            case 'b':
                plain = '\b';
                break;
            case 'f':
                plain = '\f';
                break;
            case 'n':
                plain = '\n';
                break;
            case 'r':
                plain = '\r';
                break;
            case 't':
                plain = '\t';
                break;
            case 'u': {
                std::uint32_t cp = Hex4();
                // Code points above U+FFFF are written as two escapes. The first half is valid
                // only when the second follows directly, and a second half on its own is refused
                // below.
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (!Literal("\\u")) {
                        Syntax();
                    }
                    const std::uint32_t low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF) {
                        Syntax();
                    }
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    Syntax();
                }
                if (out != nullptr) {
                    AppendUtf8(*out, cp);
                }
                // The character is already appended; this skips the shared append after the
                // switch, which serves the one-letter escapes.
                continue;
            }
            default:
                Syntax();
            }
            if (out != nullptr) {
                *out += plain;
            }
        }
    }

    // [SECTION] Numbers
    struct Number {
        // A view into the source text, valid as long as that text is.
        std::string_view Text;
        bool Integral = true;     // no fraction and no exponent
        bool NegativeExp = false; // the exponent is negative
    };
    // Only finds where the number ends and of what kind it is, by the JSON grammar; the conversion
    // is left to the caller. Forms such as "+1", ".5", "1." and a lone "-" are syntax errors.
    Number ReadNumber() {
        SkipWhitespace();
        Number n;
        const char* start = _p;
        if (_p != _end && *_p == '-') {
            ++_p;
        }
        if (_p == _end) {
            Syntax();
        }
        // A leading zero stands alone: "012" is read as 0, and the "12" left over fails the
        // caller's next check for a comma or bracket.
        if (*_p == '0') {
            ++_p;
        } else if (*_p >= '1' && *_p <= '9') {
            while (_p != _end && *_p >= '0' && *_p <= '9') {
                ++_p;
            }
        } else {
            Syntax();
        }
        if (_p != _end && *_p == '.') {
            n.Integral = false;
            ++_p;
            if (_p == _end || *_p < '0' || *_p > '9') {
                Syntax();
            }
            while (_p != _end && *_p >= '0' && *_p <= '9') {
                ++_p;
            }
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            n.Integral = false;
            ++_p;
            if (_p != _end && (*_p == '+' || *_p == '-')) {
                n.NegativeExp = *_p == '-';
                ++_p;
            }
            if (_p == _end || *_p < '0' || *_p > '9') {
                Syntax();
            }
            while (_p != _end && *_p >= '0' && *_p <= '9') {
                ++_p;
            }
        }
        n.Text = std::string_view(start, static_cast<std::size_t>(_p - start));
        return n;
    }
    static bool ToDouble(const Number& n, double& out) {
        const auto result = std::from_chars(n.Text.data(), n.Text.data() + n.Text.size(), out);
        // The error code is the same for too large and too small, so the sign of the exponent
        // tells them apart: 1e400 fails, 1e-400 becomes 0.
        if (result.ec == std::errc::result_out_of_range) {
            if (!n.NegativeExp) {
                return false; // too large for a double
            }
            out = n.Text.front() == '-' ? -0.0 : 0.0; // too small: rounds to zero, as other readers do
        }
        return std::isfinite(out);
    }

    // [SECTION] Values
    void ReadValue(bool& out, const Path& path) {
        const char c = Peek();
        if (c == 't' && Literal("true")) {
            out = true;
        } else if (c == 'f' && Literal("false")) {
            out = false;
        } else {
            // Reads past the wrong value before reporting it, so a repair can go on from there. A
            // misspelt "tru" also gets here and fails inside SkipValue as bad syntax, which is not
            // repaired.
            SkipValue(0);
            Shape(path, "expected true or false");
        }
    }

    template <class I> void ReadInteger(I& out, const Path& path) {
        constexpr auto Lo = std::numeric_limits<I>::min();
        constexpr auto Hi = std::numeric_limits<I>::max();
        const char c = Peek();
        // Tested before ReadNumber, which would treat a string or list in this place as broken
        // syntax; here it is a well-formed value of the wrong kind and can be repaired.
        if (c != '-' && (c < '0' || c > '9')) {
            SkipValue(0);
            Shape(path, "expected an integer");
        }
        const Number n = ReadNumber();
        if (n.Integral) {
            // Both widths are parsed as 64 bits and then held against the limits of the target, so
            // 3000000000 is a valid number but out of range for a 32-bit field.
            std::int64_t value = 0;
            const auto result = std::from_chars(n.Text.data(), n.Text.data() + n.Text.size(), value);
            if (result.ec != std::errc() || value < Lo || value > Hi) {
                Shape(path, "integer out of range");
            }
            out = static_cast<I>(value);
            return;
        }
        // Other writers may put a whole number as 5.0 or 1e3; anything with a fraction is not ours.
        double value = 0.0;
        if (!ToDouble(n, value)) {
            Shape(path, "integer out of range");
        }
        // 5.0 and 1e3 equal their truncated value and pass without a repair. A real fraction fails
        // a strict read; otherwise it is cut toward zero, so -2.7 becomes -2.
        if (value != std::trunc(value)) {
            if (_repairs == nullptr) {
                Shape(path, "expected an integer");
            }
            // The whole part is the nearest reading of a damaged whole number (a play time of 3600.5).
            const double whole = std::trunc(value);
            // Noted as a repair only when the whole part fits. When it does not, the range check
            // below throws and ReadOrDefault notes that instead, so one bad value gives one line.
            if (whole >= static_cast<double>(Lo) && whole < -static_cast<double>(Lo)) {
                Repaired(fmt::format("{}: expected an integer; {} is read as {}", path.Text(), n.Text,
                                     static_cast<std::int64_t>(whole)));
            }
            value = whole;
        }
        // The upper bound is written as -Lo, a power of two that a double holds exactly. The
        // largest 64-bit integer would round up to 2^63 as a double, and a test against it would
        // let 2^63 through to a cast that cannot represent it.
        if (!(value >= static_cast<double>(Lo) && value < -static_cast<double>(Lo))) {
            Shape(path, "integer out of range");
        }
        const auto whole = static_cast<std::int64_t>(value);
        if (whole < Lo || whole > Hi) {
            Shape(path, "integer out of range");
        }
        out = static_cast<I>(whole);
    }
    void ReadValue(std::int32_t& out, const Path& path) { ReadInteger(out, path); }
    void ReadValue(std::int64_t& out, const Path& path) { ReadInteger(out, path); }

    void ReadValue(double& out, const Path& path) {
        const char c = Peek();
        if (c != '-' && (c < '0' || c > '9')) {
            SkipValue(0);
            Shape(path, "expected a number");
        }
        // Whole numbers are accepted as well, so 5 reads as 5.0. A number too large for a double
        // is a shape error here and can be repaired.
        if (!ToDouble(ReadNumber(), out)) {
            Shape(path, "number out of range");
        }
    }

    void ReadValue(std::string& out, const Path& path) {
        if (Peek() != '"') {
            SkipValue(0);
            Shape(path, "expected a string");
        }
        out.clear();
        ReadString(&out);
    }

    template <class T> void ReadValue(std::vector<T>& out, const Path& path) {
        if (Peek() != '[') {
            SkipValue(0);
            Shape(path, "expected a list");
        }
        ++_p;
        Enter();
        // A second list under a repeated key replaces the first one instead of adding to it.
        out.clear();
        if (Peek() == ']') {
            ++_p;
            Leave();
            return;
        }
        for (;;) {
            // The item is added before it is read, so a null or unusable entry stays in the list
            // as a default record and the items after it keep their positions.
            T& item = out.emplace_back();
            if (!TakeNull()) {
                const Path itemPath{&path, nullptr, out.size() - 1};
                // Goes straight to ReadRecord, so lists can hold only types with a field list; a
                // vector of plain numbers or strings does not compile.
                ReadOrDefault(item, [&] { ReadRecord(item, itemPath); });
            }
            const char c = Peek();
            ++_p;
            if (c == ']') {
                break;
            }
            // A comma has to be followed by another value: in "[{},]" the next round meets the
            // closing bracket and fails as bad syntax.
            if (c != ',') {
                Syntax();
            }
        }
        Leave();
    }

    template <class R>
    requires std::is_class_v<R>
    void ReadValue(R& out, const Path& path) { ReadRecord(out, path); }

    // The reading visitor, made anew for each key. Fields offers it each field of the record, and
    // it reads the value into the one whose name equals the key. If none does, Matched stays false
    // and the value is still unread, which ReadRecord relies on to skip it.
    template <class R> struct FieldMatcher {
        Parser& Reader;
        std::string_view Key;
        const Path& Where;
        bool Matched = false;
        template <class T> void operator()(const char* name, T& value) {
            if (Matched || Key != name) {
                return;
            }
            Matched = true;
            if (Reader.TakeNull()) {
                value = T{}; // null reads as the default
                return;
            }
            const Path fieldPath{&Where, name, 0};
            // Bad fields inside a nested record are repaired at their own level. The record as a
            // whole falls back to its default only when the value is no record at all.
            Reader.ReadOrDefault(value, [&] { Reader.ReadValue(value, fieldPath); });
        }
    };

    // Keys may come in any order, and a field whose key is absent is left as it was, which in a
    // fresh record is its default.
    template <class R> void ReadRecord(R& out, const Path& path) {
        if (Peek() != '{') {
            SkipValue(0);
            Shape(path, "expected a record");
        }
        ++_p;
        Enter();
        if (Peek() == '}') {
            ++_p;
            Leave();
            return;
        }
        std::string key;
        std::vector<std::string> seen; // a key given twice would silently keep only its last value
        for (;;) {
            key.clear();
            if (Peek() != '"') {
                Syntax();
            }
            ReadString(&key);
            Expect(':');
            // Unknown keys are remembered too, so a repeated one is reported even though it fills
            // nothing.
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                // Borrows the characters of `key`, which stays unchanged for as long as this path
                // is used.
                const Path keyPath{&path, key.c_str(), 0};
                if (_repairs == nullptr) {
                    Shape(keyPath, "is given twice");
                }
                Repaired(keyPath.Text() + ": is given twice; the last one is read");
            } else {
                seen.push_back(key);
            }
            FieldMatcher<R> matcher{*this, key, path};
            Fields(matcher, out);
            if (!matcher.Matched) {
                SkipValue(0); // a key that names no field
            }
            const char c = Peek();
            ++_p;
            if (c == '}') {
                break;
            }
            // After a comma the loop demands another key, so a trailing comma before the closing
            // brace is refused.
            if (c != ',') {
                Syntax();
            }
        }
        Leave();
    }

    // Checks and skips one value of any kind.
    void SkipValue(int) {
        // Checks as strictly as real reading does, so broken text under an unknown key still fails
        // the whole read. It ends just past the value, the position a repair continues from.
        // Repeated keys inside a skipped record are not looked for.
        const char c = Peek();
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++_p;
            Enter();
            if (Peek() == close) {
                ++_p;
                Leave();
                return;
            }
            for (;;) {
                // Records and lists share this loop; only a record has a key and a colon before
                // each value.
                if (close == '}') {
                    if (Peek() != '"') {
                        Syntax();
                    }
                    ReadString(nullptr);
                    Expect(':');
                }
                SkipValue(0);
                const char next = Peek();
                ++_p;
                if (next == close) {
                    break;
                }
                if (next != ',') {
                    Syntax();
                }
            }
            Leave();
        } else if (c == '"') {
            ReadString(nullptr);
        } else if (c == 't') {
            if (!Literal("true")) {
                Syntax();
            }
        } else if (c == 'f') {
            if (!Literal("false")) {
                Syntax();
            }
        } else if (c == 'n') {
            if (!Literal("null")) {
                Syntax();
            }
        } else {
            // Like the JSON library, a number no double can hold is not accepted anywhere.
            double ignored = 0.0;
            if (!ToDouble(ReadNumber(), ignored)) {
                Syntax();
            }
        }
    }

    void Enter() {
        // Each nested list or record is a further recursive call, so the limit keeps a long run of
        // opening brackets from exhausting the stack. The root counts as level one and the 65th
        // level throws. Being a SyntaxError, this is not repaired.
        if (++_depth > MaxDepth) {
            throw SyntaxError("nesting too deep");
        }
    }
    // Skipped when an exception leaves a container, which does no harm: that ends the whole read.
    // A repairable ShapeError is thrown before its container is entered or is caught within it, so
    // the count stays balanced.
    void Leave() { --_depth; }

    const char* _p;
    const char* _end;
    int _depth = 0;
    std::vector<std::string>* _repairs;
    // Counts the repairs past the limit too, for the closing line that ReadRoot adds.
    std::size_t _repairCount = 0;
};

// All or nothing: on failure `out` is a default record and the repair list is empty, so a caller
// never sees a half-filled record. On success `error` is left untouched, so go by the return value
// and not by the error text.
template <class R>
bool Parse(std::string_view text, R& out, std::string* error, std::vector<std::string>* repairs) {
    out = R{};
    if (repairs != nullptr) {
        repairs->clear();
    }
    auto fail = [&](const std::string& why) {
        // The record may be partly filled when the parser throws, and repairs noted up to then
        // describe a record that is being dropped.
        out = R{};
        if (repairs != nullptr) {
            repairs->clear();
        }
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    if (text.size() > MaxRecordTextBytes) {
        return fail("text too large");
    }
    try {
        // Strict and lenient reading differ only in whether `repairs` is null; both refuse broken
        // syntax.
        Parser(text, repairs).ReadRoot(out);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return true;
}

// The indented form for people goes through the JSON library, from the compact text.
std::string Indented(const std::string& compact) {
    // The ordered document type keeps the keys in the order they were written; the library's
    // default type would sort them.
    return OrderedJson::parse(compact).dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace

// [SECTION] Public functions

std::string ToJsonText(const Game::Core::Data::GameInfoStateData& data) {
    return WriteText(data);
}
// The world alone, as a root record of its own; its text reads back only through the matching
// overload below, since its keys would be unknown at the top level of a full save.
std::string ToJsonText(const Game::Core::World::Data::WorldStateData& data) {
    return WriteText(data);
}
std::string ToReadableJsonText(const Game::Core::Data::GameInfoStateData& data) {
    return Indented(WriteText(data));
}

// True with a filled `repairs` means the record is usable but some values were changed or
// defaulted. Pass null to have such a text refused instead.
bool FromJsonText(std::string_view text, Game::Core::Data::GameInfoStateData& out, std::string* error,
                  std::vector<std::string>* repairs) {
    return Parse(text, out, error, repairs);
}
bool FromJsonText(std::string_view text, Game::Core::World::Data::WorldStateData& out, std::string* error,
                  std::vector<std::string>* repairs) {
    return Parse(text, out, error, repairs);
}

} // namespace Vorn::Saving
