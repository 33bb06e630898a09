/*
 * Shows a user's picture in one of several looks, either in a frame or clipped by a mask. The type
 * is fixed at init and decides which child nodes exist, so the frame, clip, shadow and labels may
 * be null and later methods check the type or the pointer first. Pictures go through
 * updateAvatar(), which finds the user, tries the picture file and falls back to a default; a
 * download notification runs the same path again. For the result look, update() fills the labels
 * and stars and then lays everything out anew.
 */
#include "gui/social/PlayerIcon.h"

#include "core/constants/GuiConstants.h"
#include "core/events/Notification.h"
#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/social/Data_UserSocial.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "gui/NodeLayout.h"

#include <optional>

namespace game {

using namespace engine;

namespace {

const std::string kHeroinePicture = "wren_avatar.png";
const std::string kMissingPlayerPicture = "gui_missing_player.png";

constexpr int kLowerZOrder = 1;
constexpr int kUpperZOrder = 2;

// A downloaded picture's width, as a share of what surrounds it.
constexpr float kFramedPictureShare = 0.735f;
constexpr float kRoundPictureShare = 0.8f;

// The result look. Heights are shares of the shadow's or the icon's.
constexpr float kTextFontSize = 10.0f;
constexpr float kRankFontSize = 15.0f;
constexpr float kTextGap = C_GUI_DEFAULT_EDGE_OFFSET / 4;
constexpr float kRankLift = 0.35f;
constexpr float kNameHeight = 0.625f;
constexpr float kScoreHeight = 0.375f;
constexpr int kNameLimit = 7;
// The left star leans by minus this, the middle one stands straight and the right one leans by
// plus this.
constexpr float kOuterStarTilt = 25.0f;

/// For each star count, where the stars are as shares of the shadow's size.
constexpr std::optional<Vec2> kStarPlaces[][3] = {
    {},
    {std::nullopt, Vec2(0.5f, 0.1f), std::nullopt},
    {Vec2(0.3f, 0.15f), std::nullopt, Vec2(0.7f, 0.15f)},
    {Vec2(0.25f, 0.22f), Vec2(0.5f, 0.1f), Vec2(0.75f, 0.22f)},
};

const Data_UserSocial* findUser(const std::string& userId)
{
    const Data_UserState* profile = Data_UserState::getInstance();
    // An empty id is answered from the player's own data; any other is looked up and may give
    // null.
    return userId.empty() ? profile->getUserData()->getUser() : profile->getUserByID(userId);
}

} // namespace

PlayerIcon* PlayerIcon::createWithUserId(const std::string& userId, E_PLAYER_ICON_TYPE type, E_SIDE side)
{
    return make<PlayerIcon>(userId, type, side);
}

PlayerIcon::PlayerIcon()
{
    // Registered on construction, so that a picture arriving later can still reach this icon.
    NotificationHelper::getInstance()->registerNotification(this);
}

bool PlayerIcon::init(const std::string& userId, E_PLAYER_ICON_TYPE type, E_SIDE side)
{
    _type = type;
    if (type == E_PLAYER_ICON_TYPE::eFramed)
        buildFramed(side);
    else
        buildMasked();
    // The children must be built first: fitting a picture reads the width of the frame or the
    // clip. Layout comes last, as it needs the content size set while building.
    updateAvatar(userId);
    layOut();
    return true;
}

void PlayerIcon::buildFramed(E_SIDE side)
{
    _frame = Sprite::create("gui_facebook_frame.png");
    _frame->setFlippedX(side == E_SIDE::eRight);
    addChild(_frame, kUpperZOrder);
    _picture = Sprite::create(kHeroinePicture);
    addChild(_picture, kLowerZOrder);
    setContentSize(_frame->getContentSize());
}

void PlayerIcon::buildMasked()
{
    const bool inList = _type == E_PLAYER_ICON_TYPE::eListItem;
    if (!inList) {
        _shadow = Sprite::create("gui_player_mask_shadow.png");
        addChild(_shadow, kLowerZOrder);
    }

    // The mask and the picture are centred on the clip's origin.
    Sprite* mask = Sprite::create(inList ? "mailbox_avatar_mask.png" : "gui_player_mask.png");
    _picture = Sprite::create(kMissingPlayerPicture);
    _clip = ClippingNode::create(mask);
    _clip->setAlphaThreshold(0.0f);
    _clip->setContentSize(mask->getContentSize());
    // Lets the highlight colour set on the clip reach the picture inside it.
    _clip->setCascadeColorEnabled(true);
    _clip->addChild(_picture);
    addChild(_clip);

    // The result look gets its size in buildResult(); the plain round one gets none.
    if (inList || _type == E_PLAYER_ICON_TYPE::eMail)
        setContentSize(mask->getContentSize());
    if (_type == E_PLAYER_ICON_TYPE::eResult)
        buildResult();
}

void PlayerIcon::buildResult()
{
    float tilt = -kOuterStarTilt;
    for (RefPtr<Sprite>& star : _stars) {
        star = Sprite::create("gui_fb_star.png");
        star->setVisible(false);
        // std::exchange hands out the old tilt and stores the next, giving -25, 0 and 25 degrees.
        star->setRotation(std::exchange(tilt, tilt + kOuterStarTilt));
        // As children of the shadow the stars move with it, and their places are measured in its
        // space.
        _shadow->addChild(star, kUpperZOrder);
    }

    // The placeholder texts stand in for real ones so that the size computed below has a label
    // width to use; update() replaces both texts and size.
    _nameLabel = GameText::getLabelWithFont("123456789...", kTextFontSize);
    _scoreLabel = GameText::getLabelWithFont("X", kTextFontSize);
    _numberLabel = GameText::getLabelWithFont("1", kRankFontSize);
    addChild(_nameLabel);
    addChild(_scoreLabel);
    addChild(_numberLabel, kUpperZOrder);
    setContentSize({widthOf(_shadow) + widthOf(_nameLabel) + kTextGap, heightOf(_shadow)});
}

void PlayerIcon::updateAvatar(const std::string& userId)
{
    const Data_UserSocial* user = findUser(userId);
    if (!user) {
        showDefaultPicture();
        return;
    }
    // A reused cell must not keep showing the previous user's face.
    if (!showPictureFile(user->getPictureFilePath()) && userId != _userId)
        showDefaultPicture();
    _userId = userId;
}

void PlayerIcon::showDefaultAvatar()
{
    _userId.clear();
    showDefaultPicture();
}

void PlayerIcon::showDefaultPicture()
{
    const bool anonymous = _type == E_PLAYER_ICON_TYPE::eResult || _type == E_PLAYER_ICON_TYPE::eRound;
    _picture->setSpriteFrame(anonymous ? kMissingPlayerPicture : kHeroinePicture);
    // The same sprite may have been scaled to fit a downloaded file, and the default picture is
    // shown at its own size.
    _picture->setScale(1.0f);
}

bool PlayerIcon::showPictureFile(const std::string& path)
{
    // Each failing exit comes before the sprite is touched, so on false the old picture is intact
    // and the caller can decide what to show.
    if (path.empty() || !FileUtils::getInstance()->isFileExist(path))
        return false;
    Texture* texture = TextureCache::getInstance()->addImage(path);
    if (!texture)
        return false;

    _picture->initWithTexture(texture);
    GlobalMethods::sizeToFitWidth(_picture, pictureWidth());
    return true;
}

float PlayerIcon::pictureWidth() const
{
    switch (_type) {
    case E_PLAYER_ICON_TYPE::eFramed: return kFramedPictureShare * widthOf(_frame);
    case E_PLAYER_ICON_TYPE::eMail:
    case E_PLAYER_ICON_TYPE::eListItem: return widthOf(_clip);
    // For the round looks a clip 50 wide gives a picture 40 wide, which leaves a rim inside the
    // mask.
    default: return kRoundPictureShare * widthOf(_clip);
    }
}

void PlayerIcon::update(const Data_UserSocial* user, const S_LEVEL_PROGRESS& progress, const Size& cellSize, int rank)
{
    if (_type != E_PLAYER_ICON_TYPE::eResult)
        return;

    // Without a user the labels are filled from a default-constructed record.
    const S_SOCIAL_USER shown = user ? user->getUser() : S_SOCIAL_USER();
    _nameLabel->setString(shown.getStrippedName(kNameLimit));
    _scoreLabel->setString(std::to_string(progress.score));
    _numberLabel->setString(std::to_string(rank));
    updateForStars(progress.stars);
    updateAvatar(shown.id);
    // The new size and the new label texts must be in place before layOut(), which centres the
    // content using both.
    setContentSize(cellSize);
    layOut();
}

void PlayerIcon::updateForStars(int count)
{
    // std::ssize is signed, so a negative count passes this test and is treated as 0 below; an
    // unsigned size would turn it into a huge number and return here.
    if (_type != E_PLAYER_ICON_TYPE::eResult || count >= std::ssize(kStarPlaces))
        return;

    for (std::size_t index = 0; index < _stars.size(); ++index) {
        // Two stars use the outer places and hide the middle one: on a shadow 100 x 100 they stand
        // at (30, 15) and (70, 15).
        const std::optional<Vec2>& place = kStarPlaces[std::max(count, 0)][index];
        _stars[index]->setVisible(place.has_value());
        if (place)
            _stars[index]->setPosition(place->x * widthOf(_shadow), place->y * heightOf(_shadow));
    }
}

void PlayerIcon::layOut()
{
    switch (_type) {
    case E_PLAYER_ICON_TYPE::eFramed:
        _frame->setPosition(_frame->getContentSize().center());
        _picture->setPosition(_frame->getPosition());
        break;
    case E_PLAYER_ICON_TYPE::eMail:
    case E_PLAYER_ICON_TYPE::eListItem: _clip->setPosition(getContentSize().center()); break;
    case E_PLAYER_ICON_TYPE::eResult: layOutResult(); break;
    case E_PLAYER_ICON_TYPE::eRound: break;
    }
    // Done after the switch, because the shadow follows wherever the clip has just been put. The
    // framed look has no shadow.
    if (_shadow)
        _shadow->setPosition(_clip->getPosition());
}

void PlayerIcon::layOutResult()
{
    const Size size = getContentSize();
    const float contentWidth = widthOf(_clip) + kTextGap + std::max(widthOf(_nameLabel), widthOf(_scoreLabel));
    // Clip, gap and the wider label are centred as one block. In a cell 200 wide with a clip of
    // 50, a gap of 5 and a label of 45, the block is 100 wide and starts at 50; the clip's middle
    // is then at 75 and the texts start at 105.
    const float left = (size.width - contentWidth) / 2;
    _clip->setPosition(left + widthOf(_clip) / 2, size.height / 2);
    _numberLabel->setPosition(_clip->getPosition() + Vec2(0.0f, kRankLift * heightOf(_shadow)));

    const float textX = left + widthOf(_clip) + kTextGap;
    placeAt(_nameLabel, kAnchorLeft, {textX, kNameHeight * size.height});
    placeAt(_scoreLabel, kAnchorLeft, {textX, kScoreHeight * size.height});
}

void PlayerIcon::setCascadeOpacityEnabled(bool enabled)
{
    CarouselCell::setCascadeOpacityEnabled(enabled);
    // The clip and the shadow need the flag themselves to hand opacity on to their own children,
    // the picture and the stars.
    if (_clip)
        _clip->setCascadeOpacityEnabled(enabled);
    if (_shadow)
        _shadow->setCascadeOpacityEnabled(enabled);
}

void PlayerIcon::onCellHighlight()
{
    // The framed look has no clip and therefore no highlight.
    if (_clip && isEnabled())
        _clip->setColor(kHighlightColor);
}

void PlayerIcon::onCellUnHighlight()
{
    if (_clip && isEnabled())
        _clip->setColor(kWhite);
}

void PlayerIcon::onAvatarDownloaded(Notification* event)
{
    // An icon with an id reloads only when the download is for that id.
    if (_userId.empty() || _userId == Notification_onAvatarDownloaded::read(event))
        updateAvatar(_userId);
}

} // namespace game
