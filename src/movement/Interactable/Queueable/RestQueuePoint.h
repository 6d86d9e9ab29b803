#pragma once
// RestQueuePoint: a queue spot where the visitor first walks to an entry spot and is then placed at
// the rest spot (on a chair or couch, its agent off); it leaves from the exit spot when let go.

#include "engine/core/GameObject.h"
#include "movement/Interactable/Gathering/GatheringPoint.h"
#include "movement/Interactable/Queueable/QueuePoint.h"

namespace Game::Interactable::Queueable {

class RestQueuePoint final : public QueuePoint {
public:
    void Setup(Gathering::GatheringPoint* inputPoint, const Engine::GameObject* restPoint,
               const Engine::GameObject* outputPoint);

    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    Visitor* ToFree() override;

protected:
    void OnDestroy() override;

private:
    void OnInputLeft(Visitor& visitor);

    Gathering::GatheringPoint* _inputPoint = nullptr;
    const Engine::GameObject* _restPoint = nullptr;
    const Engine::GameObject* _outputPoint = nullptr;
};

} // namespace Game::Interactable::Queueable
