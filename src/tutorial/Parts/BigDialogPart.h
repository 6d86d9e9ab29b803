#pragma once
// BigDialogPart: tells a dialog (its texts, in order) and completes when the dialog has ended.

#include "framework/Events/Event.h"
#include "tutorial/Core/PartTutorial.h"
#include "tutorial/Dialogs/BigDialogData.h"

namespace Game::Tutorial {

class BigDialog;

class BigDialogPart final : public PartTutorial {
public:
    void Setup(BigDialog* bigDialog, BigDialogData dialogData) {
        _bigDialog = bigDialog;
        _dialogData = std::move(dialogData);
    }
    const BigDialogData& DialogData() const { return _dialogData; }

    void Init(TutorialContext& context) override;
    void StartTutorial() override;
    const char* KindName() const override { return "BigDialogPart"; }

protected:
    void OnDestroy() override { _ended.Disconnect(); }

private:
    BigDialog* _bigDialog = nullptr;
    BigDialogData _dialogData;
    Vorn::ScopedConnection _ended;
};

} // namespace Game::Tutorial
