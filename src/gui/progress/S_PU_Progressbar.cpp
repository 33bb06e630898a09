/*
 * Shows either the elapsed share of a jewel's upgrade or the collectibles gathered for its next
 * level, with pictures and layout taken from a table keyed by the bar's kind. Callers and jewel
 * events go through updateWithJewel, which sets the maximum and passes a value to setFill,
 * directly or step by step through a tween. These paths share the shown value, the maximum and the
 * tweening flag: while a tween runs, new fill values are held back, and autoAnimFinished catches
 * up. Some parts are null depending on the kind, so the update code checks for them.
 */
#include "gui/progress/S_PU_Progressbar.h"

#include "core/constants/GuiConstants.h"
#include "core/events/EventPayloads.h"
#include "core/events/Notification.h"
#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/Lookup.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "gui/text/AniNodes.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

/// How one kind of bar looks. The insets are shares of the pictures' widths.
struct BarLook {
    E_SPU_PROGRESS_TYPE key;
    const char* background;
    const char* fill;
    bool fromSheet;
    /// Between the ends of the empty bar and of its fill.
    float pad;
    float insetLeft;
    float insetRight;
    float captionFontSize;
};

// clang-format off
constexpr BarLook kLooks[] = {
    // kind                                background                    fill                             sheet  pad   left   right  caption
    {E_SPU_PROGRESS_TYPE::eTimeWithCaption, "upgrading_bar_empty.png",    "upgrading_bar_fill.png",        true,  8.5f, 0.5f,  0.5f,  10.0f},
    {E_SPU_PROGRESS_TYPE::eNecklace,        "upgrade_bar_necklace.png",   "upgrade_bar_necklace_full.png", true,  0.0f, 0.5f,  0.5f,  10.0f},
    {E_SPU_PROGRESS_TYPE::eSmallTime,       "loadingBackground.png",      "loadingInfill.png",             false, 0.0f, 0.5f,  0.5f,  10.0f},
    {E_SPU_PROGRESS_TYPE::eCollect,         "progress_bar_empty.png",     "progress_bar_fill.png",         true,  10.0f, 0.25f, 0.75f, 7.0f},
    {E_SPU_PROGRESS_TYPE::eCollectStill,    "progress_bar_empty.png",     "progress_bar_fill.png",         true,  10.0f, 0.25f, 0.75f, 7.0f},
};
// clang-format on

constexpr const char* kUpgradingCaption = "Jewels.ID_TXT_JWL_UPGRADING";
constexpr const char* kFreeUpgradeText = "Jewels.ID_TXT_BAR_FREE_UPGRADE";
constexpr const char* kCollectPattern = "%d / %d";

constexpr float kValueFontSize = 12.0f;
constexpr float kNecklaceValueFontSize = 7.0f;
constexpr float kFreeUpgradeFontSize = 8.0f;

// The collect kinds: the instruction and the icon at the left, the count left of the middle, the free text right.
constexpr float kCollectCaptionWidthShare = 0.6f;
constexpr float kCollectCaptionHeightShare = 0.6f;
constexpr float kCollectValueWidthShare = 0.4f;
constexpr float kFreeUpgradeFromRight = 31.0f;
constexpr float kCollectIconScale = 0.625f;

constexpr int kFillTweenTag = 1;
constexpr float kFillTweenSeconds = 0.75f;
constexpr const char* kFillTweenKey = "";

/// A bar whose full value is not above 0 (two levels that need the same, or rows that are missing) shows full.
float shareOf(float value, float maximum)
{
    return maximum > 0.0f ? value / maximum : 1.0f;
}

/// The left and right insets of a picture's nine slices, from shares of its width.
void setSideInsets(Scale9Sprite& picture, float left, float right)
{
    // With shares of 0.5 and a width of 40 both insets are 19; with 0.25 and 0.75 they are 9 and
    // 29. Either way they add up to 38, two less than the width, which leaves a thin strip to
    // stretch.
    const float width = picture.getOriginalSize().width;
    picture.setInsetLeft(width * left - 1);
    picture.setInsetRight(width * right - 1);
}

} // namespace

S_PU_Progressbar* S_PU_Progressbar::create(E_SPU_PROGRESS_TYPE kind, const Size& size)
{
    return makeWith<S_PU_Progressbar>(&S_PU_Progressbar::init, kind, size);
}

S_PU_Progressbar::S_PU_Progressbar()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

bool S_PU_Progressbar::init(E_SPU_PROGRESS_TYPE kind, const Size& size)
{
    setContentSize(size);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Stored before initGUI, because the building code reads the kind from this field. The content
    // size must be set by then too, since initProgressBars reads it back.
    _kind = kind;
    initGUI(kind);
    return true;
}

