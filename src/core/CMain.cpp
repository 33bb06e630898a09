// What every screen asks of CMain: labels and panels in the game's look, and times as the user configuration keeps
// them. The rest of CMain, which starts the game and owns its managers, is in src/app.

#include "core/CMain.h"

#include "core/constants/TimeUnits.h"
#include "core/device/PlatformUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBigFontFromSize = 20.0f;
constexpr float kMediumFontFromSize = 14.0f;
constexpr float kStretchBandPoints = 2.0f;

const char* getFontForSize(float size)
{
    if (size >= kBigFontFromSize)
        return "BoldShadow_Big.fnt";
    return size >= kMediumFontFromSize ? "BoldShadow_Medium.fnt" : "BoldShadow_Small.fnt";
}

} // namespace

Label* CMain::getLabelWithFont(const std::string& text, float size)
{
    Label* label = Label::createWithBMFont(getFontForSize(size), text);
    if (size != 0.0f)
        label->setFontSize(size);
    return label;
}

Label* CMain::getLabelWithFontTranslated(const std::string& key, float size)
{
    return getLabelWithFont(getTranslation(key), size);
}

Scale9Sprite* CMain::getScale9Sprite(const std::string& name, bool fromSpriteFrame)
{
    Scale9Sprite* panel = fromSpriteFrame ? Scale9Sprite::createWithSpriteFrameName(name) : Scale9Sprite::create(name);
    const float sides = (panel->getContentSize().width - kStretchBandPoints) / 2;
    const float ends = (panel->getContentSize().height - kStretchBandPoints) / 2;
    panel->setInsets({.left = sides, .right = sides, .top = ends, .bottom = ends});
    return panel;
}

std::time_t CMain::getTimeFromUserDefault(UserDefault* store, const std::string& key, bool nowWhenMissing)
{
    const auto missing = [&] { return nowWhenMissing ? Clock::now() : 0; };
    const std::string text = store->getStringForKey(key);
    if (text.empty())
        return missing();

    const char* readsAs = nowWhenMissing ? "now" : "none";
    const std::time_t time = PlatformUtils::convertStringToTime(text);
    // The Java side reads any text that is no time as 1970, so only the game's own text of 1970 is taken for it.
    if (time == 0 && text != PlatformUtils::convertTimeToString(0)) {
        store->reportDamaged(key, format("\"%s\" is no time; it reads as %s", text.c_str(), readsAs));
        return missing();
    }
    if (time < 0 || time > kLastStoredTime) {
        store->reportDamaged(
            key, format("\"%s\" lies outside 1970 to the year 9999; it reads as %s", text.c_str(), readsAs));
        return missing();
    }
    return time;
}

} // namespace game
