/*
 * Keeps a social user's record and decides when the picture is downloaded. Both init and
 * updateWithURL end in ensureProfilePicture, which does nothing when the user id yields no file
 * path.
 */
#include "data/social/Data_UserSocial.h"

#include "core/device/NetworkNative.h"
#include "core/device/PlatformUtils.h"
#include "engine/io/FileUtils.h"

namespace game {

void Data_UserSocial::init(const S_SOCIAL_USER& user, bool isPlayer)
{
    _user = user;
    _isPlayer = isPlayer;
    // _user holds this address already, so it counts as the same and the download is forced.
    updateWithURL(user.pictureUrl);
}

void Data_UserSocial::updateWithURL(const std::string& url)
{
    // Compared before the assignment, after which both would be equal.
    const bool sameAddress = url == _user.pictureUrl;
    _user.pictureUrl = url;
    if (!url.empty())
        ensureProfilePicture(/*force=*/sameAddress);
}

void Data_UserSocial::ensureProfilePicture(bool force) const
{
    const std::string path = getPictureFilePath();
    if (!path.empty() && (force || !engine::FileUtils::getInstance()->isFileExist(path)))
        NetworkNative::downloadAvatar(_user.pictureUrl, path, _user.id);
}

std::string Data_UserSocial::getPictureFilePath() const
{
    if (!NetworkNative::isSafeUserId(_user.id))
        return {};
    return PlatformUtils::getAppSupportFolder() + "/" + _user.id + ".png";
}

} // namespace game