bool S_PU_Progressbar::isCollectKind() const
{
    return _kind == E_SPU_PROGRESS_TYPE::eCollect || _kind == E_SPU_PROGRESS_TYPE::eCollectStill;
}

// Building.

void S_PU_Progressbar::initGUI(E_SPU_PROGRESS_TYPE kind)
{
    const BarLook* look = findRow(kLooks, kind);
    // A kind without a row, such as eNil, gets no children, so its labels and fill stay null.
    if (!look)
        return;
    initProgressBars(look->background, look->fill, look->fromSheet, look->pad, look->insetLeft, look->insetRight,
                     look->captionFontSize);

    if (kind == E_SPU_PROGRESS_TYPE::eTimeWithCaption)
        _caption->setString(GameText::getTranslation(kUpgradingCaption), /*animated=*/false);
    if (isCollectKind())
        addCollectParts();
}

void S_PU_Progressbar::initProgressBars(const std::string& background, const std::string& fill, bool fromSheet,
                                        float pad, float insetLeft, float insetRight, float captionFontSize)
{
    _background = GameText::getScale9Sprite(background, fromSheet);
    Scale9Sprite* fillPicture = GameText::getScale9Sprite(fill, fromSheet);
    setSideInsets(*_background, insetLeft, insetRight);
    setSideInsets(*fillPicture, insetLeft, insetRight);

    // Each zero dimension is replaced on its own, by the larger of the two pictures, so a caller
    // may give the width and leave the height to them.
    Size bar = getContentSize();
    if (bar.width == 0.0f)
        bar.width = std::max(_background->getContentSize().width, fillPicture->getContentSize().width);
    if (bar.height == 0.0f)
        bar.height = std::max(_background->getContentSize().height, fillPicture->getContentSize().height);
    const Vec2 middle = bar.center();

    _background->setContentSize(bar);
    _background->setPosition(middle);
    addChild(_background);

    // The pad shortens the fill at both ends: a bar 120 wide with a pad of 8.5 gets a fill of 103.
    addFill(*fillPicture, {std::round(bar.width) - 2 * pad, std::round(bar.height)});
    if (_fill) {
        _fill->setPosition(middle);
        addChild(_fill);
    }

    // The node ends up taller than the bar by the caption's height, while the fill and the value
    // stay centred on the bar itself. The necklace kind has no caption and keeps the bar's size.
    Size size = bar;
    if (_kind == E_SPU_PROGRESS_TYPE::eNecklace) {
        _valueLabel = GameText::getLabelWithFont("", kNecklaceValueFontSize);
    } else {
        _valueLabel = GameText::getLabelWithFont("", kValueFontSize);
        _caption = AniNodes_Label::create(GameText::getLabelWithFont("", captionFontSize),
                                          GameText::getLabelWithFont("", captionFontSize));
        _caption->setAnimationType(E_LABEL_ANIMATED_TYPE::eFadeOutThenIn);
        // Above the bar: it grows upwards from its lowest line.
        _caption->setAnchorPoint(kAnchorBottom);
        _caption->setPosition({bar.width / 2, bar.height + C_NEW_UI_GLOW_OFFSET});
        addChild(_caption);
        size.height += captionHeight();
    }
    _valueLabel->setAlignment(TextHAlignment::eCenter);
    _valueLabel->setPosition(middle);
    addChild(_valueLabel);
    setContentSize(size);
}

// The fill is one picture, made once from the nine slices, which the progress timer shows part of.
void S_PU_Progressbar::addFill(Scale9Sprite& picture, const Size& size)
{
    RenderTexture* canvas = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Without a canvas _fill stays null; the value and the texts still work, and setFill and
    // setOpacity skip the picture.
    if (!canvas) {
        log("A jewel bar of %.0f x %.0f points has no room for its fill", size.width, size.height);
        return;
    }
    canvas->getTexture()->setFilter(Texture::Filter::eLinear);
    picture.setContentSize(size);
    picture.setPosition(size.center());
    picture.setBlendFunc(kBlendAdditive);
    canvas->beginWithClear();
    canvas->drawNode(picture);
    canvas->end();

    _fill = ProgressTimer::create(canvas->getSprite());
    _fill->setMidpoint({0.0f, 0.5f});
    _fill->setBarChangeRate({1.0f, 0.0f});
    _fill->setPercentage(0.0f);
}

