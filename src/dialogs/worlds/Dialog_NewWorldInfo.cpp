/*
 * Builds the popup that announces a newly opened world and acts on its one button. The base popup
 * and the caption come first, then the world is read from the rules, then the button and the
 * gate's sprites are made, and only at the end is everything measured and placed, because placing
 * reads the sizes of what exists and hangs the gate from the caption. The button's handler works
 * with the world remembered while building: it marks it as shown, hands it to the map when the
 * menu delegate can open gates, and closes the dialog.
 */
#include "dialogs/worlds/Dialog_NewWorldInfo.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/utils/GlobalMethods.h"
#include "dialogs/worlds/IWorldGates.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "rules/LogicManager.h"
#include "rules/prompts/Logic_NewWorldInfo.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_BODY_NEW_WORLD";
constexpr float kButtonFontSize = 14.0f;
constexpr const char* kGoText = "OtherPopups.ID_TXT_POP_BUTT_NEW_WORLD";
constexpr Size kButtonMargin{C_GUI_DEFAULT_EDGE_OFFSET, C_GUI_DEFAULT_IN_OFFSET};

// The gate and its portal, from below the caption. The offsets are made for a gate of this height, to which the
// gate's picture and the portal's, drawn to the map's scale, are enlarged.
constexpr float kGateHeight = 200.0f;
constexpr float kGateBelowCaption = 155.0f;
constexpr float kGateScale = 0.9f;
constexpr float kMaskScaleX = 4.05f;
constexpr float kMaskScaleY = 5.4f;
constexpr float kPortalScale = 0.855f;
constexpr float kSwirlScale = 0.99f;
constexpr float kSlowSwirlDegreesPerSecond = 90.0f;
constexpr float kFastSwirlDegreesPerSecond = 180.0f;
constexpr float kButtonBelowGate = 115.0f;
/// Softens the mask into the portal's glow.
constexpr Color3B kGlowColour{132, 112, 214};

// Dereferences both pointers without a check, so the LogicManager must already hold its
// newWorldInfo when the dialog is built and when its button is pressed.
Logic_NewWorldInfo& newWorldInfo()
{
    return *LogicManager::getInstance()->newWorldInfo;
}

Sprite* addSprite(Node* parent, const char* frame)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    parent->addChild(sprite);
    return sprite;
}

// The speed serves as the angle of a one-second turn that repeats without end: 90 makes a full
// circle in four seconds, 180 in two.
void turnForever(Node* node, float degreesPerSecond)
{
    constexpr float kOneSecond = 1.0f;
    node->runAction(RepeatForever::create(RotateBy::create(kOneSecond, degreesPerSecond)));
}

} // namespace

Dialog_NewWorldInfo* Dialog_NewWorldInfo::create(IMenuNodeDelegate* menuDelegate,
                                                 ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_NewWorldInfo>(menuDelegate, transitionDelegate);
}

void Dialog_NewWorldInfo::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    // Read once and kept, so that the button marks and opens the very world that was announced,
    // even if the rules would name another by then.
    _worldToShow = newWorldInfo().getWorldToShow();
    addGoButton();
    addGate();
    fitAndPlace();
}

void Dialog_NewWorldInfo::addGoButton()
{
    _goButton = UniversalButton::create<UB_Value*>(kButtonFontSize,
                                                   std::bind_front(&Dialog_NewWorldInfo::onButtonPressedGo, this));
    _goButton->setValue(kGoText, /*translate=*/true);
    _goButton->setBackground_Green();
    _goButton->autoSize(kButtonMargin);
    _menu->addChild(_goButton);
}

void Dialog_NewWorldInfo::addGate()
{
    // No z order is given and all five sprites end at one point, so what covers what rests on this
    // order of adding.
    _mask = addSprite(this, "gui_player_mask.png");
    _gate = addSprite(this, "map_gate_open.png");
    _portal = addSprite(this, "map_gate_portal.png");
    _slowSwirl = addSprite(this, "map_gate_portal_effect.png");
    _fastSwirl = addSprite(this, "map_gate_portal_effect.png");
}

void Dialog_NewWorldInfo::fitAndPlace()
{
    // A picture 100 high is enlarged 2 times, after which the gate is drawn at 1.8, the portal at
    // 1.71 and the swirls at 1.98. A height of zero keeps the scale at 1 instead of dividing by
    // it.
    const float enlarged = heightOf(_gate) > 0 ? kGateHeight / heightOf(_gate) : 1.0f;
    _gate->setScale(enlarged);
    const NodeSizes sizes = getNodeSizes({_caption, _gate, _goButton});
    // The gaps above, between and below the three nodes, in edge offsets.
    constexpr int kVerticalEdges = 4;
    templateFitDialogSize(sizeAround(sizes, /*sideEdges=*/2, kVerticalEdges));
    templatePositionNode(_caption, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);

    // Needs the fitted dialog size and the placed caption. With the caption at y 400 the gate
    // stands at 245 and the button at 130.
    const Vec2 gateAt{getContentSize().width / 2, _caption->getPositionY() - kGateBelowCaption};
    _gate->setPosition(gateAt);
    _gate->setScale(enlarged * kGateScale);
    _mask->setPosition(gateAt);
    _mask->setScale(kMaskScaleX, kMaskScaleY);
    _mask->setColor(kGlowColour);
    _portal->setPosition(gateAt);
    _portal->setScale(enlarged * kPortalScale);
    // Both swirls show the same picture at the same place and scale; only their different speeds
    // make them turn against each other.
    for (const auto& [swirl, speed] : {std::pair{_slowSwirl.get(), kSlowSwirlDegreesPerSecond},
                                       std::pair{_fastSwirl.get(), kFastSwirlDegreesPerSecond}}) {
        swirl->setPosition(gateAt);
        swirl->setScale(enlarged * kSwirlScale);
        turnForever(swirl, speed);
    }
    _goButton->setPosition({gateAt.x, gateAt.y - kButtonBelowGate});
}

void Dialog_NewWorldInfo::onButtonPressedGo(Ref*)
{
    GlobalMethods::soundButton();
    newWorldInfo().setWorldShown(_worldToShow);
    // The cast gives null for a missing delegate as well as for one without gates. The world then
    // still counts as shown and the dialog closes, but nobody travels.
    if (auto* map = dynamic_cast<IWorldGates*>(_menuDelegate))
        map->scrollToAndOpenGate(_worldToShow);
    closeDialog();
}

} // namespace game
