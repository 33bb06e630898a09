/*
 * Shows one user in a cell that can be ticked, and reports the selection. init() builds the parts
 * once and updateWithFriend() fills them, so the cell can be given another user later. A highlight
 * previews the opposite look, and onCellSelected() makes it real through setSelected().
 */
#include "gui/social/CellFriend.h"

#include "core/text/GameText.h"
#include "data/social/S_SOCIAL_USER.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/DimmingMenuItem.h"
#include "gui/social/CellBackground.h"
#include "gui/social/PlayerIcon.h"

namespace game {

using namespace engine;

namespace {

constexpr float kNameFontSize = 8.0f;

} // namespace

CellFriend* CellFriend::create(const Size& size, const S_SOCIAL_USER& user, int nameLimit,
                               SelectionCallback onSelection)
{
    return make<CellFriend>(size, user, nameLimit, std::move(onSelection));
}

bool CellFriend::init(const Size& size, const S_SOCIAL_USER& user, int nameLimit, SelectionCallback onSelection)
{
    _nameLimit = nameLimit;
    _onSelection = std::move(onSelection);
    setContentSize(size);
    addCellBackground(*this, "socialButon.png");

    const float middle = size.height / 2;
    _picture = PlayerIcon::createWithUserId("", E_PLAYER_ICON_TYPE::eListItem, E_SIDE::eNil);
    // Passes the picture's opacity on to its parts, so that they dim with it.
    _picture->setCascadeOpacityEnabled(true);
    placeAt(_picture, kAnchorLeft, {C_GUI_DEFAULT_IN_OFFSET, middle});
    addChild(_picture);

    _nameLabel = GameText::getLabelWithFont("Unknown", kNameFontSize);
    placeAt(_nameLabel, kAnchorLeft, {widthOf(_picture) + 2 * C_GUI_DEFAULT_IN_OFFSET, middle});
    addChild(_nameLabel);

    Sprite* checkBox = Sprite::create("socialCheckBack.png");
    checkBox->setPosition(size.width - widthOf(checkBox) / 2 - C_GUI_DEFAULT_IN_OFFSET, middle);
    addChild(checkBox);
    _checkMark = Sprite::create("socialCheckFront.png");
    _checkMark->setPosition(checkBox->getPosition());
    addChild(_checkMark);

    // Comes last, since it writes to the picture and the label made above.
    updateWithFriend(user);
    return true;
}

void CellFriend::updateWithFriend(const S_SOCIAL_USER& user)
{
    // A hidden cell keeps its old picture and name until a user with an id comes. The selection is
    // left alone, so a cell that changes users may need setSelected() as well.
    setVisible(!user.id.empty());
    if (user.id.empty())
        return;
    _picture->updateAvatar(user.id);
    _nameLabel->setString(user.getStrippedName(_nameLimit));
}

void CellFriend::setSelected(bool selected, bool animated)
{
    // An unchanged selection is applied without a fade.
    animated = animated && selected != _selected;
    NodeAnimator::nodeFade(_checkMark, selected, animated);
    fadeToLookOf(selected, animated);
    // Stored before the callback, so that a callback which selects again starts from the new
    // state.
    _selected = selected;
    if (_onSelection)
        _onSelection(getIndex(), selected);
}

void CellFriend::fadeToLookOf(bool selected, bool animated)
{
    // Changes the cell's opacity but neither _selected nor the check mark, so an ended highlight
    // can return to the old look.
    NodeAnimator::nodeFadeTo(this, selected ? kOpaque : DimmingMenuItem::kDimmedOpacity, nullptr, animated);
}

} // namespace game
