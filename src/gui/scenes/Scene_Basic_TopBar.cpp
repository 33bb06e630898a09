// The top bar of lives and currencies.

#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/device/GlobalSettings.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/Lookup.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"
#include "gui/scenes/Scene_Basic.h"
#include "gui/widgets/BadgeIcon.h"
#include "gui/widgets/CurrencyButton.h"
#include "gui/widgets/RefillLiveButton.h"
#include "gui/widgets/Semaphores.h"

#include <algorithm>

namespace game {

using namespace engine;
using enum E_SCENE_ELEMENTS_MASK;

namespace {

constexpr Vec2 kDiscountBadgePlace{0.95f, 0.25f};
constexpr std::uint8_t kHalfOpacity = 125;
constexpr float kDebugIndicatorInset = 1.0f;
constexpr int kDebugIndicatorZOrder = 100000;

// What a tap on a counter asks the exchange for.
constexpr int kGoldWanted = 100;
constexpr int kTokensWanted = 3;

constexpr float kFlightSeconds = 1.0f;
constexpr float kLeastSwerve = 100.0f;
constexpr float kMostSwerve = 200.0f;

// Has a row for each counter that addTopBar makes as a CurrencyButton. Another one needs its own
// row before animateElementValue can find a frame for it.
constexpr LookupRow<E_SCENE_ELEMENTS_MASK> kFlyingIcons[] = {
    {eDiamonds, "currency_diamond_tile.png"},
    {eGold, "currency_gold_tile.png"},
    {eTokens, "currency_token_tile.png"},
};

Sprite* createFlyingIcon(const std::string& frame, Vec2 from, CurrencyButton* counter)
{
    Sprite* icon = Sprite::createWithSpriteFrameName(frame);
    icon->setPosition(from);

    const Vec2 to = counter->getIconPosition();
    // The control point lies 100 to 200 to the right of the midpoint, at random, so that icons
    // started together take different paths. From (100, 200) to (500, 1000) the midpoint is (300,
    // 600) and the bend's x falls between 400 and 500.
    const Vec2 bend = (from + to) / 2 + Vec2(MathUtils::getRandomFloat(kLeastSwerve, kMostSwerve), 0.0f);
    // The icon ends as tall as the counter: a counter 60 high and an icon 120 high give 0.5.
    // Without a picture there is no useful height to divide by, so the scale stays 1.
    const float scale = icon->hasPicture() ? heightOf(counter) / heightOf(icon) : 1.0f;
    Action* flight = Spawn::create(Ease::out(Curve::eExponential, BezierTo::create(kFlightSeconds, {from, bend, to})),
                                   Ease::out(Curve::eExponential, ScaleTo::create(kFlightSeconds, scale)));
    // The counter goes up only when the icon lands. It is held as a bare pointer and has to
    // outlive the flight.
    icon->runAction(
        Sequence::create(flight, CallFunc::create([counter] { counter->increaseValueByOne(); }), RemoveSelf::create()));
    return icon;
}

/// Only the item knows how dim it is while disabled, and it shows that when its state is set.
std::uint8_t findShownOpacity(MenuItem* item)
{
    const std::uint8_t present = item->getOpacity();
    // From transparent, so that an item already showing its dimmed look is not taken for one without a look.
    item->setOpacity(kTransparent);
    // Setting the state to what it already is makes the item apply its look, whose opacity can
    // then be read.
    item->setEnabled(item->isEnabled());
    const std::uint8_t shown = item->getOpacity();
    // The earlier opacity is put back, so that a fade started afterwards begins where the item
    // stood. If the reading is still transparent, the item set no look of its own and counts as
    // opaque.
    item->setOpacity(present);
    return shown == kTransparent ? kOpaque : shown;
}

} // namespace

void Scene_Basic::addTopBar()
{
    const auto onPress = [this](auto handler) { return std::bind_front(handler, this); };

    _livesButton = RefillLiveButton::create(onPress(&Scene_Basic::onButtonPressedRefillLives));
    addSceneElement(_livesButton, E_CORNER::eMiddleTop, eLives);

    _diamondButton = CurrencyButton::create(E_CURRENCY_TYPE::eHard, onPress(&Scene_Basic::onButtonPressedHardCurrency));
    _diamondButton->addBadge(BadgeIcon::create(E_BADGE_TYPE::eDiscounts), kDiscountBadgePlace);
    addSceneElement(_diamondButton, E_CORNER::eTopLeft, eDiamonds);

    _goldButton = CurrencyButton::create(E_CURRENCY_TYPE::eSoft, onPress(&Scene_Basic::onButtonPressedSoftCurrency));
    addSceneElement(_goldButton, E_CORNER::eTopRight, eGold);

    _tokenButton = CurrencyButton::create(E_CURRENCY_TYPE::eRare, onPress(&Scene_Basic::onButtonPressedRareCurrency));
    // Tokens share the top middle with the lives, so a mask with both bits shows the two in one
    // place.
    addSceneElement(_tokenButton, E_CORNER::eMiddleTop, eTokens);
}

void Scene_Basic::addSceneElement(MenuItem* item, E_CORNER corner, E_SCENE_ELEMENTS_MASK bit)
{
    item->setScale(_guiScale);
    GlobalMethods::positionNodeToCornerScreen(item, corner, C_GUI_DEFAULT_IN_OFFSET);
    _topMenu->addChild(item);
    // switchElements and isSceneElement go by this list; an item that is only in _topMenu counts
    // as a non-scene element.
    _sceneElements.push_back({item, bit});
}

void Scene_Basic::addDebugIndicators()
{
    const auto add = [this](Node* indicator, E_CORNER corner) {
        GlobalMethods::positionNodeToCornerScreen(indicator, corner, kDebugIndicatorInset);
        addChild(indicator, kDebugIndicatorZOrder);
    };
    add(NetworkSemaphore::create(), E_CORNER::eBottomRight);
    add(LevelSemaphore::create(), E_CORNER::eBottomLeft);
}

MenuItem* Scene_Basic::getSceneElement(E_SCENE_ELEMENTS_MASK element) const
{
    // Compares for equality, so the argument has to be a single element's bit; a combination of
    // gold and tokens finds nothing and gives null.
    const auto found = std::ranges::find(_sceneElements, element, &SceneElement::bit);
    return found != _sceneElements.end() ? found->item : nullptr;
}

bool Scene_Basic::isSceneElement(const Node* node) const
{
    return std::ranges::any_of(_sceneElements, [node](const SceneElement& element) { return element.item == node; });
}

std::vector<MenuItem*> Scene_Basic::getTopMenuItems() const
{
    std::vector<MenuItem*> items;
    for (Node* child : _topMenu->getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child))
            items.push_back(item);
    }
    return items;
}

