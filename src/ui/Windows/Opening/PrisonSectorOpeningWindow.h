#pragma once
// The opening window of a prison sector: the shared prison part's opening window over the sector's
// configuration and state; prestige is its only requirement.

#include "ui/Windows/Opening/PrisonPartOpeningWindow.h"

namespace Game::UI::Windows::Opening {

class PrisonSectorOpeningWindow final
    : public PrisonPartOpeningWindow<Core::World::Prisonable::PrisonSectorState> {
public:
    void ShowTarget(Selectable::SelectionTarget kind, int id) override;
    const char* TypeName() const override { return "PrisonSectorOpeningWindow"; }

protected:
    const char* NameFallbackKey() const override { return "sector.name"; }
};

} // namespace Game::UI::Windows::Opening
