/*
 * Creates the option buttons and switches with a shared font size and margin, and holds the logic
 * of the two sound switches. The sound manager's flags are the single source: a new switch reads
 * its state from them, and a press flips the flag, saves it and then updates the pressed switch.
 * Switches on other menus are not told of the change.
 */
#include "dialogs/settings/OptionButtons.h"

#include "core/constants/GuiConstants.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/GlobalMethods.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon_Value.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kFontSize = 12.0f;
constexpr Size kMargin{C_GUI_DEFAULT_EDGE_OFFSET, C_NEW_UI_GLOW_OFFSET};

constexpr const char* kSoundText = "Options.ID_TXT_POP_OPT_BUTT_SOUND";
constexpr const char* kMusicText = "Options.ID_TXT_POP_OPT_BUTT_MUSIC";

Manager_Sound& sound()
{
    return *Manager_Sound::getInstance();
}

// A sender that is no toggle, or null, is ignored; the flag itself has changed by then.
void showOn(Ref* pressed, bool on)
{
    if (auto* toggle = dynamic_cast<UB_Icon_ValueToggle*>(pressed))
        toggle->setToggleState(on);
}

} // namespace

UB_Icon_Value* createOptionButton(const std::string& textKey, const std::string& icon, const MenuCallback& onPress)
{
    auto* button = UniversalButton::create<UB_Icon_Value*>(kFontSize, onPress);
    if (!textKey.empty())
        button->setValue(textKey, /*translate=*/true);
    button->setIcon(icon);
    // Comes last because the size follows from the text and icon set above.
    button->autoSize(kMargin);
    return button;
}

UB_Icon_ValueToggle* createOptionToggle(const std::string& textKey, const std::string& onIcon,
                                        const std::string& offIcon, bool on, const MenuCallback& onPress)
{
    auto* toggle = UniversalButton::create<UB_Icon_ValueToggle*>(kFontSize, onPress);
    toggle->setValue(textKey, /*translate=*/true);
    toggle->setToggleIcons(onIcon, offIcon);
    toggle->setToggleState(on);
    toggle->autoSize(kMargin);
    return toggle;
}

// Two passes, as the common size is known only after all are measured: 80 by 30 and 100 by 20 both
// become 100 by 30, a size that neither had. An empty list does nothing.
void giveOneSize(std::initializer_list<Node*> buttons)
{
    Size size;
    for (const Node* button : buttons)
        size = {std::max(size.width, widthOf(button)), std::max(size.height, heightOf(button))};
    for (Node* button : buttons)
        button->setContentSize(size);
}

UB_Icon_ValueToggle* createSoundEffectsSwitch(const MenuCallback& onPress)
{
    return createOptionToggle(kSoundText, "sounds_on.png", "sounds_off.png", sound().isSoundEnabled(), onPress);
}

UB_Icon_ValueToggle* createMusicSwitch(const MenuCallback& onPress)
{
    return createOptionToggle(kMusicText, "music_on.png", "music_off.png", sound().isMusicEnabled(), onPress);
}

void switchSoundEffects(Ref* pressed)
{
    GlobalMethods::soundButton();
    // Taken from the manager and not from the switch, so a switch showing an old state still flips
    // the real flag.
    const bool on = !sound().isSoundEnabled();
    sound().setSoundEnabled(on, /*save=*/true);
    showOn(pressed, on);
}

void switchMusic(Ref* pressed)
{
    GlobalMethods::soundButton();
    const bool on = !sound().isMusicEnabled();
    sound().setMusicEnabled(on, /*save=*/true);
    showOn(pressed, on);
}

} // namespace game
