// The notice that the desktop shows in the game's window where a phone would open another app's screen. Like that
// screen it covers the game: the game stays in sight, dimmed, and takes no touch and no back key until the notice has
// gone, by itself after a while or at once by a tap or the back key.

#include "Notice.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/input/EventListener.h"
#include "engine/jni/Jni.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <limits>

using namespace engine;

namespace {

constexpr const char* kNoticeName = "device notice";
constexpr float kFontSize = 12.0f;
constexpr float kPadding = game::C_GUI_DEFAULT_IN_OFFSET;
constexpr float kWidthShare = 0.8f;
constexpr Color4B kDimmedGame{0, 0, 0, 150};
/// Opaque, so that the text reads the same over every screen.
constexpr Color4B kPanel{20, 16, 48, 255};
/// Sets the panel apart from a dialog of the same dark colour below it.
constexpr Color4B kFrame{236, 232, 255, 255};
constexpr float kFrameWidth = 2.0f;
constexpr float kShownSeconds = 4.0f;
constexpr float kFadeSeconds = 0.5f;
/// Above every screen's dialogs, overlays and tutorials, and above what they draw out of their layers' order.
constexpr int kAboveEverything = std::numeric_limits<int>::max();
constexpr float kDrawnAboveEverything = std::numeric_limits<float>::max();

/// The text, broken into lines that leave the panel inside the window.
Label* makeText(const std::string& text, const Size& window)
{
    Label* label = game::GameText::getLabelWithFont(text, kFontSize);
    label->setMaxLineWidth(kWidthShare * window.width - 2 * kPadding);
    label->setAlignment(TextHAlignment::eCenter);
    return label;
}

/// The text on its panel, framed, in the middle of the window.
LayerColor* makePanel(Label* text, const Size& window)
{
    const Size size = text->getContentSize() + Size{2 * kPadding, 2 * kPadding};
    LayerColor* panel = LayerColor::create(kPanel, size.width, size.height);
    panel->setCascadeOpacityEnabled(true);
    panel->setPosition({kFrameWidth, kFrameWidth});
    text->setPosition(size.center());
    panel->addChild(text);

    const Size framed = size + Size{2 * kFrameWidth, 2 * kFrameWidth};
    LayerColor* frame = LayerColor::create(kFrame, framed.width, framed.height);
    frame->setCascadeOpacityEnabled(true);
    frame->setPosition(window.center() - framed.center());
    frame->addChild(panel);
    return frame;
}

/// Keeps every touch, key and typed text from the game while the notice stands; a tap or the back key calls `close`.
void holdTheInput(Node* notice, const std::function<void()>& close)
{
    TouchListener* touches = TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    touches->onTouchEnded = [close](Touch*, Event*) { close(); };
    notice->addEventListener(touches);

    KeyboardListener* keys = KeyboardListener::create();
    keys->onKeyPressed = [](KeyCode, Event* event) { event->stopPropagation(); };
    keys->onKeyReleased = [close](KeyCode key, Event* event) {
        event->stopPropagation();
        if (key == KeyCode::eBack)
            close();
    };
    keys->onTextEntered = [](const std::string&, Event* event) { event->stopPropagation(); };
    notice->addEventListener(keys);
}

/// The dimmed window with the framed text in its middle, drawn above everything.
Node* makeNotice(const std::string& text, const Size& window)
{
    Label* label = makeText(text, window);
    LayerColor* framedPanel = makePanel(label, window);
    LayerColor* dim = LayerColor::create(kDimmedGame, window.width, window.height);
    for (Node* node : std::initializer_list<Node*>{dim, framedPanel, label->getParent(), label})
        node->setGlobalZOrder(kDrawnAboveEverything);

    // The dim and the panel are siblings, so that the panel keeps its own opacity.
    Node* notice = Node::create();
    notice->setName(kNoticeName);
    notice->setContentSize(window);
    notice->setCascadeOpacityEnabled(true);
    notice->addChild(dim);
    notice->addChild(framedPanel);
    return notice;
}

} // namespace

namespace host {

void showNotice(const std::string& text)
{
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    if (Node* last = scene->getChildByName(kNoticeName))
        last->removeFromParent();

    Node* notice = makeNotice(text, Director::getInstance()->getWinSize());
    holdTheInput(notice, [notice] { notice->removeFromParent(); });
    scene->addChild(notice, kAboveEverything);
    notice->runAction(
        Sequence::create(DelayTime::create(kShownSeconds), FadeOut::create(kFadeSeconds), RemoveSelf::create()));
}

void showStandingNotice(engine::Scene* scene, const std::string& text, const std::function<void()>& onClosed)
{
    Node* notice = makeNotice(text, Director::getInstance()->getWinSize());
    holdTheInput(notice, onClosed);
    scene->addChild(notice, kAboveEverything);
}

} // namespace host

extern "C" {

JNIEXPORT void Java_org_DozyWren_Opener_nativeShowNotice(JNIEnv*, jclass, jstring text)
{
    host::showNotice(jni::toString(text));
}

} // extern "C"
