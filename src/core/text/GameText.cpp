/*
 * Builds labels and stretchable panels in the game's look, passing keys through a replaceable
 * translator that is shared by the whole program.
 */
#include "core/text/GameText.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr float kBigFontFromSize = 20.0f;
constexpr float kMediumFontFromSize = 14.0f;
constexpr float kStretchBandPoints = 2.0f;

// 20 and up gives the big font, 14 to just under 20 the medium one, and anything less, 0 included,
// the small one.
const char* getFontForSize(float size)
{
    if (size >= kBigFontFromSize)
        return "BoldShadow_Big.fnt";
    return size >= kMediumFontFromSize ? "BoldShadow_Medium.fnt" : "BoldShadow_Small.fnt";
}

GameText::Translator& installedTranslator()
{
    // Created on first use, so it exists however early a translator is installed or a key is
    // looked up.
    static GameText::Translator translator;
    return translator;
}

} // namespace

void GameText::setTranslator(Translator translator)
{
    installedTranslator() = std::move(translator);
}

std::string GameText::getTranslation(const std::string& key)
{
    const Translator& translator = installedTranslator();
    return translator ? translator(key) : key;
}

Label* GameText::getLabelWithFont(const std::string& text, float size)
{
    Label* label = Label::createWithBMFont(getFontForSize(size), text);
    if (size != 0.0f)
        label->setFontSize(size);
    return label;
}

Label* GameText::getLabelWithFontTranslated(const std::string& key, float size)
{
    return getLabelWithFont(getTranslation(key), size);
}

Scale9Sprite* GameText::getScale9Sprite(const std::string& name, bool fromSpriteFrame)
{
    Scale9Sprite* panel = fromSpriteFrame ? Scale9Sprite::createWithSpriteFrameName(name) : Scale9Sprite::create(name);
    // Leaves 2 points in the middle to stretch: a panel 100 wide gets insets of 49 on both sides.
    const float sides = (panel->getContentSize().width - kStretchBandPoints) / 2;
    const float ends = (panel->getContentSize().height - kStretchBandPoints) / 2;
    panel->setInsets({.left = sides, .right = sides, .top = ends, .bottom = ends});
    return panel;
}

} // namespace game
