#pragma once
// ContentCheck: a content folder read with the game's own loaders, and what only the whole pack shows.
//
// Supports:
//  - every line the loaders of the pack, the level and the language files write about the folder,
//    with its file, field and value (an error when the game would refuse or drop something, a
//    warning when it goes on with a fallback);
//  - the whole pack: rooms the level places that the pack lacks and rooms no level places, cells the
//    prison's blocks name that the level does not draw, required-room cycles, prestige gates above
//    what every level bought adds up to, energy and water that cannot cover the use at maximum, keys
//    the pack names that a language file lacks, and keys a language lacks that English has;
//  - `idle-warden check-content DIR`: the report grouped by file, a summary line, exit 0 (clean or
//    warnings only) or 1 (errors); the same whole-pack lines in the game's log at a start with
//    --content DIR (the loaders write theirs there themselves).
// Does not support: the tutorial's preconditions, the window and audio configs, the fonts.

#include <iosfwd>
#include <string>
#include <vector>

namespace Game::App {

struct ContentFinding {
    bool IsError = false;
    std::string File; // resource path in the folder, such as "Game/Rooms/101"
    std::string Text; // the field, the value and what the game does about it
};

// Reads the folder with the loaders (their lines too when withLoaders) and adds the whole-pack
// checks; findings in the order found.
std::vector<ContentFinding> CheckContent(const std::string& folder, bool withLoaders = true);

// The report: findings grouped by file (files in name order), then the summary line. Returns the
// exit code: 0 without errors, 1 with.
int PrintContentReport(const std::string& folder, const std::vector<ContentFinding>& findings,
                       std::ostream& out);

// `idle-warden check-content DIR`.
int CheckContentCommand(const std::string& folder, std::ostream& out);

// At a start with --content DIR: CheckContent(folder, false) is written to the log, beside the lines
// the game's own loading writes.
void LogContentFindings(const std::vector<ContentFinding>& findings);

} // namespace Game::App
