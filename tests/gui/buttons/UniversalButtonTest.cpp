/*
 * Checks the button templates that the game's menus are built from: reaction to touches, sizes,
 * placing of parts, and the states of check boxes, toggles, round buttons and world entries. The
 * fixture's helpers create a button, fill it and size it, in that order, because the size follows
 * from the content. They do not put it on stage; a test that taps a button or wants it in the
 * picture lays it first. The last test gathers the templates in one picture.
 */
#include "core/constants/AssetNames.h"
#include "core/text/GameText.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/WidgetTest.h"
#include "gui/buttons/MenuItemLabelIconOpacity.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Icon.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/buttons/UB_ValueValue_Icon.h"
#include "gui/buttons/UB_WorldTransfer.h"

namespace game {
namespace {

using namespace engine;

constexpr Size kMargin = UniversalButton::kDefaultMargin;
constexpr auto kDimmed = DimmingMenuItem::kDimmedOpacity;

class UniversalButtonTest : public support::WidgetTest {
protected:
    /// A button with something in every place that its template has.
    template <class Button>
    Button* filled(const MenuCallback& callback = {})
    {
        // The requires checks below ask which parts this template has. Since Button is a template
        // parameter, a branch for a missing part is dropped and need not compile, so one helper
        // serves all the templates.
        Button* button = UniversalButton::create<Button*>(15, callback);
        if constexpr (requires { button->valueLabel; })
            button->setValue("Various.ID_TXT_FREE", /*translate=*/true);
        if constexpr (requires { button->leftLabel; })
            button->setValueLeft("+5", /*translate=*/false);
        if constexpr (requires { button->leftSecondLabel; }) {
            button->setValueLeftSecond("moves", /*translate=*/false);
            button->setIconRight("gui_watch_ad_symbol.png");
        }
        if constexpr (requires { button->rightLabel; })
            button->setValueRight("120", /*translate=*/false);
        // An empty name hides an icon. A left icon that the template starts with hidden is
        // therefore kept hidden.
        if constexpr (requires { button->leftIcon; })
            button->setIcons(button->leftIcon->isVisible() ? "energy_currency.png" : "", "diamod.png");
        // Asks for the call and not just the name, so a setIcon that does not take a string is
        // passed over.
        if constexpr (requires { button->setIcon(""); })
            button->setIcon("gold_currency.png");
        if constexpr (requires { button->boxSprite; })
            button->setCheckGraphics("socialCheckBack.png", "socialCheckFront.png");
        button->autoSize(kMargin);
        return button;
    }

    static UB_Circle* round(E_CIRCLE_BUTTON_STYLE style, E_CIRCLE_ICON_TYPE icon)
    {
        auto* button = UniversalButton::create<UB_Circle*>(0, {});
        button->setStyle(style);
        button->setIcon(icon);
        // Given to every style, including those that do not show it, so that a test can tell the
        // styles apart.
        button->setExtra(UB_Circle::getDefaultNodeEnergy(1));
        button->autoSize(kMargin);
        return button;
    }

    static UB_WorldTransfer* entryOf(E_LEVEL_WORLD_TYPE world)
    {
        auto* button = UniversalButton::create<UB_WorldTransfer*>(12, {});
        button->updateWithWorldType(world);
        button->autoSize(kMargin);
        return button;
    }

