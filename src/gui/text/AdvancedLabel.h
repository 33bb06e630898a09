#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextAlignment.h"

#include <string>
#include <vector>

namespace engine {
class Label;
} // namespace engine

namespace game {

/// What stands in for `[name]` in the text of an AdvancedLabel.
struct S_ADVANCED_LABEL_ELEMENT {
    std::string name;
    std::string text;
    /// The font size.
    float size = 0.0f;
    engine::Color3B color = engine::kWhite;
};

/// A block of text, anchored at its middle, whose `[name]` marks are shown in their own size and colour. It is made of
/// one label per word and wraps between them.
class AdvancedLabel : public engine::Node {
public:
    using Elements = std::vector<S_ADVANCED_LABEL_ELEMENT>;

    static AdvancedLabel* create(float baseSize);
    bool init(float baseSize);

    // The text. A mark without an element disappears; with a bracket left open the whole text is shown as it is.
    void setString(const std::string& text, const Elements& elements = {});
    const std::string& getString() const { return _text; }
    /// In reading order.
    const std::vector<engine::RefPtr<engine::Label>>& getItems() const { return _items; }

    // The lines.
    /// 0 is no limit.
    void setMaxLineWidth(float width);
    /// The vertical alignment is only kept, since the block is always as high as its lines.
    void setAlignment(engine::TextHAlignment horizontal, engine::TextVAlignment vertical);

    // Building a text by hand, which ends with updateLayout().
    void addBasicText(const std::string& text);
    void addAdvancedText(const std::string& name, const Elements& elements);
    /// Replaces everything by plain words.
    void addErrorText(const std::string& text);
    void clearOldText();
    void updateLayout();

private:
    struct Line {
        std::vector<engine::Label*> labels;
        engine::Size size;
    };

    void addMarkedText(const std::string& text, const Elements& elements);
    engine::Label* addItem(const std::string& text, float size);
    std::vector<Line> breakIntoLines() const;
    float indentOf(const Line& line, float blockWidth) const;

    std::vector<engine::RefPtr<engine::Label>> _items;
    float _baseSize = 0.0f;
    float _maxLineWidth = 0.0f;
    engine::TextHAlignment _horizontalAlignment = engine::TextHAlignment::eCenter;
    engine::TextVAlignment _verticalAlignment = engine::TextVAlignment::eCenter;
    std::string _text;
};

} // namespace game
