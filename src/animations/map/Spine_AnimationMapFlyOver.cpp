#include "animations/map/Spine_AnimationMapFlyOver.h"

#include "animations/map/IMapViewport.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Random.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

/// The share of the screen's height that flights keep clear of, at the top and at the bottom.
constexpr float kEdgeShare = 0.15f;

struct Route {
    Vec2 start;
    Vec2 end;
};

bool flipCoin()
{
    return Random::intBetween(0, 1) == 1;
}

/// From beyond one side to beyond the other, between the lowest and the highest third of the band.
Route drawRoute(const Rect& screen, float figureWidth, bool mayFlyLeft)
{
    const float bottom = screen.minY() + kEdgeShare * screen.size.height;
    const float top = screen.maxY() - kEdgeShare * screen.size.height;
    const float third = (top - bottom) / 3.0f;

    const bool descends = flipCoin();
    const float low = bottom + third * Random::unit();
    const float high = top - third + third * Random::unit();

    Route route{{-figureWidth, low}, {screen.maxX() + figureWidth, high}};
    if (descends)
        std::swap(route.start.y, route.end.y);
    if (mayFlyLeft && flipCoin())
        std::swap(route.start.x, route.end.x);
    return route;
}

} // namespace

Spine_AnimationMapFlyOver::Spine_AnimationMapFlyOver(const SkeletonDefinition& definition, CullingBox box)
    : Spine_AnimationMap(definition, box)
{
    disableCulling();
}

void Spine_AnimationMapFlyOver::spawnAndPlayAnimation()
{
    if (!getMapScene())
        return;

    const S_MAP_PART_ANIMATION& record = getRecord();
    setVisible(true);

    // The route is that of the middle of the figure's box.
    const Rect box = getBoundingBox();
    const Vec2 offset = getPosition() - box.center();
    const Route route = drawRoute(getMapScene()->getScrollLayerVisibleRect(), box.size.width, record.rotateAnimation);
    setPosition(route.start + offset);
    if (record.rotateAnimation)
        setRotation(-toDegrees((route.end - route.start).angle()));

    const float seconds = Random::realBetween(record.minAnimationDuration, record.maxAnimationDuration);
    playMapAnimation(/*loop=*/true);
    runAction(
        Sequence::create(MoveTo::create(seconds, route.end + offset), CallFunc::create([this] { finishPlay(); })));
}

} // namespace game
