#include "gui/progress/Powerbar.h"

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1.0f;

} // namespace

Powerbar* Powerbar::create(const std::string& emptyFormat, const std::string& filledFormat, int cellCount,
                           const Size& spacing)
{
    return make<Powerbar>(emptyFormat, filledFormat, cellCount, spacing);
}

bool Powerbar::init(const std::string& emptyFormat, const std::string& filledFormat, int cellCount, const Size& spacing)
{
    Size size;
    for (int number = 1; number <= cellCount; ++number) {
        Sprite* empty = Sprite::createWithSpriteFrameName(format(emptyFormat.c_str(), number));
        Sprite* filled = Sprite::createWithSpriteFrameName(format(filledFormat.c_str(), number));
        const Size cell = Size(std::max(widthOf(empty), widthOf(filled)), tallestOf(empty, filled)) + spacing;
        for (Sprite* picture : {empty, filled}) {
            picture->setPosition(Vec2(size.width, 0.0f) + cell.center());
            addChild(picture);
        }
        filled->setVisible(false);
        filled->setOpacity(kTransparent);
        filled->setTag(number);
        _fillings.emplace_back(filled);
        size = {size.width + cell.width, std::max(size.height, cell.height)};
    }
    setContentSize(size);
    return true;
}

void Powerbar::setPowerbarValue(int value, bool animated)
{
    value = std::min(value, static_cast<int>(_fillings.size()));
    if (std::exchange(_value, value) == value)
        return;
    for (Node* filling : _fillings)
        NodeAnimator::nodeFade(filling, filling->getTag() <= value, animated, kFadeSeconds);
}

} // namespace game
