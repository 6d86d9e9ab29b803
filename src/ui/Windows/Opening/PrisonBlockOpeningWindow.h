#pragma once
// The opening window of a prison block: the shared prison part's opening window over the block's
// configuration and state; prestige is its only requirement.

#include "ui/Windows/Opening/PrisonPartOpeningWindow.h"

namespace Game::UI::Windows::Opening {

class PrisonBlockOpeningWindow final
    : public PrisonPartOpeningWindow<Core::World::Prisonable::PrisonBlockState> {
public:
    void ShowTarget(Selectable::SelectionTarget kind, int id) override;
    const char* TypeName() const override { return "PrisonBlockOpeningWindow"; }

protected:
    const char* NameFallbackKey() const override { return "block.name"; }
};

} // namespace Game::UI::Windows::Opening
