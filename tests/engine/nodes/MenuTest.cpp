/*
 * Plays fingers against a menu of two items and records who hears of them. A touch that begins on
 * a live item is taken by the menu, and lifting that finger over an item runs its callback; a
 * touch that the menu does not take goes on to the listener of the holder. The tests vary what can
 * come between: switched-off parts, transformed parents, a second finger, interruptions and a
 * callback that removes the menu.
 */
#include "engine/nodes/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/WidgetTest.h"

namespace engine {
namespace {

constexpr Vec2 kOnA{20, 20};
constexpr Vec2 kOnB{60, 20};
constexpr Vec2 kOnNothing{100, 100};

/// Two items in a holder, in front of a listener that takes what they leave. `heard` spells out who got each tap.
class MenuTest : public WidgetTest {
protected:
    MenuTest()
    {
        TouchListener* behind = TouchListener::create();
        behind->onTouchBegan = [this](Touch*, Event*) {
            heard += '-';
            // Does not claim the touch, so a tap leaves one dash and no more.
            return false;
        };
        holder->addEventListener(behind);
        // With the menu at the origin, item positions are also positions in the holder.
        menu->setPosition({});
        holder->addChild(menu);
    }

    MenuItem* makeItem(char name, Vec2 position)
    {
        // The name is copied into the callback, because the parameter is gone when a tap runs it.
        MenuItem* item = MenuItem::create([this, name](Ref*) { heard += name; });
        item->setContentSize({20, 20});
        item->setPosition(position);
        return item;
    }

    static void finger(TouchPhase phase, Vec2 location, int pointer = 0)
    {
        Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, location, pointer);
    }

    std::string heardAfterTap(Vec2 location)
    {
        heard.clear();
        finger(TouchPhase::eBegan, location);
        finger(TouchPhase::eEnded, location);
        return heard;
    }

    std::string heard;
    Node* holder = show(Node::create());
    // Members are initialised in the order they are declared, so both items exist when the menu is
    // created from them.
    MenuItem* a = makeItem('a', kOnA);
    MenuItem* b = makeItem('b', kOnB);
    Menu* menu = Menu::create({a, b});
};

TEST_F(MenuTest, SwallowsOnlyTheTouchesThatHitALiveItem)
{
    EXPECT_EQ(heardAfterTap(kOnA), "a");
    EXPECT_EQ(heardAfterTap(kOnNothing), "-");

    const std::pair<const char*, std::function<void(bool)>> switches[] = {
        {"item enabled", [&](bool on) { a->setEnabled(on); }},
        {"item visible", [&](bool on) { a->setVisible(on); }},
        {"menu enabled", [&](bool on) { menu->setEnabled(on); }},
        {"ancestor visible", [&](bool on) { holder->setVisible(on); }},
    };
    // Each switch is turned on again before the next round, so a round tests one cause alone.
    for (const auto& [name, set] : switches) {
        SCOPED_TRACE(name);
        set(false);
        EXPECT_EQ(heardAfterTap(kOnA), "-");
        set(true);
        EXPECT_EQ(heardAfterTap(kOnA), "a");
    }
}

TEST_F(MenuTest, HitsThroughScaledAndFlippedParents)
{
    holder->setPosition(200, 0);
    holder->setScale(-2, 2);
    // In the holder this point is ((200 - 178) / 2, 58 / 2) = (11, 29), just within the item,
    // which spans 10 to 30. The next one gives x = 9 and misses; the last one is (60, 20), the
    // middle of b.
    EXPECT_EQ(heardAfterTap({178, 58}), "a");
    EXPECT_EQ(heardAfterTap({182, 58}), "-");
    EXPECT_EQ(heardAfterTap({80, 40}), "b");
}

TEST_F(MenuTest, TheSelectionFollowsOneFinger)
{
    finger(TouchPhase::eBegan, kOnA);
    // The menu already follows the first finger, so this one passes through and leaves the dash,
    // although it is on an item. The first finger then slides to b and fires it.
    finger(TouchPhase::eBegan, kOnB, /*pointer=*/1);
    finger(TouchPhase::eEnded, kOnB, /*pointer=*/1);
    EXPECT_TRUE(a->isSelected());
    finger(TouchPhase::eMoved, kOnNothing);
    EXPECT_FALSE(a->isSelected());
    finger(TouchPhase::eMoved, kOnB);
    finger(TouchPhase::eEnded, kOnB);
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(heard, "-b");
}

TEST_F(MenuTest, AnInterruptedPressFiresNothingAndLeavesTheMenuUsable)
{
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"cancelled", [&] { finger(TouchPhase::eCancelled, kOnA); }},
        {"paused", [&] { menu->pause(); }},
        {"disabled", [&] { a->setEnabled(false); }},
        {"removed", [&] { a->removeFromParent(); }},
    };
    // Removal takes the item from its parent, and it is still asked for its selection afterwards,
    // so the test holds a reference.
    const RefPtr<MenuItem> keep = a;
    // Removal has to come last, since the other rounds need the item in the menu.
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        heard.clear();
        a->setEnabled(true);
        finger(TouchPhase::eBegan, kOnA);
        interrupt();
        finger(TouchPhase::eEnded, kOnA);
        EXPECT_EQ(heard, "");
        // Undoes the paused round, without which b could not be tapped.
        menu->resume();
        EXPECT_EQ(heardAfterTap(kOnB), "b");
        EXPECT_FALSE(a->isSelected());
    }
}

TEST_F(MenuTest, TakesTouchesByHandAndSurvivesACallbackThatDestroysIt)
{
    menu->removeEventListeners();
    EXPECT_EQ(heardAfterTap(kOnA), "-");

    // The callback replaces itself and takes the menu away while it runs. It then reads its
    // captured string, which works only if the caller keeps the running function alive until it
    // returns.
    a->setCallback([this, farewell = std::string(100, 'x')](Ref*) {
        a->setCallback({});
        menu->removeFromParent();
        heard = farewell.substr(0, 1);
    });
    stepFrames(1);
    Touch touch(0, kOnA);
    ASSERT_TRUE(menu->onTouchBegan(&touch, nullptr));
    menu->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(heard, "x");
}

TEST_F(MenuTest, ASpriteItemShowsThePictureOfItsState)
{
    const auto image = [](const char* cell) { return Sprite::createWithSpriteFrame(frameOf({cell})); };
    MenuItem* item = MenuItemSprite::create(image("R"), image("G"), nullptr, {});
    item->setPosition(5, 5);
    menu->addChild(item);
    EXPECT_EQ(look({0, 0, 10, 10}), Rows{"R"});
    finger(TouchPhase::eBegan, {5, 5});
    EXPECT_EQ(look({0, 0, 10, 10}), Rows{"G"});
    item->setEnabled(false);
    // No picture was given for the disabled state, so the normal one stands in, even though the
    // finger is still down.
    EXPECT_EQ(look({0, 0, 10, 10}), Rows{"R"});
}

} // namespace
} // namespace engine
