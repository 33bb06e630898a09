/*
 * Moves one shared skeleton from board to board. The view has to be set before a level is
 * initialised, since that is when the skeleton is hung on it. There is a single node, so a new
 * effect moves and replaces one that still plays.
 */
#include "level/jewels/Manager_Jewels.h"

#include "animations/assets/CacheHelper.h"
#include "core/constants/ZOrders.h"
#include "level/board/GameGrid.h"

#include <utility>

namespace game {

Manager_Jewels::~Manager_Jewels()
{
    clear();
}

void Manager_Jewels::clear()
{
    _activeBonus = E_BONUS_TYPE::eNil;
    // The cached skeleton outlives this board and is added to the next one.
    if (const engine::RefPtr<Spine_ReriravEffects> effects = std::exchange(_effects, nullptr)) {
        effects->boneUnfollowAll();
        effects->removeFromParent();
    }
}

void Manager_Jewels::initForCurrentLevel()
{
    clear();
    _effects = CacheHelper::getInstance()->getJewelAnimations();
    if (!_effects || !_view)
        return;
    // The cache may hand it out while it still hangs on another parent, and a node can have only
    // one.
    _effects->removeFromParent();
    _effects->update(0.0f);
    _effects->setVisible(false);
    _view->addChild(_effects, C_GAME_ZORDER_PARTICLE_ABOVE);
}

void Manager_Jewels::showJewelAnimation(E_SPINE_ANIM_RERIRAV_EFFECTS effect, engine::Vec2 at)
{
    if (!_effects)
        return;
    _effects->setPosition(at);
    _effects->playAnimation(static_cast<int>(effect), _effects->getAnimByType(effect), /*loop=*/false,
                            E_SPINE_CLEANUP::eSpineCleanupNone);
    _effects->setVisible(true);
}

} // namespace game