void Scene_Basic::switchElementMask(E_SCENE_ELEMENTS_MASK mask, bool animated)
{
    switchElements(_elementMask, mask, animated);
    _elementMask = mask;
}

void Scene_Basic::switchElements(E_SCENE_ELEMENTS_MASK from, E_SCENE_ELEMENTS_MASK to, bool animated)
{
    for (const auto& [item, bit] : _sceneElements)
        switchElementMaskOne(item, hasElement(from, bit), hasElement(to, bit), animated);
}

void Scene_Basic::switchElementMaskOne(MenuItem* item, bool was, bool shall, bool animated)
{
    // An animated switch leaves unchanged items alone. Without animation the state is applied even
    // if the bit did not change.
    if (animated && was == shall)
        return;
    if (!shall) {
        NodeAnimator::nodeFadeOut(item, nullptr, animated);
    } else if (animated) {
        item->setVisible(true);
        // Fades to the look that fits the item's state, so a disabled item ends dimmed rather than
        // fully opaque.
        NodeAnimator::nodeFadeTo(item, findShownOpacity(item), nullptr, /*animated=*/true);
    } else {
        NodeAnimator::nodeFadeIn(item, nullptr, /*animated=*/false);
        // Setting the same state again brings back the dimmed look of a disabled item after the
        // fade-in.
        item->setEnabled(item->isEnabled());
    }
}

// The half flag matters only when disabling: the items then stay visible at an opacity of 125
// instead of fading out.
void Scene_Basic::enableNonSceneElements(bool enable, bool half)
{
    for (MenuItem* item : getTopMenuItems()) {
        if (isSceneElement(item))
            continue;
        item->setEnabled(enable);
        if (enable)
            NodeAnimator::nodeFadeIn(item, nullptr, /*animated=*/true);
        else if (half)
            NodeAnimator::nodeFadeTo(item, kHalfOpacity, nullptr, /*animated=*/true);
        else
            NodeAnimator::nodeFadeOut(item, nullptr, /*animated=*/true);
    }
}

void Scene_Basic::fakeElementValue(E_SCENE_ELEMENTS_MASK element, int value)
{
    if (auto* counter = dynamic_cast<CurrencyButton*>(getSceneElement(element))) {
        // The counter stops following the real amounts first, so that they do not replace the
        // given value. This method does not turn the following on again.
        counter->setFollowsAmounts(false);
        counter->setValue(value);
    }
}

// The icons start together from the same point, and a count of zero or less makes none. After
// fakeElementValue with 40, five landings call increaseValueByOne five times, which brings the
// counter to 45.
void Scene_Basic::animateElementValue(Vec2 from, E_SCENE_ELEMENTS_MASK element, int count)
{
    auto* counter = dynamic_cast<CurrencyButton*>(getSceneElement(element));
    if (!counter)
        return;
    const std::string frame(lookUp(kFlyingIcons, element));
    for (int i = 0; i < count; ++i)
        addChild(createFlyingIcon(frame, from, counter), C_GAME_ZORDER_POPUP + 1);
}

void Scene_Basic::onButtonPressedHardCurrency(Ref*)
{
    // Of the three currencies only this one depends on the store switch; when that is off, the tap
    // makes no sound either.
    if (!GlobalSettings::getInstance()->storeFeature)
        return;
    GlobalMethods::soundButton();
    showShop(_shopOrigin, E_CURRENCY_TYPE::eHard, /*amount=*/0);
}

void Scene_Basic::onButtonPressedSoftCurrency(Ref*)
{
    GlobalMethods::soundButton();
    showShop(_shopOrigin, E_CURRENCY_TYPE::eSoft, kGoldWanted);
}

void Scene_Basic::onButtonPressedRareCurrency(Ref*)
{
    GlobalMethods::soundButton();
    showShop(_shopOrigin, E_CURRENCY_TYPE::eRare, kTokensWanted);
}

void Scene_Basic::onButtonPressedRefillLives(Ref*)
{
    GlobalMethods::soundButton();
    showRefillLivesWithType(E_REFILL_TYPE::eFromLivesCounter);
}

} // namespace game
