#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

/// A text with an icon on its right. The owner fills it and then calls autosize().
class LabelValueIcon : public engine::Node {
public:
    static LabelValueIcon* createWithFontSize(float fontSize);
    bool init(float fontSize);

    void setValue(const std::string& text, bool translate);
    void setIcon(const std::string& frameName);
    /// The content is centred on the node's left edge.
    void autosize();

private:
    engine::RefPtr<engine::Label> _label;
    engine::RefPtr<engine::Sprite> _icon;
};

} // namespace game
