/*
 * Keeps a translated label centred on a ribbon that changes its width with the text but not its
 * height. The owner places the ribbon again whenever its own width changes.
 */
#include "gui/buttons/shop/ShopStamp.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "engine/nodes/Label.h"
#include "gui/NodeLayout.h"

#include <cmath>

namespace game {

using namespace engine;

ShopStamp* ShopStamp::create(float fontSize)
{
    return make<ShopStamp>(fontSize);
}

bool ShopStamp::init(float fontSize)
{
    initWithSpriteFrameName("shop_stamp.png");
    // A quarter on the left and half on the right keep their shape, so the remaining quarter
    // stretches: for a width of 80, that is 20, 40 and 20.
    setInsetLeft(widthOf(this) / 4);
    setInsetRight(widthOf(this) / 2);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    _label = GameText::getLabelWithFont("", fontSize);
    addChild(_label);
    return true;
}

void ShopStamp::setTextKey(const std::string& key)
{
    setVisible(!key.empty());
    if (key.empty())
        return;
    _label->setString(GameText::getTranslation(key));
    setContentSize({std::floor(widthOf(_label) + C_GUI_DEFAULT_EDGE_OFFSET + C_NEW_UI_GLOW_OFFSET), heightOf(this)});
    // Placed last, since the centre moves with the new width.
    _label->setPosition(getContentSize().center());
}

void ShopStamp::placeOnButton(float buttonWidth)
{
    placeAt(this, kAnchorBottomRight, {buttonWidth + C_NEW_UI_GLOW_OFFSET, -C_NEW_UI_GLOW_OFFSET});
}

} // namespace game
