/*
 * Ties an item's opacity to its state: pressing and releasing fade it, while enabling and
 * disabling set it at once.
 */
#include "gui/buttons/DimmingMenuItem.h"

#include "gui/NodeAnimator.h"

namespace game {

using namespace engine;

DimmingMenuItem::DimmingMenuItem()
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void DimmingMenuItem::selected()
{
    MenuItem::selected();
    fadeIfEnabled(kDimmedOpacity);
}

void DimmingMenuItem::unselected()
{
    MenuItem::unselected();
    fadeIfEnabled(kOpaque);
}

void DimmingMenuItem::setEnabled(bool enable)
{
    MenuItem::setEnabled(enable);
    // A fade still running would overwrite the opacity set next.
    NodeAnimator::nodeCancelAnimation(this);
    setOpacity(enable ? kOpaque : kDimmedOpacity);
}

// Without the check, unselected() would brighten a disabled item.
void DimmingMenuItem::fadeIfEnabled(std::uint8_t opacity)
{
    if (isEnabled())
        NodeAnimator::nodeFadeTo(this, opacity, nullptr, /*animated=*/true);
}

} // namespace game
