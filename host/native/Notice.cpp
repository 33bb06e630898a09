// The notice that the desktop shows in the game's window where a phone would open another app's screen.

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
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
constexpr float kBottomInset = game::C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kWidthShare = 0.8f;
constexpr Color4B kBackdrop{20, 16, 48, 220};
constexpr float kShownSeconds = 4.0f;
constexpr float kFadeSeconds = 0.5f;
/// Above every screen's dialogs, overlays and tutorials.
constexpr int kAboveEverything = std::numeric_limits<int>::max();

/// One notice at a time: a new one takes the place of the last.
void showNotice(const std::string& text)
{
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    if (Node* last = scene->getChildByName(kNoticeName))
        last->removeFromParent();

    const Size window = Director::getInstance()->getWinSize();
    Label* label = game::CMain::getLabelWithFont(text, kFontSize);
    label->setMaxLineWidth(kWidthShare * window.width - 2 * kPadding);
    label->setAlignment(TextHAlignment::eCenter);
    const Size size = label->getContentSize() + Size{2 * kPadding, 2 * kPadding};
    label->setPosition(size.center());

    LayerColor* notice = LayerColor::create(kBackdrop, size.width, size.height);
    notice->setName(kNoticeName);
    notice->setCascadeOpacityEnabled(true);
    notice->setPosition({(window.width - size.width) / 2, kBottomInset});
    notice->addChild(label);
    scene->addChild(notice, kAboveEverything);
    notice->runAction(
        Sequence::create(DelayTime::create(kShownSeconds), FadeOut::create(kFadeSeconds), RemoveSelf::create()));
}

} // namespace

extern "C" {

JNIEXPORT void Java_org_DozyWren_Opener_nativeShowNotice(JNIEnv*, jclass, jstring text)
{
    showNotice(jni::toString(text));
}

} // extern "C"
