/*
 * Sends simulated touches and key presses through the director's dispatcher and checks who hears
 * them and in what order. Listeners append letters to one string, a small letter for a touch that
 * begins and a capital for its end, so the string records the whole course of a tap. The tests
 * also change the scene or the listeners between events and from within a callback.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Director.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct EventDispatcherTest : support::EngineTest {
    /// Takes every touch; notes the letter when one begins, and its capital when one ends.
    TouchListener* listener(char letter)
    {
        TouchListener* made = TouchListener::create();
        made->onTouchBegan = [this, letter](Touch*, Event*) { return heard += letter, true; };
        made->onTouchEnded = [this, letter](Touch*, Event*) { heard += static_cast<char>(std::toupper(letter)); };
        return made;
    }

    Node* listeningChild(Node* parent, EventListener* added, int z = 0)
    {
        Node* node = Node::create();
        node->addEventListener(added);
        parent->addChild(node, z);
        return node;
    }

    std::string heardOfTap()
    {
        heard.clear();
        tap(Vec2(1, 1));
        return heard;
    }

    EventDispatcher& dispatcher = *Director::getInstance()->getEventDispatcher();
    std::string heard;
};

TEST_F(EventDispatcherTest, ListenersHearFromFrontToBackBetweenTheFixedPriorities)
{
    auto* all = MultiTouchListener::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { heard += '*'; };
    listeningChild(stage(), all, 100);
    dispatcher.addListenerWithFixedPriority(listener('z'), 1);
    dispatcher.addListenerWithFixedPriority(listener('a'), -1);
    TouchListener* middle = listener('d');
    Node* parent = listeningChild(stage(), middle);
    Node* behind = listeningChild(parent, listener('e'), -1);
    listeningChild(parent, listener('c'))->setVisible(false);
    listeningChild(parent, listener('b'));
    listeningChild(Node::create(), listener('x'));
    // Priority -1 comes first, then the scene from front to back, then priority 1. Among siblings
    // with equal z the one added later is in front, so b precedes c, which hears although it is
    // invisible. The x is silent because its node is not on the stage. The multi-touch listener
    // follows the single-touch ones, even with z 100.
    EXPECT_EQ(heardOfTap(), "abcdez*ABCDEZ");

    middle->setSwallowTouches(true);
    behind->setGlobalZOrder(1);
    // The global order lifts e above its siblings and parent. The d swallows the touch, so neither
    // z nor the multi-touch listener hears of it.
    EXPECT_EQ(heardOfTap(), "aebcdAEBCD");

    parent->pause();
    // Pausing the parent silences its own listener but not those of its children. With d out,
    // nothing swallows the touch any more.
    EXPECT_EQ(heardOfTap(), "aebcz*AEBCZ");
}

TEST_F(EventDispatcherTest, AListenerMayRemoveItselfAndOthersAndAddNewOnes)
{
    Node* victim = listeningChild(stage(), listener('v'));
    TouchListener* remover = listener('r');
    Node* own = listeningChild(stage(), remover);
    remover->onTouchBegan = [&](Touch*, Event*) {
        victim->removeFromParent();
        own->removeFromParent();
        dispatcher.removeListener(remover);
        // Clears the very function that is running, while its captures are still used below, so
        // the closure must outlive the call.
        remover->onTouchBegan = nullptr;
        listeningChild(stage(), listener('n'));
        return own->getParent() == nullptr;
    };
    step();
    // The remover takes the touch but is gone before it ends; the victim behind it is skipped, and
    // the new listener waits for the next touch.
    EXPECT_EQ(heardOfTap(), "");
    EXPECT_EQ(heardOfTap(), "nN");
}

TEST_F(EventDispatcherTest, ATouchThatEndedDuringAPauseIsNotMistakenForTheNext)
{
    TouchListener* picky = listener('a');
    Node* node = listeningChild(stage(), picky);
    touchDown({1, 1});
    node->pause();
    touchUp({1, 1});
    node->resume();
    picky->onTouchBegan = [](Touch*, Event*) { return false; };
    // The listener never heard the first touch end. If its claim had survived the pause, the end
    // of this refused touch would add a capital A.
    EXPECT_EQ(heardOfTap(), "");
}

TEST_F(EventDispatcherTest, FingersTakeTheLowestFreeIdAndRememberTheirWay)
{
    std::optional<Touch> last;
    TouchListener* follower = listener('a');
    follower->onTouchMoved = [&](Touch* touch, Event*) { last = *touch; };
    follower->onTouchCancelled = [&](Touch* touch, Event*) { heard += std::to_string(touch->getId()); };
    listeningChild(stage(), follower);

    touchDown({0, 0}, /*finger=*/7);
    touchDown({5, 5}, /*finger=*/8);
    touchUp({0, 0}, /*finger=*/7);
    touchDown({10, 10}, /*finger=*/9);
    touchMove({20, 10}, /*finger=*/9);
    touchMove({20, 13}, /*finger=*/9);
    // This finger was lifted earlier, so its move must reach nobody and leave the last touch as it
    // was.
    touchMove({0, 0}, /*finger=*/7);
    EXPECT_EQ(last.value().getStartLocation(), Vec2(10, 10));
    EXPECT_EQ(last->getDelta(), Vec2(0, 3));
    dispatcher.cancelTouches();
    // Finger 7 got id 0 and finger 8 id 1; finger 9 then took the free 0. Cancelling goes by age,
    // so id 1 comes before id 0.
    EXPECT_EQ(heard, "aaAa10");
}

TEST_F(EventDispatcherTest, TheBackKeyGoesFromFrontToBackUntilItIsStopped)
{
    for (const char letter : {'c', 'b', 'a'}) {
        auto* keys = KeyboardListener::create();
        keys->onKeyReleased = [this, letter](KeyCode key, Event* event) {
            EXPECT_EQ(key, KeyCode::eBack);
            heard += letter;
            if (letter == 'b')
                event->stopPropagation();
        };
        listeningChild(stage(), keys);
    }
    // The listener added last is in front: a hears first, b stops the event, and c hears nothing.
    pressBack();
    EXPECT_EQ(heard, "ab");
}

} // namespace
} // namespace engine
