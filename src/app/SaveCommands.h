#pragma once
// The save commands of the command line: export-save [FILE], import-save FILE and --dump-state FILE.
// The state dump also carries "Scene": per sector, block and cell the prisoners the scene holds, and the
// prisoners in admission, so a run can be checked from outside.
// Each prints one clear line on failure, returns exit code 1 and changes no file.

#include <string>

namespace Game::App {

// Writes the readable JSON of the save a start would load to `file`, or to standard output.
int ExportSaveCommand(const std::string& dataDir, const std::string& file);

// Makes the JSON record in `file` the main save; the previous main file becomes the backup. With
// `keptAside` a record with values that cannot be read is taken too, each repaired value named.
int ImportSaveCommand(const std::string& dataDir, const std::string& file, bool keptAside = false);

// The live game state (GameInfo.GetStateData()) as readable JSON with "Scene" appended while a scene
// runs; empty while no state is loaded. The command line's --dump-state and the script's dump-state
// both write it.
std::string StateDumpText();

// Why `file` may not take an output (it is a save, backup, spare or lock file of the data folder);
// empty when it may.
std::string RefusedOutput(const std::string& file);
// Writes an output the user named (refused over the data folder's own files; a link or device written
// through); the error with the system's reason, empty when written.
std::string WriteOutput(const std::string& file, const std::string& text);

// Writes StateDumpText() to `file`.
int DumpStateCommand(const std::string& file);

} // namespace Game::App
