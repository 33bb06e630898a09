// What every floor asks of CMain that needs neither the content nor the managers: the installed object, the texts,
// labels and panels of GameText, and times as the user configuration keeps them. The object itself is GameMain, in
// src/app.

#include "core/CMain.h"

#include "core/constants/TimeUnits.h"
#include "core/device/PlatformUtils.h"
#include "core/text/GameText.h"
#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"

namespace game {

using namespace engine;

namespace {

CMain*& installed()
{
    static CMain* main = nullptr;
    return main;
}

} // namespace

CMain* CMain::getInstance()
{
    WREN_ASSERT(installed() != nullptr);
    return installed();
}

void CMain::install(CMain* main)
{
    installed() = main;
}

std::string CMain::getTranslation(const std::string& key)
{
    return GameText::getTranslation(key);
}

Label* CMain::getLabelWithFont(const std::string& text, float size)
{
    return GameText::getLabelWithFont(text, size);
}

Label* CMain::getLabelWithFontTranslated(const std::string& key, float size)
{
    return GameText::getLabelWithFontTranslated(key, size);
}

Scale9Sprite* CMain::getScale9Sprite(const std::string& name, bool fromSpriteFrame)
{
    return GameText::getScale9Sprite(name, fromSpriteFrame);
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
