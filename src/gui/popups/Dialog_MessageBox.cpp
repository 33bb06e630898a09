/*
 * Fills one box with a message and reports the player's answer. Each show function sets the texts
 * and picks the plain or the rich body; showHelper then lays out the box and hands it to the
 * stack. The order matters: the body's visibility and the box type decide the height, and the
 * buttons are placed in the rectangle that the text layout has fitted. Both buttons and the back
 * key end in report(), which gives the scene the answer with the message's tag.
 */
#include "gui/popups/Dialog_MessageBox.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/actions/CompositeActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Manager_PopupDialogs.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFontSize = 15.0f;
constexpr float kDebugFontSize = 8.0f;
constexpr float kDebugWidthShare = 0.9f;
constexpr unsigned kDebugMessageTag = 666;
constexpr int kAutoHideActionTag = 100;
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
/// From the middle of the window to each of two buttons, in button widths.
constexpr float kButtonSpread = 0.8f;

template <class Text>
void centerText(Text* text)
{
    text->setAnchorPoint(kAnchorTop);
    text->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);
}

} // namespace

Dialog_MessageBox* Dialog_MessageBox::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_MessageBox>(menuDelegate, transitionDelegate);
}

void Dialog_MessageBox::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eFrameOnly, /*scroll=*/false);
    _title = GameText::getLabelWithFont("", kFontSize);
    _richBody = AdvancedLabel::create(kFontSize);
    _body = GameText::getLabelWithFont("", kFontSize);
    _okButton = addButton(E_CIRCLE_ICON_TYPE::eConfirm, &Dialog_MessageBox::onButtonPressedOk);
    _cancelButton = addButton(E_CIRCLE_ICON_TYPE::eCancel, &Dialog_MessageBox::onButtonPressedCancel);
    centerText(_title.get());
    centerText(_richBody.get());
    centerText(_body.get());
    addChild(_title);
    addChild(_richBody);
    addChild(_body);
}

UB_Circle* Dialog_MessageBox::addButton(E_CIRCLE_ICON_TYPE icon, void (Dialog_MessageBox::*handler)(Ref*))
{
    UB_Circle* button = UB_Circle::createBlue(icon, std::bind_front(handler, this), UniversalButton::kDefaultMargin);
    _menu->addChild(button);
    return button;
}

void Dialog_MessageBox::showBasic(const std::string& titleKey, const std::string& bodyKey, unsigned tag,
                                  E_MESSAGEBOX_TYPE type, float width)
{
    setTitle(titleKey, tag, /*richBody=*/false);
    // showDebug uses the same label in a smaller size, so the size is set again for each message.
    _body->setFontSize(kFontSize);
    _body->setString(GameText::getTranslation(bodyKey));
    showHelper(type, width);
}

void Dialog_MessageBox::showAdvanced(const std::string& titleKey, const std::string& bodyKey,
                                     const AdvancedLabel::Elements& elements, unsigned tag, E_MESSAGEBOX_TYPE type,
                                     float width)
{
    setTitle(titleKey, tag, /*richBody=*/true);
    _richBody->setString(GameText::getTranslation(bodyKey), elements);
    showHelper(type, width);
}

void Dialog_MessageBox::showDebug(const std::string& titleKey, const std::string& text)
{
    setTitle(titleKey, kDebugMessageTag, /*richBody=*/false);
    _body->setFontSize(kDebugFontSize);
    _body->setString(text);
    showHelper(E_MESSAGEBOX_TYPE::eOk, kDebugWidthShare * widthOf(this));
}

void Dialog_MessageBox::setTitle(const std::string& titleKey, unsigned tag, bool richBody)
{
    _messageTag = tag;
    _title->setString(GameText::getTranslation(titleKey));
    _body->setVisible(!richBody);
    _richBody->setVisible(richBody);
}

void Dialog_MessageBox::showHelper(E_MESSAGEBOX_TYPE type, float width)
{
    _boxType = type;
    if (width == kFitToTitle) {
        // The line limit of an earlier message would wrap the title and falsify its width, so it
        // is lifted before measuring. The two edges added here are taken off again in layOutTexts.
        _title->setMaxLineWidth(0.0f);
        width = widthOf(_title) + 2 * kEdge;
    }
    layOutTexts(width);
    layOutButtons();
    // Without a stack the box is laid out but not shown.
    if (Manager_PopupDialogs* stack = getPopupManager())
        stack->showDialog(this);
}

