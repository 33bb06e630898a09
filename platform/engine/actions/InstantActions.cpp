/*
 * Builds each instant action out of one callable, stored by CallFunc and run in finish() with the
 * node as its target.
 */
#include "engine/actions/InstantActions.h"

#include "engine/actions/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function)
{
    // An empty function must be passed on as null: inside the lambda it would pass finish()'s
    // check and then throw std::bad_function_call.
    if (!function)
        return createWithTarget(nullptr);
    return createWithTarget([function = std::move(function)](Node*) { function(); });
}

CallFunc* CallFunc::createWithTarget(std::function<void(Node*)> function)
{
    return makeAutoreleased<CallFunc>(std::move(function));
}

void CallFunc::finish()
{
    if (_function)
        _function(getTarget());
}

Action* Show::create()
{
    return CallFunc::createWithTarget([](Node* node) { node->setVisible(true); });
}

Action* Hide::create()
{
    return CallFunc::createWithTarget([](Node* node) { node->setVisible(false); });
}

Action* RemoveSelf::create()
{
    return CallFunc::createWithTarget([](Node* node) {
        node->removeFromParent(/*cleanup=*/false);
        Director::getInstance()->getActionManager()->cleanUpAfterAction(node);
    });
}

} // namespace engine
