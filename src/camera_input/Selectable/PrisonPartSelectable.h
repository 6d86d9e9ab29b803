#pragma once
// A prison block or sector on the field: tapped while not yet bought, it flies the camera to it and
// opens its opening window; when the window starts closing the camera flies back.
//
// Supports: PrisonBlockSelectable and PrisonSectorSelectable over their states; nothing happens while
// the part is bought or its window is not fully closed; a missing window or target skips that step.

#include "framework/Collections/SelectableBehaviour.h"
#include "framework/Events/Event.h"

namespace Game::Core::World::Prisonable {
class PrisonBlockState;
class PrisonSectorState;
} // namespace Game::Core::World::Prisonable
namespace Game::CameraControl {
class CameraMovement;
class CameraTargetPoint;
} // namespace Game::CameraControl

namespace Game::Selectable {

class ISelectionWindow;
enum class SelectionTarget;

class PrisonPartSelectable : public Vorn::Common::Selectable::SelectableGroup {
public:
    void SetOpeningWindow(ISelectionWindow* window) { _openingWindow = window; }
    void SetCameraMovement(CameraControl::CameraMovement* movement) { _cameraMovement = movement; }
    void SetCameraTargetPoint(CameraControl::CameraTargetPoint* point) { _cameraTargetPoint = point; }
    void Select() override;
    bool IsSelected() const { return _closing.IsConnected(); }

protected:
    virtual bool IsBought() const = 0;
    virtual int PartId() const = 0;
    virtual SelectionTarget Kind() const = 0;
    void OnDestroy() override;

private:
    void OnWindowClosing();

    ISelectionWindow* _openingWindow = nullptr;
    CameraControl::CameraMovement* _cameraMovement = nullptr;
    CameraControl::CameraTargetPoint* _cameraTargetPoint = nullptr;
    Vorn::ScopedConnection _closing;
};

class PrisonBlockSelectable final : public PrisonPartSelectable {
public:
    void SetPrisonBlock(Core::World::Prisonable::PrisonBlockState* block) { _prisonBlock = block; }

protected:
    bool IsBought() const override;
    int PartId() const override;
    SelectionTarget Kind() const override;

private:
    Core::World::Prisonable::PrisonBlockState* _prisonBlock = nullptr;
};

class PrisonSectorSelectable final : public PrisonPartSelectable {
public:
    void SetPrisonSector(Core::World::Prisonable::PrisonSectorState* sector) { _prisonSector = sector; }

protected:
    bool IsBought() const override;
    int PartId() const override;
    SelectionTarget Kind() const override;

private:
    Core::World::Prisonable::PrisonSectorState* _prisonSector = nullptr;
};

} // namespace Game::Selectable
