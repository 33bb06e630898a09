/*
 * Fills one row of a scrolling mailbox from a network message. Building the row puts the picture
 * and text inside it, but hands both buttons to a menu outside it, so moving, hiding and teardown
 * have to be passed on to them by hand. Each new message looks up its sender and its entry in a
 * table of text keys, then refreshes picture, text and button in that order. The action button's
 * size is shared by all rows, so it looks the same whatever its text.
 */
#include "gui/social/CellMailItem.h"

#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/ProfileRecords.h"
#include "data/social/Data_UserSocial.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon.h"
#include "gui/buttons/UB_Value.h"
#include "gui/social/CellBackground.h"
#include "gui/social/PlayerIcon.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kTextFontSize = 8.0f;
constexpr float kDefaultFontSize = 0.0f;
constexpr float kInset = C_GUI_DEFAULT_IN_OFFSET;

struct MailTexts {
    E_MAIL_MESSAGE_TYPE type;
    const char* button;
    const char* body;
};

constexpr MailTexts kMailTexts[] = {
    {E_MAIL_MESSAGE_TYPE::eLifeRequest, "Mail.ID_TXT_MAIL_POP_BUTT_SEND", "Mail.ID_TXT_MSG_BODY_REQUEST_LIVES"},
    {E_MAIL_MESSAGE_TYPE::eLifeGift, "Mail.ID_TXT_MAIL_ACCEPT", "Mail.ID_TXT_MSG_BODY_CONFIRM_LIVES"},
    {E_MAIL_MESSAGE_TYPE::eGoldGift, "Mail.ID_TXT_MAIL_ACCEPT", "Mail.ID_TXT_MSG_BODY_FRIEND_FOUND_V2"},
};

const MailTexts* findTexts(E_MAIL_MESSAGE_TYPE type)
{
    // A linear search over three entries. The pointer handed back leads into the constant table,
    // so it stays valid and nobody owns it; a type without an entry gives null, which callers turn
    // into empty text.
    const auto found = std::ranges::find(kMailTexts, type, &MailTexts::type);
    return found == std::end(kMailTexts) ? nullptr : found;
}

std::string bodyText(E_MAIL_MESSAGE_TYPE type, const Data_UserSocial* sender)
{
    const MailTexts* texts = findTexts(type);
    std::string text = texts ? GameText::getTranslation(texts->body) : "";
    // Called for its effect on `text`; only the second replacement below is used through its
    // return value. An unknown sender leaves nothing where the name would be.
    GlobalMethods::replaceString(text, "[name]", sender ? sender->getUser().getStrippedName(0) : "");
    const int gold = Data_GameConfig::getInstance()->getCFGJSocialFeatures().friendReward;
    return GlobalMethods::replaceString(text, "[num]", std::to_string(gold));
}

} // namespace

CellMailItem* CellMailItem::create(const Size& size, Menu* menu, Callback onAction, Callback onDelete)
{
    return make<CellMailItem>(size, menu, std::move(onAction), std::move(onDelete));
}

CellMailItem::~CellMailItem()
{
    // The menu may outlive the row, and the buttons call back into the row.
    _actionButton->setCallback({});
    _deleteButton->setCallback({});
}

bool CellMailItem::init(const Size& size, Menu* menu, Callback onAction, Callback onDelete)
{
    setContentSize(size);
    addCellBackground(*this, "gui_message_bg.png");

    // An empty id makes the icon start with the player's own data; the sender's picture comes with
    // the first message.
    _picture = PlayerIcon::createWithUserId("", E_PLAYER_ICON_TYPE::eMail, E_SIDE::eNil);
    // Has to follow creation, because the icon passes the setting on to parts that its own init
    // builds.
    _picture->setCascadeOpacityEnabled(true);
    placeAt(_picture, kAnchorLeft, {kInset, size.height / 2});
    addChild(_picture);

    _actionButton = UniversalButton::create<UB_Value*>(kDefaultFontSize, pressHandler(std::move(onAction)));
    menu->addChild(_actionButton);
    _deleteButton = UniversalButton::create<UB_Icon*>(kDefaultFontSize, pressHandler(std::move(onDelete)));
    _deleteButton->setIcon("TODOClose.png");
    _deleteButton->autoSize(UniversalButton::kDefaultMargin);
    menu->addChild(_deleteButton);

    _text = GameText::getLabelWithFont("", kTextFontSize);
    _text->setAnchorPoint(kAnchorTopLeft);
    _text->setAlignment(TextHAlignment::eLeft, TextVAlignment::eTop);
    addChild(_text);

    // A default size means that no row has measured yet. The button must already exist here, as
    // measuring is done on this row's own.
    if (_actionButtonSize == Size())
        measureActionButton();
    return true;
}