void S_PU_Progressbar::addCollectParts()
{
    const Size size = getContentSize();
    // The content size already includes the caption line, so half of that line is taken off again:
    // a bar of 30 with a line of 10 gives 40, and 20 - 5 = 15 is the middle of the bar itself.
    const float barMiddle = size.height / 2 - captionHeight() / 2;

    const float captionWidth = kCollectCaptionWidthShare * size.width;
    _caption->setAnchorPoint(kAnchorBottomLeft);
    for (Node* node : _caption->getChildren()) {
        auto* line = static_cast<Label*>(node);
        line->setAnchorPoint(kAnchorBottomLeft);
        line->setAlignment(TextHAlignment::eLeft);
        line->setMaxLineWidth(captionWidth);
    }
    _caption->setPosition({C_GUI_DEFAULT_IN_OFFSET + 1, kCollectCaptionHeightShare * size.height});

    _valueLabel->setPositionX(kCollectValueWidthShare * size.width);

    Label* freeUpgrade = GameText::getLabelWithFontTranslated(kFreeUpgradeText, kFreeUpgradeFontSize);
    freeUpgrade->setAlignment(TextHAlignment::eCenter);
    freeUpgrade->setPosition({size.width - kFreeUpgradeFromRight, barMiddle + C_NEW_UI_GLOW_OFFSET / 2});
    addChild(freeUpgrade);

    _icon = AniNodes_Sprite::create(Sprite::create(), Sprite::create());
    _icon->setAnchorPoint(kAnchorLeft);
    _icon->setPosition({C_GUI_DEFAULT_IN_OFFSET, barMiddle});
    _icon->setScale(kCollectIconScale);
    addChild(_icon);
}

// A collect bar's caption is still empty while the bar is built. The bar keeps room for one line of it, and its icon
// and free-upgrade text stand in the middle of the bar below that line.
float S_PU_Progressbar::captionHeight() const
{
    // Needs a caption, so it must not be called for the necklace kind.
    const float height = _caption->getContentSize().height;
    if (!isCollectKind())
        return height;
    const auto* line = static_cast<const Label*>(_caption->getChildren().front().get());
    return std::max(height, line->getLineHeight());
}

// What it shows.

void S_PU_Progressbar::updateWithJewel(Data_UserStateJewel* jewel, bool animated, bool fromZero)
{
    if (jewel != _jewel) {
        // The last jewel's tween would go on writing its values into this one's bar.
        stopFillTween();
        _refreshPending = false;
    }
    // A bare pointer that later events and the end of a tween read again, so the jewel has to stay
    // alive until another one, or null, is passed in.
    _jewel = jewel;
    if (fromZero)
        setFill(0.0f);
    if (!jewel)
        return;

    if (isCollectKind()) {
        updateForCollect(jewel->getJewelCollectedStuff(), animated, /*easeInOut=*/true, /*keepShownValue=*/fromZero);
        return;
    }

    const float elapsed = jewel->getUpgradePercentage();
    _maximum = 1.0f;
    // A finished upgrade empties the bar instead of leaving it full, and ends a tween that would
    // go on filling it.
    if (jewel->getJewelUpgradeState() == E_JEWEL_UPGRADE_STATE::eDone || elapsed >= 1.0f) {
        stopFillTween();
        setFill(0.0f);
    } else if (animated && !_tweening) {
        // Starts from the shown value, so that the fill moves on without a jump. While a tween is
        // running neither this nor the plain setFill below happens, and only the time text is
        // refreshed.
        tweenTo(Ease::inOut(Curve::eCubic, ActionTween::create(kFillTweenSeconds, kFillTweenKey, _shownValue, elapsed)),
                elapsed);
    } else if (!_tweening) {
        setFill(elapsed);
    }
    if (_valueLabel)
        _valueLabel->setString(jewel->getJewelUpdateTime());
}

void S_PU_Progressbar::updateForCollect(int collected, bool animated, bool easeInOut, bool keepShownValue)
{
    // A maxed jewel returns before anything is changed, and so before the code below asks for the
    // values of level + 1.
    if (!_jewel || _jewel->isJewelMaxed())
        return;

    const int level = _jewel->getJewelLevel();
    const int from = _jewel->getJewelLevelValues(level).grindToUpgrade;
    const int to = _jewel->getJewelLevelValues(level + 1).grindToUpgrade;
    const float oldShown = _shownValue;
    const float oldMaximum = _maximum;
    // The bar counts from the current level's requirement, not from 0: with 20 for this level and
    // 50 for the next the maximum is 30, and 35 collected gives a value of 15. Anything above the
    // maximum is cut to a full bar.
    _maximum = static_cast<float>(to - from);

    if (_caption)
        _caption->setString(_jewel->getJewelUpgradeActionDescription(), animated);
    const float value = std::min(_maximum, static_cast<float>(collected - from));
    if (_icon)
        _icon->setSpriteFrameName(_jewel->getJewelIcon(), /*animated=*/true);
    if (_tweening)
        return;

    if (!animated) {
        setFill(value);
        return;
    }
    // keepShownValue skips the rescaling. With it, a bar just emptied whose old maximum was 0
    // would start from full, by the rule in shareOf.
    float start = oldShown;
    if (!keepShownValue) {
        // Keeps the filled share when the maximum changes: 15 of 30 becomes 20 of 40, so the tween
        // starts where the picture stands now.
        start = shareOf(oldShown, oldMaximum) * _maximum;
        _shownValue = start;
    }
    ActionInterval* tween = ActionTween::create(kFillTweenSeconds, kFillTweenKey, start, value);
    tweenTo(easeInOut ? Ease::inOut(Curve::eSine, tween) : Ease::out(Curve::eSine, tween), value);
}

