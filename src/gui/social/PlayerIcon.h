#pragma once

#include "core/enums/LayoutEnums.h"
#include "core/events/IGeneralNotification.h"
#include "gui/scrolling/CarouselCell.h"

#include <array>
#include <string>

namespace engine {
class ClippingNode;
}

namespace game {

class Data_UserSocial;
struct S_LEVEL_PROGRESS;

enum class E_PLAYER_ICON_TYPE : int {
    eResult = 1,   ///< Round, with stars, name, score and rank: a friend's result on a level.
    eFramed = 2,   ///< In a picture frame, on the map.
    eRound = 3,    ///< Round, with no size of its own.
    eMail = 4,     ///< Round, beside a message.
    eListItem = 5, ///< Under the friend list's mask.
};

/// The profile picture of the player or of a friend. A default picture stands in until the real one has arrived.
class PlayerIcon : public CarouselCell, public IGeneralNotification {
public:
    /// An empty id is the player. Only the framed look has a side: the right one is mirrored.
    static PlayerIcon* createWithUserId(const std::string& userId, E_PLAYER_ICON_TYPE type, E_SIDE side);
    PlayerIcon();
    bool init(const std::string& userId, E_PLAYER_ICON_TYPE type, E_SIDE side);

    // The picture.
    void updateAvatar(const std::string& userId);
    void showDefaultAvatar();
    const engine::Sprite* getPicture() const { return _picture; }

    // The result look; the others ignore these.
    using CarouselCell::update;
    void update(const Data_UserSocial* user, const S_LEVEL_PROGRESS& progress, const engine::Size& cellSize, int rank);
    /// More than three change nothing.
    void updateForStars(int count);

    /// Reaches the picture and the stars too.
    void setCascadeOpacityEnabled(bool enabled);
    void onCellHighlight() override;
    void onCellUnHighlight() override;
    void onAvatarDownloaded(Notification* event) override;

private:
    void buildFramed(E_SIDE side);
    void buildMasked();
    void buildResult();
    void showDefaultPicture();
    bool showPictureFile(const std::string& path);
    float pictureWidth() const;
    void layOut();
    void layOutResult();

    E_PLAYER_ICON_TYPE _type = E_PLAYER_ICON_TYPE::eRound;
    std::string _userId;
    engine::RefPtr<engine::Sprite> _picture;
    engine::RefPtr<engine::Sprite> _frame;
    engine::RefPtr<engine::ClippingNode> _clip;
    engine::RefPtr<engine::Sprite> _shadow;
    std::array<engine::RefPtr<engine::Sprite>, 3> _stars;
    engine::RefPtr<engine::Label> _nameLabel;
    engine::RefPtr<engine::Label> _scoreLabel;
    engine::RefPtr<engine::Label> _numberLabel;
};

} // namespace game