MenuCallback CellMailItem::pressHandler(Callback callback)
{
    // The index is read at the press, not when the handler is made, so a reused row reports the
    // place it has now.
    return [this, callback = std::move(callback)](Ref*) {
        GlobalMethods::soundButton();
        if (callback)
            callback(this, getIndex());
    };
}

void CellMailItem::measureActionButton()
{
    for (const MailTexts& texts : kMailTexts) {
        _actionButton->setValue(texts.button, /*translate=*/true);
        _actionButton->autoSize({kInset, C_NEW_UI_GLOW_OFFSET});
        // Width and height grow separately and may come from different texts: 60 x 20 and 50 x 24
        // give 60 x 24. The button is left with the last text, which the next message replaces.
        _actionButtonSize = {std::max(_actionButtonSize.width, widthOf(_actionButton)),
                             std::max(_actionButtonSize.height, heightOf(_actionButton))};
    }
}

std::string CellMailItem::getButtonText(E_MAIL_MESSAGE_TYPE type)
{
    const MailTexts* texts = findTexts(type);
    return texts ? texts->button : "";
}

const std::string& CellMailItem::getText() const
{
    return _text->getString();
}

void CellMailItem::updateWithMessage(const S_NETWORK_MESSAGE& message)
{
    const Data_UserSocial* sender = Data_UserState::getInstance()->getUserByID(message.senderId);
    if (sender)
        _picture->updateAvatar(message.senderId);
    else
        _picture->showDefaultAvatar();
    // Not a corner placement: on tall screens that would stand an edge lower, below the text.
    placeAt(_picture, kAnchorTopLeft, {kInset, heightOf(this) - kInset});

    // Read after the picture has been placed, since its right edge decides where the text starts.
    // With an inset of 5 and that edge at 45, the text starts at 50.
    const float textX = kInset + _picture->getBoundingBox().maxX();
    _text->setString(bodyText(message.type, sender));
    _text->setPosition(textX, heightOf(this) - kInset - C_NEW_UI_GLOW_OFFSET);
    _text->setMaxLineWidth(widthOf(this) - textX - C_GUI_DEFAULT_EDGE_OFFSET);

    _actionButton->setValue(getButtonText(message.type), /*translate=*/true);
    // Replaces whatever size the text would need by the shared one, and must come before
    // placeButtons(), which works from the buttons' sizes.
    _actionButton->setContentSize(_actionButtonSize);
    _actionButton->setVisible(true);
    _deleteButton->setVisible(false);
    placeButtons();
}

void CellMailItem::setPosition(const Vec2& position)
{
    // The buttons are not children of the row, so each move has to be repeated for them.
    DT_Cell::setPosition(position);
    placeButtons();
}

void CellMailItem::placeButtons()
{
    const auto toTopRight = [this](const Node* button) {
        // Half the difference in size is the way from the row's middle to a button flush in its
        // corner; the inset pulls it back in. For a 300 x 80 row, a 60 x 20 button and an inset of
        // 5 that is (120, 30) - (5, 5) = (115, 25). The action button takes y negated, which puts
        // it at the bottom right.
        return (getContentSize() - button->getContentSize()).center() - Vec2(kInset, kInset);
    };
    const Vec2 action = toTopRight(_actionButton);
    _actionButton->setPosition(getPosition() + Vec2(action.x, -action.y));
    _deleteButton->setPosition(getPosition() + toTopRight(_deleteButton));
}

void CellMailItem::onCellWillRecycle()
{
    // Hiding the row would not hide buttons that belong to the menu, so they would stay on screen
    // without it.
    _actionButton->setVisible(false);
    _deleteButton->setVisible(false);
}

} // namespace game
