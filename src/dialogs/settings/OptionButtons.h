#pragma once

#include "engine/nodes/MenuItem.h"

#include <initializer_list>
#include <string>

namespace game {

class UB_Icon_Value;
class UB_Icon_ValueToggle;

// The icon-and-text buttons of the option columns (settings, pause, privacy, enable ads): all of one font size and
// auto-sized with one margin, so that a column of them can take the largest of their sizes.

/// A button that shows the translation of `textKey`; no text when the key is empty.
UB_Icon_Value* createOptionButton(const std::string& textKey, const std::string& icon,
                                  const engine::MenuCallback& onPress);
/// A switch with an icon for each state, showing `on`.
UB_Icon_ValueToggle* createOptionToggle(const std::string& textKey, const std::string& onIcon,
                                        const std::string& offIcon, bool on, const engine::MenuCallback& onPress);
/// Gives every button the width of the widest and the height of the tallest.
void giveOneSize(std::initializer_list<engine::Node*> buttons);

// The sound-effects and music switches that the settings and the pause menu share.

/// Shows the device's current flag.
UB_Icon_ValueToggle* createSoundEffectsSwitch(const engine::MenuCallback& onPress);
UB_Icon_ValueToggle* createMusicSwitch(const engine::MenuCallback& onPress);
/// The button sound, then the flag flipped and stored, and shown on the pressed switch.
void switchSoundEffects(engine::Ref* pressed);
void switchMusic(engine::Ref* pressed);

} // namespace game
