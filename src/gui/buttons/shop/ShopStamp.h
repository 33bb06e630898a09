#pragma once

#include "engine/nodes/Scale9Sprite.h"

#include <string>

namespace engine {
class Label;
} // namespace engine

namespace game {

/// The ribbon on the bottom-right corner of a shop button that says "popular" or "best value".
class ShopStamp : public engine::Scale9Sprite {
public:
    static ShopStamp* create(float fontSize);
    bool init(float fontSize);

    /// Shows the translation and fits the ribbon to it; an empty key hides the stamp and leaves its size.
    void setTextKey(const std::string& key);
    engine::Label* getLabel() const { return _label; }
    /// Sticks out of the corner of a parent this wide.
    void placeOnButton(float buttonWidth);

private:
    engine::RefPtr<engine::Label> _label;
};

} // namespace game
