/*
 * Adds a row of reward pictures and a countdown to a shop entry. The rewards are read from the
 * configuration during initGUI(), so the row already has its size when autoSize() measures it.
 * update() renews the time left when the ticker fires, and marks the offer as expired.
 */
#include "gui/buttons/shop/UB_ShopBasket.h"

#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/NodeLayout.h"
#include "rules/LogicManager.h"
#include "rules/offers/Logic_SpecialOffers.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTimerFontSize = 14.0f;
// Starting value for the search for the lowest child, and so also the upper limit of a row's
// height.
constexpr float kLargestRewardHeight = 1000.0f;

// Fractions of the button's height.
constexpr float kRewardsShare = 0.35f;
constexpr float kTimerHeight = 0.12f;

Sprite* createRewardSprite(const S_MAGIC_BOX_REWARD& reward)
{
    const std::string name = EnumTranslators::E_MAGIC_BOX_REWARD_Sprite(reward.type, reward.itemId);
    if (reward.type != E_MAGIC_BOX_REWARD::eJewel)
        return Sprite::createWithSpriteFrameName(name);
    // Every jewel has a sheet of its own.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
    return Sprite::createWithSpriteFrameName(name + ".png");
}

/// Sets the children side by side, all as high as the lowest, and sizes `row` to them.
void lineUpChildren(Node& row)
{
    Size size(0.0f, kLargestRewardHeight);
    for (const Node* child : row.getChildren())
        size.height = std::min(size.height, heightOf(child));
    for (Node* child : row.getChildren()) {
        // With children of 40 by 40 and 60 by 50, the second is scaled by 0.8 to a width of 48,
        // and the row becomes 88 by 40.
        child->setScale(size.height / heightOf(child));
        placeAt(child, kAnchorBottomLeft, {size.width, 0.0f});
        size.width += widthOf(child) * child->getScale();
    }
    // Without children the height would still be the starting value of 1000, so an empty row gets
    // no size.
    row.setContentSize(row.getChildren().empty() ? Size() : size);
}

} // namespace

void UB_ShopBasket::initGUI()
{
    UB_Shop::initGUI();
    addRewards();
    timerLabel = addCenteredLabel(kTimerFontSize, kAboveContentZOrder);
    // Writes to timerLabel, so it has to come after the label's creation.
    update(0.0f);
}

void UB_ShopBasket::addRewards()
{
    rewardsNode = Node::create();
    rewardsNode->setCascadeOpacityEnabled(true);
    addChild(rewardsNode, kContentZOrder);
    for (const S_MAGIC_BOX_REWARD& reward : Data_GameConfig::getInstance()->getBasket(_offer).rewards) {
        // A picture without height is left out, because lineUpChildren() divides by the height.
        if (Sprite* sprite = createRewardSprite(reward); heightOf(sprite) > 0.0f)
            rewardsNode->addChild(sprite);
    }
    lineUpChildren(*rewardsNode);
}

void UB_ShopBasket::autoSize(const Size& innerMargin)
{
    UniversalButton::autoSize(innerMargin);
    sizeAroundDetails(widthOf(rewardsNode), heightOf(rewardsNode));
}

void UB_ShopBasket::updateUI()
{
    UB_Shop::updateUI();
    placeAt(rewardsNode, kAnchorBottom, {width() / 2, margin.height});
    const float room = kRewardsShare * height();
    // Only ever shrinks the row: in a button 100 high the room is 35, so a row of 50 is scaled by
    // 0.7 and one of 30 keeps its size.
    rewardsNode->setScale(heightOf(rewardsNode) > room ? room / heightOf(rewardsNode) : 1.0f);
    // The picture is anchored at its left edge, so half its width leads to its middle;
    // UB_Shop::updateUI() must have placed it first.
    timerLabel->setPosition(itemSprite->getPositionX() + widthOf(itemSprite) / 2, kTimerHeight * height());
}

void UB_ShopBasket::update(float deltaSeconds)
{
    if (!_ticker.tick(deltaSeconds))
        return;
    const std::time_t secondsLeft = LogicManager::getInstance()->specialOffers->getOffersTimer(_offer);
    if (secondsLeft < 1)
        offerExpired = true;
    timerLabel->setString(GlobalMethods::convertTimeToDisplayString(secondsLeft));
}

} // namespace game
