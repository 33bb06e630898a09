/*
 * Sets a button's opacity outright, after cancelling its animation, which could otherwise go on to
 * change that opacity.
 */
#include "map/widgets/MapWidgetLook.h"

#include "engine/base/Color.h"
#include "gui/NodeAnimator.h"
#include "gui/buttons/DimmingMenuItem.h"

namespace game {

void showMapButtonEnabled(engine::Node* button, bool enabled)
{
    NodeAnimator::nodeCancelAnimation(button);
    button->setOpacity(enabled ? engine::kOpaque : DimmingMenuItem::kDimmedOpacity);
}

} // namespace game