void S_PU_Progressbar::setFill(float value)
{
    // _maximum must already be set, because the share and the count text both use it. The casts
    // below drop fractions, so a tween passing 7.9 of 30 shows 7 / 30.
    _shownValue = value;
    if (_fill)
        _fill->setPercentage(shareOf(value, _maximum) * ProgressTimer::kFull);
    if (isCollectKind() && _valueLabel)
        _valueLabel->setString(format(kCollectPattern, static_cast<int>(value), static_cast<int>(_maximum)));
}

void S_PU_Progressbar::tweenTo(ActionInterval* easedTween, float to)
{
    stopActionByTag(kFillTweenTag);
    // The zero-length second tween writes the exact target after the eased one, and only then does
    // the callback clear the flag.
    Action* sequence = Sequence::create(easedTween, ActionTween::create(0.0f, kFillTweenKey, to, to),
                                        CallFunc::create([this] { autoAnimFinished(); }));
    // The tag sits on the whole sequence, so stopping it also drops the callback.
    sequence->setTag(kFillTweenTag);
    runAction(sequence);
    _tweening = true;
}

void S_PU_Progressbar::stopFillTween()
{
    stopActionByTag(kFillTweenTag);
    // A stopped tween never reaches its end, which would have cleared the flag.
    _tweening = false;
}

void S_PU_Progressbar::updateTweenAction(float value, const std::string&)
{
    setFill(value);
}

void S_PU_Progressbar::autoAnimFinished()
{
    // Cleared first, because updateWithJewel would otherwise hold the fill back again.
    _tweening = false;
    if (_refreshPending && _jewel && isVisible())
        updateWithJewel(_jewel, /*animated=*/true, /*fromZero=*/false);
    // Cleared even when the bar is hidden or has no jewel, so a refresh skipped here is not made
    // up later.
    _refreshPending = false;
}

Vec2 S_PU_Progressbar::getJewelIconPosition(bool inParent) const
{
    if (!isCollectKind() || !_icon)
        return {};
    const Vec2 centre = GlobalMethods::positionGetNodeCenter(_icon);
    if (!inParent)
        return centre;
    const Size size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    // The anchor's share of the size leads from the position to the lower left corner: at (100,
    // 50) with a size of 80 x 40 and a centred anchor that is (60, 30), and an icon centre of (10,
    // 15) gives (70, 45).
    return getPosition() - Vec2(size.width * anchor.x, size.height * anchor.y) + centre;
}

void S_PU_Progressbar::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    if (_fill)
        _fill->setOpacity(opacity);
}

// Events.

bool S_PU_Progressbar::followsEventsOf(int jewelId) const
{
    // A hidden bar ignores events, so it can be out of date when shown again, until the next event
    // or update.
    return _jewel && isVisible() && _jewel->getJewelCFG().id == jewelId && _kind != E_SPU_PROGRESS_TYPE::eCollectStill;
}

void S_PU_Progressbar::onJewelProgressTimeChanged(Notification* event)
{
    WREN_ASSERT(event);
    if (!followsEventsOf(Notification_onJewelProgressTimeChanged::read(event)))
        return;
    // The call below still refreshes the texts during a tween but holds the fill back; the flag
    // makes autoAnimFinished repeat the update for it.
    if (_tweening)
        _refreshPending = true;
    updateWithJewel(_jewel, /*animated=*/true, /*fromZero=*/false);
}

void S_PU_Progressbar::onJewelStateChanged(Notification* event)
{
    WREN_ASSERT(event);
    const JewelStateChange change = Notification_onJewelStateChanged::read(event);
    if (!followsEventsOf(change.jewelId))
        return;
    // Lets through changes that leave eUpgrading or arrive at eDone. A change into eUpgrading from
    // another state is ignored.
    if (change.oldState != E_JEWEL_UPGRADE_STATE::eUpgrading && change.newState != E_JEWEL_UPGRADE_STATE::eDone)
        return;
    if (_tweening)
        _refreshPending = true;
    updateWithJewel(_jewel, /*animated=*/false, /*fromZero=*/false);
}

} // namespace game
