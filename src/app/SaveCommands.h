#pragma once
// The save commands of the command line: export-save [FILE], import-save FILE and --dump-state FILE.
// The state dump also carries "Scene": per sector, block and cell the prisoners the scene holds, and the
// prisoners in admission, so a run can be checked from outside.
// Each prints one clear line on failure, returns exit code 1 and changes no file.

#include <string>

namespace Game::App {

// Writes the readable JSON of the save a start would load to `file`, or to standard output.
int ExportSaveCommand(const std::string& dataDir, const std::string& file);

// Makes the JSON record in `file` the main save; the previous main file becomes the backup.
int ImportSaveCommand(const std::string& dataDir, const std::string& file);

// The live game state (GameInfo.GetStateData()) as readable JSON with "Scene" appended while a scene
// runs; empty while no state is loaded. The command line's --dump-state and the script's dump-state
// both write it.
std::string StateDumpText();

// Writes StateDumpText() to `file`.
int DumpStateCommand(const std::string& file);

} // namespace Game::App
