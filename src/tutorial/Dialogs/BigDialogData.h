#pragma once
// What one dialog shows: its texts (language keys, in order) and whether the panel closes after them.

#include <string>
#include <vector>

namespace Game::Tutorial {

enum class DialogType { AlwaysOpen = 0, CloseOnEnded = 1 };

struct BigDialogData {
    DialogType Type = DialogType::CloseOnEnded;
    std::vector<std::string> Dialogs; // localization keys
};

} // namespace Game::Tutorial