void Dialog_MessageBox::layOutTexts(float width)
{
    const float lineWidth = width - 2 * kEdge;
    _title->setMaxLineWidth(lineWidth);
    _body->setMaxLineWidth(lineWidth);
    _richBody->setMaxLineWidth(lineWidth);

    const bool isRich = _richBody->isVisible();
    Node* body = isRich ? static_cast<Node*>(_richBody) : _body;
    const bool hasBody = !(isRich ? _richBody->getString() : _body->getString()).empty();
    const bool hasButtons = _boxType != E_MESSAGEBOX_TYPE::eNoButton;
    const float titleHeight = heightOf(_title);
    const float buttonRoom = 4 * kEdge + (hasButtons ? heightOf(_okButton) : 0.0f);
    // With an edge of 10, a title of 20, a button of 50 and a body of 60, the height is 20 + 90 +
    // 60 = 170. Without a body its two gaps go as well: 20 + 90 - 20 = 90. The frame's limits can
    // still change the result.
    templateFitDialogSize(Size(width, titleHeight + buttonRoom + (hasBody ? heightOf(body) : -2 * kEdge)));

    templatePositionNode(_title, E_CORNER::eMiddleTop, kEdge);
    // The texts are anchored at their top, so the body starts one edge below the title's lower
    // end.
    body->setPosition(_touchCenter.x, _title->getPositionY() - titleHeight - kEdge);
    // A title alone stands in the middle of the box; being anchored at its top, it starts half its
    // height above the centre.
    if (!hasButtons && !hasBody)
        _title->setPosition(_touchCenter + Vec2(0.0f, titleHeight / 2));
}

void Dialog_MessageBox::layOutButtons()
{
    // Both buttons start in the middle, where a single Ok stays, even if the box showed two
    // before. For two, in a window of 800 with buttons 100 wide, Ok moves to 400 - 80 = 320 and
    // Cancel to 480.
    templatePositionNode(_okButton, E_CORNER::eMiddleBottom, C_GUI_DEFAULT_IN_OFFSET);
    templatePositionNode(_cancelButton, E_CORNER::eMiddleBottom, C_GUI_DEFAULT_IN_OFFSET);
    _okButton->setVisible(_boxType != E_MESSAGEBOX_TYPE::eNoButton);
    _cancelButton->setVisible(_boxType == E_MESSAGEBOX_TYPE::eOkCancel);
    if (_boxType == E_MESSAGEBOX_TYPE::eOkCancel) {
        _okButton->setPositionX(widthOf(this) / 2 - kButtonSpread * widthOf(_okButton));
        _cancelButton->setPositionX(widthOf(this) / 2 + kButtonSpread * widthOf(_cancelButton));
    }
}

void Dialog_MessageBox::setAutoHideInterval(float seconds)
{
    // A new interval replaces the running one; otherwise the earlier one would still close the box
    // at its own time.
    stopActionByTag(kAutoHideActionTag);
    runAction(tagged(kAutoHideActionTag, callAfter(seconds, [this] { autoHide(); })));
}

void Dialog_MessageBox::onBeforeHide(Node* node)
{
    // The countdown must not outlast the message that it was set for and close the box later.
    stopActionByTag(kAutoHideActionTag);
    Dialog_BasicPopupDuv::onBeforeHide(node);
}

void Dialog_MessageBox::onButtonPressedOk(Ref*)
{
    report(&IMenuNodeDelegate::onButtonPressedMessageBoxOk);
}

void Dialog_MessageBox::onButtonPressedCancel(Ref*)
{
    report(&IMenuNodeDelegate::onButtonPressedMessageBoxCancel);
}

void Dialog_MessageBox::onButtonBackPressed()
{
    if (_boxType == E_MESSAGEBOX_TYPE::eOkCancel)
        onButtonPressedCancel(nullptr);
    else
        onButtonPressedOk(nullptr);
}

// Takes the callback as a member pointer, so both answers go through the same steps. Without a
// delegate only the sound and the touch lock remain.
void Dialog_MessageBox::report(Answer answer)
{
    // The scene's handler may remove the box.
    const RefPtr<Dialog_MessageBox> alive = this;
    GlobalMethods::soundButton();
    if (_menuDelegate)
        (_menuDelegate->*answer)(this, _messageTag);
    touchDisabled();
}

} // namespace game
