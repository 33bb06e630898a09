#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

/// Calls a function, which may do anything to the node and its actions. An empty function is skipped.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    /// The function is given the node that runs the action.
    static CallFunc* createWithTarget(std::function<void(Node*)> function);

    explicit CallFunc(std::function<void(Node*)> function) : _function(std::move(function)) {}
    void finish() override;

private:
    std::function<void(Node*)> _function;
};

/// Makes the node visible.
struct Show {
    static Action* create();
};

/// Makes the node invisible.
struct Hide {
    static Action* create();
};

/// Takes the node out of its parent. The instant steps that follow directly still run; then the node is cleaned up.
struct RemoveSelf {
    static Action* create();
};

} // namespace engine
