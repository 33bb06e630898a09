#include "level/hud/GameProgressMask.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr int kWedgeCount = 6;
constexpr const char* kWedgeFrame = "gui_scorecounter_mask.png";
/// The point of a wedge that it turns about: the centre of the dial.
constexpr Vec2 kWedgePivot{0.9f, 1.0f};
/// The first wedge's turn at an empty bar.
constexpr float kStartRotation = 45.0f;
/// The whole bar, from 0 to 100 percent.
constexpr float kSweepDegrees = -225.0f;
constexpr float kWedgeDegrees = -80.0f;
/// A full wedge stays this far behind the next one, so that no seam shows.
constexpr float kFullWedgeOverlap = 10.0f;
constexpr float kFullPercentage = 100.0f;

} // namespace

GameProgressMask* GameProgressMask::createMask()
{
    return makeWith<GameProgressMask>(&GameProgressMask::initMask);
}

bool GameProgressMask::initMask()
{
    for (int i = 0; i < kWedgeCount; ++i) {
        Sprite* wedge = Sprite::createWithSpriteFrameName(kWedgeFrame);
        if (!wedge)
            return false;
        wedge->setVisible(false);
        const Size size = wedge->getContentSize();
        wedge->setPosition({size.width, size.height});
        wedge->setAnchorPoint(kWedgePivot);
        addChild(wedge);
        _wedges.emplace_back(wedge);
    }
    Sprite* first = _wedges.front();
    first->setVisible(true);
    first->setRotation(kStartRotation);
    setAnchorPoint(kAnchorCenter);
    setContentSize(first->getContentSize() * 2.0f);
    return true;
}

void GameProgressMask::setPercentage(float percentage)
{
    const float shown = std::min(percentage, kFullPercentage);
    const float angle = shown > 0.0f ? kSweepDegrees * shown / kFullPercentage : 0.0f;
    const int current = static_cast<int>(angle / kWedgeDegrees);
    for (int i = 0; i < kWedgeCount; ++i) {
        Sprite* wedge = _wedges[static_cast<std::size_t>(i)];
        wedge->setVisible(i <= current);
        if (i < current)
            wedge->setRotation(static_cast<float>(i + 1) * kWedgeDegrees + kStartRotation + kFullWedgeOverlap);
        else if (i == current)
            wedge->setRotation(angle + kStartRotation);
    }
}

void GameProgressMask::setBlendFunc(const BlendFunc& blend)
{
    for (Sprite* wedge : _wedges)
        wedge->setBlendFunc(blend);
}

const BlendFunc& GameProgressMask::getBlendFunc() const
{
    return _wedges.front()->getBlendFunc();
}

} // namespace game
