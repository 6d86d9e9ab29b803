#pragma once
// Moving a save in and out of the data folder as readable JSON, for the command line and for tools.
//
// Supports: the record a start would load, read without changing any file; writing it as indented
// JSON to a file (atomically) or to a string; importing a JSON record (or a save file's cipher text)
// of the right shape as the main save, the previous main kept as the backup.
// Does not support: writing the export over the save files themselves (refused).
// Every function returns an error line (empty on success) and changes no file when it fails.

#include "saving/Records/GameInfoStateData.h"

#include <string>
#include <vector>

namespace Game::Core::Saving {

// The record a start would load from `folder`; an error when there is no saved game to load.
std::string PeekSave(const std::string& folder, Game::Core::Data::GameInfoStateData& out);

// Writes the readable JSON of the save a start would load to `file`, or into `text` when `file` is empty.
std::string ExportSave(const std::string& folder, const std::string& file, std::string& text);

// Checks that `file` holds a save record of the right shape and makes it the main save. Strict unless
// `repairs` is given: then values that cannot be read (a file kept aside as unreadable) take their
// defaults and are listed there.
std::string ImportSave(const std::string& folder, const std::string& file,
                       std::vector<std::string>* repairs = nullptr);

// True when `file` names the main, backup or spare save file of `folder`, or its lock file: no output
// may be written over them.
bool IsSaveFilePath(const std::string& folder, const std::string& file);

// Reads a record from readable JSON or from a save file's cipher text (repairing as FromJsonText does
// when `repairs` is given).
std::string ReadRecordText(const std::string& text, Game::Core::Data::GameInfoStateData& out,
                           std::vector<std::string>* repairs = nullptr);

} // namespace Game::Core::Saving
