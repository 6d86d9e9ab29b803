#pragma once
// One thing a player can do, bound to what it acts on: Query answers without changing anything,
// Execute does it when the query allows and returns the same answer. Buttons hold one of these.

#include "world_state/Operations/OperationAnswer.h"

#include <functional>
#include <utility>

namespace Game::Operations {

class IOperation {
public:
    virtual ~IOperation() = default;
    virtual OperationAnswer Query() const = 0;
    virtual OperationAnswer Execute() = 0;
};

// Binds an operation's two forms to the target a window shows now.
class BoundOperation final : public IOperation {
public:
    using Form = std::function<OperationAnswer()>;
    BoundOperation(Form query, Form execute) : _query(std::move(query)), _execute(std::move(execute)) {}
    OperationAnswer Query() const override { return _query(); }
    OperationAnswer Execute() override { return _execute(); }

private:
    Form _query, _execute;
};

} // namespace Game::Operations
