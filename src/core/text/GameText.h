#pragma once

#include <functional>
#include <string>

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

namespace game {

/// The game's texts in the player's language, and the labels and panels in its look that every screen writes them
/// on. The start-up installs the language table once it is read; before that a key translates to itself.
class GameText {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    static void setTranslator(Translator translator);

    static std::string getTranslation(const std::string& key);
    /// A size of 0 leaves the label at the small font's own size.
    static engine::Label* getLabelWithFont(const std::string& text, float size);
    static engine::Label* getLabelWithFontTranslated(const std::string& key, float size);
    /// A panel of which only a narrow band through the middle stretches.
    static engine::Scale9Sprite* getScale9Sprite(const std::string& name, bool fromSpriteFrame);
};

} // namespace game
