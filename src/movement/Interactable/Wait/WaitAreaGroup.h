#pragma once
// WaitAreaGroup: several wait areas used as one; a visitor goes to a random one that has room, and
// calls take from the first area that holds someone.

#include "movement/Interactable/Wait/WaitAreaBehaviour.h"

#include <vector>

namespace Game::Interactable::Wait {

class WaitAreaGroup final : public WaitAreaBehaviour {
public:
    void SetAreas(std::vector<WaitAreaBehaviour*> areas);
    const std::vector<WaitAreaBehaviour*>& Areas() const { return _areas; }

    bool IsFull() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetNextVisitor(Visitor*& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnMemberLeft(Visitor& visitor) { FireVisitorLeft(visitor); }
    std::vector<WaitAreaBehaviour*> _areas;
};

} // namespace Game::Interactable::Wait
