/*
 * Turns a marked-up string into a row of small labels and arranges them in lines. setString()
 * drops the old labels, splits the text at its brackets, adds labels in reading order and lays
 * them out. Changing the width or alignment only repeats the layout, using the labels already
 * there.
 */
#include "gui/text/AdvancedLabel.h"

#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"

#include <algorithm>

namespace game {

using namespace engine;

AdvancedLabel* AdvancedLabel::create(float baseSize)
{
    return make<AdvancedLabel>(baseSize);
}

bool AdvancedLabel::init(float baseSize)
{
    _baseSize = baseSize;
    setAnchorPoint(kAnchorCenter);
    return true;
}

void AdvancedLabel::setString(const std::string& text, const Elements& elements)
{
    clearOldText();
    addMarkedText(text, elements);
    updateLayout();
    // Keeps the text with its marks, not what they were replaced by.
    _text = text;
}

void AdvancedLabel::setMaxLineWidth(float width)
{
    if (width == _maxLineWidth)
        return;
    _maxLineWidth = width;
    updateLayout();
}

void AdvancedLabel::setAlignment(TextHAlignment horizontal, TextVAlignment vertical)
{
    if (horizontal == _horizontalAlignment && vertical == _verticalAlignment)
        return;
    _horizontalAlignment = horizontal;
    _verticalAlignment = vertical;
    updateLayout();
}

void AdvancedLabel::addMarkedText(const std::string& text, const Elements& elements)
{
    std::size_t position = 0;
    for (auto open = text.find('['); open != std::string::npos; open = text.find('[', position)) {
        const auto close = text.find(']', open);
        if (close == std::string::npos) {
            // Marks before the open bracket may already have become labels, as in "Hi [name] and
            // [x"; addErrorText() clears them before showing the text unchanged.
            addErrorText(text);
            return;
        }
        addBasicText(text.substr(position, open - position));
        addAdvancedText(text.substr(open + 1, close - open - 1), elements);
        position = close + 1;
    }
    // After a mark at the very end, `position` equals the length, for which substr() still validly
    // gives an empty string.
    addBasicText(text.substr(position));
}

void AdvancedLabel::addBasicText(const std::string& text)
{
    for (const std::string& word : GlobalMethods::split(text, ' '))
        addItem(word + " ", _baseSize);
}

void AdvancedLabel::addAdvancedText(const std::string& name, const Elements& elements)
{
    const auto element = std::ranges::find(elements, name, &S_ADVANCED_LABEL_ELEMENT::name);
    // The element's text becomes a single label, so a line never breaks inside it, even at its
    // spaces.
    if (element != elements.end())
        addItem(element->text, element->size)->setColor(element->color);
}

void AdvancedLabel::addErrorText(const std::string& text)
{
    clearOldText();
    addBasicText(text);
}

void AdvancedLabel::clearOldText()
{
    for (Label* item : _items)
        item->removeFromParent();
    _items.clear();
}

Label* AdvancedLabel::addItem(const std::string& text, float size)
{
    Label* item = GameText::getLabelWithFont(text, size);
    item->setAnchorPoint(kAnchorBottomLeft);
    addChild(item);
    // The list keeps a reference besides the parent's, so the pointer returned stays valid until
    // clearOldText().
    _items.emplace_back(item);
    return item;
}

void AdvancedLabel::updateLayout()
{
    const std::vector<Line> lines = breakIntoLines();
    Size block;
    for (const Line& line : lines)
        block = {std::max(block.width, line.size.width), block.height + line.size.height};

    // Lines are stacked from the top down, while y grows upwards: heights 20 and 10 give a block
    // of 30 with the lines at 10 and 0. A label 12 high in the first line is centred at 10 + 4 =
    // 14.
    float y = block.height;
    for (const Line& line : lines) {
        y -= line.size.height;
        float x = indentOf(line, block.width);
        for (Label* label : line.labels) {
            const Size& size = label->getContentSize();
            label->setPosition(x, y + (line.size.height - size.height) / 2);
            x += size.width;
        }
    }
    setContentSize(block);
}

std::vector<AdvancedLabel::Line> AdvancedLabel::breakIntoLines() const
{
    std::vector<Line> lines;
    for (Label* item : _items) {
        const Size& size = item->getContentSize();
        // With a limit of 100, widths 40, 50 and 30 give lines of 90 and 30; an exact fit stays on
        // the line. A label wider than the limit gets a line to itself.
        if (lines.empty() || (_maxLineWidth != 0.0f && lines.back().size.width + size.width > _maxLineWidth))
            lines.emplace_back();
        Line& line = lines.back();
        line.labels.push_back(item);
        line.size = {line.size.width + size.width, std::max(line.size.height, size.height)};
    }
    return lines;
}

float AdvancedLabel::indentOf(const Line& line, float blockWidth) const
{
    if (_horizontalAlignment == TextHAlignment::eLeft)
        return 0.0f;
    // In a block 100 wide, a line of 60 has 40 to spare: centred it starts at 20, right-aligned at
    // 40. The widest line starts at 0 either way.
    const float spare = blockWidth - line.size.width;
    return _horizontalAlignment == TextHAlignment::eCenter ? spare / 2 : spare;
}

} // namespace game
