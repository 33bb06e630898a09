#include "data/social/Data_UserSocial.h"

#include "core/device/PlatformUtils.h"
#include "engine/io/FileUtils.h"
#include "online/NetworkNative.h"

namespace game {

void Data_UserSocial::init(const S_SOCIAL_USER& user, bool isPlayer)
{
    _user = user;
    _isPlayer = isPlayer;
    updateWithURL(user.pictureUrl);
}

void Data_UserSocial::updateWithURL(const std::string& url)
{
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
    // The id comes from the network. A null character would cut the extension off.
    constexpr std::string_view kForbidden("/\\\0", 3);
    if (_user.id.find_first_of(kForbidden) != std::string::npos || _user.id.find("..") != std::string::npos)
        return {};
    return PlatformUtils::getAppSupportFolder() + "/" + _user.id + ".png";
}

} // namespace game
