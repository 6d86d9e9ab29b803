/*
 * Walks a stored list of switch and state pairs and applies each in turn. There is no lookup in
 * Init, as the list already holds the switches.
 */
#pragma once
// SwitchGroupPart: sets a group of switches, in order; completes at once.

#include "tutorial/Core/PartTutorial.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "ui/Widgets/State.h"

#include <vector>

namespace Game::Tutorial {

class SwitchGroupPart final : public PartTutorial {
public:
    void SetSwitches(std::vector<SwitchActiveData> switches) { _switches = std::move(switches); }
    void StartTutorial() override {
        for (const SwitchActiveData& data : _switches) {
            // Empty entries are skipped. If a switch is listed twice, on and then off, it ends up
            // off.
            if (data.Switch != nullptr) {
                data.Switch->SetState(data.IsOn);
            }
        }
        FinishTutorial();
    }
    const char* KindName() const override { return "SwitchGroupPart"; }

private:
    std::vector<SwitchActiveData> _switches;
};

} // namespace Game::Tutorial