    // Compares each visible child with the button's bounds and with the children before it, which
    // covers every pair once. The background is left out, as it lies behind all the others.
    static void expectContentInsideAndApart(const UniversalButton* button)
    {
        // Dereferencing gives the type of the actual button, so a failure names the template and
        // not the base class.
        SCOPED_TRACE(typeid(*button).name());
        std::vector<Rect> boxes;
        for (const Node* child : button->getChildren()) {
            if (child == button->background || !child->isVisible())
                continue;
            const Rect box = child->getBoundingBox();
            const Rect whole({}, button->getContentSize());
            // Two opposite corners are enough: if both lie inside, the whole box does.
            EXPECT_TRUE(whole.contains(box.origin) && whole.contains({box.maxX(), box.maxY()}));
            EXPECT_TRUE(std::ranges::none_of(boxes, [&](const Rect& other) { return other.intersects(box); }));
            boxes.push_back(box);
        }
    }
};

TEST_F(UniversalButtonTest, ReactsOnlyWhileBothSwitchesAreOn)
{
    int presses = 0;
    auto* button = lay(filled<UB_Value>([&](Ref*) { ++presses; }));
    touchDown(centerOf(button));
    // Long enough for the dimming to finish while the finger is held down.
    advance(0.6f);
    EXPECT_EQ(button->valueLabel->getDisplayedOpacity(), kDimmed);
    touchUp(centerOf(button));
    advance(0.1f);
    EXPECT_EQ(presses, 1);
    // Only 0.1 seconds after the release the button is already brightening again.
    EXPECT_GT(button->getOpacity(), kDimmed);

    // The two switches are independent: turning on the ordinary one does not make up for the logic
    // one being off.
    button->setEnabledLogic(false);
    button->setEnabled(true);
    tap(button);
    advance(0.6f);
    EXPECT_EQ(presses, 1);
    // While the button is switched off, the dimmed opacity is an upper limit and not a fixed
    // value: 200 is cut down to it, 90 passes unchanged.
    button->setOpacity(200);
    EXPECT_EQ(button->getOpacity(), kDimmed);
    button->setOpacity(90);
    EXPECT_EQ(button->getOpacity(), 90);

    // Switching on restores full opacity at once, not the 90 set last.
    button->setEnabledLogic(true);
    EXPECT_EQ(button->getOpacity(), kOpaque);
    tap(button);
    EXPECT_EQ(presses, 2);
}

TEST_F(UniversalButtonTest, SizesRoundUpAndPartsLineUp)
{
    auto* button = filled<UB_ValueIcon_Icon>();
    // Only the fraction is rounded up: 100.2 becomes 101, while 40 stays as it is.
    button->setContentSize({100.2f, 40});
    EXPECT_EQ(button->background->getContentSize(), Size(101, 40));

    button->autoSize({20, 20});
    button->setIcons("", "diamod.png");
    EXPECT_FALSE(button->leftIcon->isVisible());
    // The hidden icon takes no width, so only the label and the margins count.
    EXPECT_FLOAT_EQ(button->getLeftPartWidth(), widthOf(button->leftLabel) + 2.5f * kMargin.width);

    // The right part begins at 100 and is 60 wide, so its middle is at 100 + 30 = 130, from which
    // the glow offset is taken.
    button->setInnerWidth(100, 60);
    EXPECT_EQ(widthOf(button), 160);
    EXPECT_EQ(button->rightIcon->getPositionX(), 130 - C_NEW_UI_GLOW_OFFSET);
}

TEST_F(UniversalButtonTest, ATapFlipsACheckBoxBeforeItsCallbackButNoToggle)
{
    // Holds the state as the callback saw it. True after the first tap shows that the flip comes
    // before the callback; the other order would give false, then true.
    std::vector<bool> seen;
    auto* box =
        lay(filled<UB_Checkbox>([&](Ref* sender) { seen.push_back(static_cast<UB_Checkbox*>(sender)->isChecked); }));
    tap(box);
    tap(box);
    advance(0.6f);
    EXPECT_EQ(seen, std::vector({true, false}));
    EXPECT_FALSE(box->checkSprite->isVisible());

    auto* toggle = lay(filled<UB_Icon_ValueToggle>());
    toggle->setToggleIcons("diamod.png", "token_currency.png");
    // True selects the first of the two icons. The tap below changes neither state nor icon, so
    // whoever owns a toggle has to set its state.
    toggle->setToggleState(true);
    tap(toggle);
    EXPECT_TRUE(toggle->getToggleState());
    EXPECT_TRUE(shows(toggle->iconSprite, "diamod.png"));
}

TEST_F(UniversalButtonTest, OnlyAWideRoundButtonGrowsForItsExtra)
{
    const UB_Circle* plain = round(E_CIRCLE_BUTTON_STYLE::eGreen, E_CIRCLE_ICON_TYPE::ePlay);
    EXPECT_EQ(plain->getContentSize(), plain->background->getOriginalSize());
    // The icon sits one unit to the right of the exact centre.
    EXPECT_EQ(plain->iconSprite->getPosition(), plain->getContentSize().center() + Vec2(1, 0));
    EXPECT_FALSE(plain->extraNode->isVisible());

    UB_Circle* wide = round(E_CIRCLE_BUTTON_STYLE::eBlueWide, E_CIRCLE_ICON_TYPE::ePlay);
    const Size picture = wide->background->getOriginalSize();
    // The extra overlaps the picture by 10, and the sum is rounded up to a whole width.
    EXPECT_EQ(widthOf(wide), std::ceil(picture.width - 10 + widthOf(wide->extraNode)));
    EXPECT_EQ(wide->iconSprite->getPosition(), plain->iconSprite->getPosition());
    wide->setExtra(nullptr);
    // Removing the extra takes a new sizing before the button is back at the size of its picture.
    wide->autoSize(kMargin);
    EXPECT_EQ(wide->getContentSize(), picture);
}

TEST_F(UniversalButtonTest, AParallelWorldOpensAfterItsChapter)
{
    using enum E_LEVEL_WORLD_TYPE;
    // Each call of entryOf creates a new button, which reads the progress reached by then. Level
    // 39 is one short of opening the forest, and 40 opens it but not the mountains.
    reachLevel(39);
    EXPECT_EQ(entryOf(eMap)->progressLabel->getString(), "39/280");
    EXPECT_TRUE(entryOf(eMap)->isEnabled());
    EXPECT_FALSE(entryOf(eForest)->isEnabled());
    reachLevel(40);
    EXPECT_TRUE(entryOf(eForest)->isEnabled());
    EXPECT_FALSE(entryOf(eMountains)->isEnabled());
    reachLevel(280);
    EXPECT_TRUE(entryOf(eScience)->isEnabled());

    // A world that the configuration does not list has no levels.
    EXPECT_TRUE(entryOf(eGoldMine)->progressLabel->getString().ends_with("/0"));
}

TEST_F(UniversalButtonTest, ALabelledItemPutsItsIconOnEitherSide)
{
    auto* item = MenuItemLabelIconOpacity::create(GameText::getLabelWithFont("Connect", 12), "diamod.png", "", {}, 0);
    // On the left, the icon comes first and the label follows after a gap of 10.
    const float iconWidth = widthOf(item->getIcon());
    EXPECT_FLOAT_EQ(item->getLabel()->getBoundingBox().minX(), iconWidth + 10);
    item->setIconSide(E_SIDE::eRight);
    // The new text is longer, so the item must be laid out again: the label starts at 0 and the
    // icon ends at the item's new right edge.
    item->setString("Connect now");
    EXPECT_FLOAT_EQ(item->getLabel()->getBoundingBox().minX(), 0);
    EXPECT_FLOAT_EQ(item->getIcon()->getBoundingBox().minX(), widthOf(item) - iconWidth);

    // Without a label a new text is ignored, and the item is as wide as its icon, with no gap
    // added.
    auto* bare = MenuItemLabelIconOpacity::create(nullptr, "diamod.png", "", {}, 0);
    bare->setString("unheard");
    EXPECT_EQ(widthOf(bare), iconWidth);
}

TEST_F(UniversalButtonTest, EveryTemplateHasRoomForItsContent)
{
    const std::initializer_list<UniversalButton*> buttons = {
        filled<UB_Value>(),
        filled<UB_ValueNoBackground>(),
        filled<UB_Icon>(),
        filled<UB_Icon_Value>(),
        filled<UB_ValueIcon>(),
        filled<UB_Value_Value>(),
        filled<UB_ValueIcon_Icon>(),
        filled<UB_ValueIcon_ValueIcon>(),
        filled<UB_IconValue_IconValue>(),
        filled<UB_Value_ValueIcon>(),
        filled<UB_ValueValue_Icon>(),
        filled<UB_ValueValue_ValueIcon>(),
        entryOf(E_LEVEL_WORLD_TYPE::eMap),
        entryOf(E_LEVEL_WORLD_TYPE::eSea),
    };
    for (UniversalButton* button : buttons)
        expectContentInsideAndApart(lay(button));

    // From here on the items are laid for the picture only; their parts are not checked for
    // overlaps.
    lay(filled<UB_Checkbox>());
    auto* item = MenuItemLabelIconOpacity::create(GameText::getLabelWithFont("Connect", 12), "diamod.png",
                                                  DEFAULT_BUTTON_BACKGROUND_GREEN, {}, 0);
    // Adds one margin on each side, so that the background reaches beyond the label and icon.
    item->setContentSize(item->getContentSize() + kMargin * 2);
    lay(item);
    // Goes through the icons from last to first and varies the style with them: icon 12 gets style
    // 2, and icons up to 11 get style 1, since the lower bound keeps the number from falling below
    // it.
    for (int icon = toInt(E_CIRCLE_ICON_TYPE::eRestart); icon >= toInt(E_CIRCLE_ICON_TYPE::eNil); --icon)
        lay(round(E_CIRCLE_BUTTON_STYLE(std::max(icon - 10, 1)), E_CIRCLE_ICON_TYPE(icon)));
    expectCompletePicture("buttons");
}

} // namespace
} // namespace game
