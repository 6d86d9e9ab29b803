#pragma once
// The JSON form of the save records.
//
// Supports: compact text with every field written under its name in declaration order (absent lists as
// [], absent strings as ""), 64-bit integers exact, doubles that read back bit-exact; non-finite doubles
// are written as 0 (logged) so the file stays readable. Lenient reading: unknown keys are ignored,
// missing keys and null values leave the default. Two ways to meet a bad value (one of the wrong type,
// an integer out of its field's range): a strict read fails with a reason; a repairing read gives that
// field its default (an integer written with a fraction keeps its whole part), names the field in its
// list of repairs and reads the rest of the record.
// Does not support: comments or trailing commas, or more nesting than the record has; text that is not
// JSON, or whose root is not a record, fails either read.

#include "saving/Records/GameInfoStateData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Saving {

// Largest save text accepted for parsing; a real record is far below it.
inline constexpr std::size_t MaxRecordTextBytes = 64u * 1024u * 1024u;

std::string ToJsonText(const Game::Core::Data::GameInfoStateData& data);
std::string ToJsonText(const Game::Core::World::Data::WorldStateData& data);

// Readable, indented form of the same record (same keys and order), for people.
std::string ToReadableJsonText(const Game::Core::Data::GameInfoStateData& data);

// Parses text into a record. On failure returns false, leaves `out` all-zero and, when `error` is
// given, says why (with the path of the offending key). Without `repairs` the read is strict; with it,
// the read repairs bad values field by field and lists each one ("World.Currency.Gems: integer out of
// range; it takes its default"); the list is empty when nothing needed repair.
bool FromJsonText(std::string_view text, Game::Core::Data::GameInfoStateData& out,
                  std::string* error = nullptr, std::vector<std::string>* repairs = nullptr);
bool FromJsonText(std::string_view text, Game::Core::World::Data::WorldStateData& out,
                  std::string* error = nullptr, std::vector<std::string>* repairs = nullptr);

// The text form a record type is kept in; LocalSaveLoad<T> goes through it.
template <class T> struct RecordJson;

template <> struct RecordJson<Game::Core::Data::GameInfoStateData> {
    static std::string ToText(const Game::Core::Data::GameInfoStateData& data) { return ToJsonText(data); }
    static bool FromText(std::string_view text, Game::Core::Data::GameInfoStateData& out, std::string* error,
                         std::vector<std::string>* repairs = nullptr) {
        return FromJsonText(text, out, error, repairs);
    }
};

} // namespace Vorn::Saving
