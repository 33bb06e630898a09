/*
 * Sets up the design resolution and the asset folders, and keeps one installed level pack for each
 * listed kind of world. An install runs from initLevelsInternal to installNewestPack, which
 * compares the numbers in the archive and folder names, unpacks a newer archive into a folder of
 * its own and removes the former one only after that. The map definition and the list of variants
 * follow, and last the version in `levelPacks` changes. The look-ups for level files build their
 * paths from that version, so they depend on the install having run.
 */
#include "data/assets/Manager_AssetHandler.h"

#include "core/CommandLineHelper.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/device/AssetManager.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "data/assets/ZipArchive.h"
#include "data/config/Data_GameConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

namespace game {

using namespace engine;

namespace {

constexpr float kContentScale = 2.0f;
/// Skeletons are drawn at this multiple of the design size.
constexpr float kSkeletonDensity = 4.0f;
/// From this height-to-width ratio on, the design grows taller with the screen and keeps its width.
constexpr float kTallScreenRatio = 1.8f;
// Applies below kTallScreenRatio: the design is then 1.1 times C_DESIGN_HEIGHT high, whatever the
// frame's size in pixels.
constexpr float kOrdinaryScreenFactor = 1.1f;

constexpr const char* kGraphicsSubFolders[] = {
    "Backgrounds/Game", "Backgrounds/Map",     "Backgrounds/Menu", "Backgrounds/Rerirav",
    "Foregrounds/Game", "Foregrounds/Map",     "Particles",        "special_offers",
    "Jewels",           "Spine/Backgrounds",   "Spine/Character",  "Spine/Girl",
    "Spine/Map",        "Spine/Map_Creatures", "Spine/Monsters",   "Spine/Tutorials",
    "Spine/Others",
};
constexpr const char* kOtherAssetFolders[] = {
    "Common/Graphics/2x", "fonts",     "Common",     "Common/Languages",      "Common/LevelPacks",
    "Common/Particle",    "res/Music", "res/Sounds", "res/Graphics/Particle", "LaunchScreen",
};

// Used both to name the pack folders and to read the version back from a name. If it changed,
// packs already installed would no longer be recognised.
constexpr std::string_view kPackPrefix = "LevelPack_";
constexpr std::string_view kLevelFilePrefix = "level";
constexpr const char* kMapDefinitionFile = "MapDefinition.dat";
/// Written last into a pack's folder; without it the pack does not count as installed.
constexpr const char* kMarkerFile = "ConfirmFile.dat";
/// With room for any real pack: the sample main map's 280 levels unpack to 0.3 MB in files of 1.4 kB at most.
constexpr UnpackLimits kLevelPackLimits{
    .entryBytes = std::uint64_t{16} << 20,
    .archiveBytes = std::uint64_t{64} << 20,
    .entries = 10'000,
};
constexpr const char* kSeparators = "/\\";

// Both folder columns are stored data in effect: renaming an installedFolder makes the packs on
// the device unfindable, so they would be unpacked again. Each sourceFolder ends with a slash
// because file names are appended to it directly.
constexpr struct {
    E_LEVEL_WORLD_TYPE worldType;
    const char* installedFolder;
    const char* sourceFolder;
} kPackFolders[] = {
    {E_LEVEL_WORLD_TYPE::eMap, "Map", "Common/LevelPacks/Map/"},
    {E_LEVEL_WORLD_TYPE::eGoldMine, "GoldMine", "Common/LevelPacks/GoldMine/"},
    {E_LEVEL_WORLD_TYPE::eNightlyChallenge, "NightlyChallenge", "Common/LevelPacks/NightlyChallenge/"},
    {E_LEVEL_WORLD_TYPE::eForest, "ParallelForest", "Common/LevelPacks/ParallelForest/"},
    {E_LEVEL_WORLD_TYPE::eMountains, "ParallelMountains", "Common/LevelPacks/ParallelMountains/"},
    {E_LEVEL_WORLD_TYPE::eDesert, "ParallelDesert", "Common/LevelPacks/ParallelDesert/"},
    {E_LEVEL_WORLD_TYPE::eSea, "ParallelSea", "Common/LevelPacks/ParallelSea/"},
    {E_LEVEL_WORLD_TYPE::eCircus, "ParallelCircus", "Common/LevelPacks/ParallelCircus/"},
    // The asset folder really has a capital L.
    {E_LEVEL_WORLD_TYPE::eClockwork, "ParallelClockworld", "Common/LevelPacks/ParallelCLockworld/"},
    {E_LEVEL_WORLD_TYPE::eScience, "ParallelScience", "Common/LevelPacks/ParallelScience/"},
};

/// The folder that holds a world's installed packs and its map definition.
std::string installedRoot(E_LEVEL_WORLD_TYPE worldType)
{
    // Ends with a slash, since the callers append a file or folder name as it is.
    return PlatformUtils::getAppSupportFolder() + "LevelPacks/" + Manager_AssetHandler::getLevelWorldFolder(worldType) +
           "/";
}

/// The number that a text starts with, or 0.
int leadingNumber(std::string_view text)
{
    return truncateTo<int>(static_cast<double>(parseInteger(text)));
}

void installMapDefinition(const std::string& sourceFolder, bool fromAssets, E_LEVEL_WORLD_TYPE worldType)
{
    std::string source;
    // A source folder without a map definition leaves the installed one in place.
    if (!Manager_AssetHandler::getMapDefinitionFromPath(sourceFolder.c_str(), fromAssets, source))
        return;

    const std::string root = installedRoot(worldType);
    FileUtils::getInstance()->createDirectory(root);
    PropertyList::write(root + kMapDefinitionFile, PropertyList::readMap(source));
}

} // namespace

Manager_AssetHandler::Manager_AssetHandler()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

Manager_AssetHandler::~Manager_AssetHandler() = default;

void Manager_AssetHandler::initResolution(bool fromWindow)
{
    View* view = View::getInstance();
    // A call with `fromWindow` has to come first: the ratio below divides by the width of
    // `_frameSize`, which is filled in only here.
    if (fromWindow) {
        _frameSize = view->getFrameSize();
        _contentScale = kContentScale;
    }

    const float ratio = _frameSize.height / _frameSize.width;
    const float factor = ratio >= kTallScreenRatio ? ratio / kTallScreenRatio : kOrdinaryScreenFactor;
    // A frame of 1440 x 3040 has the ratio 2.11, hence the factor 1.17, and its design height
    // becomes 1.17 times C_DESIGN_HEIGHT. `_contentScale` is multiplied in here and divided out
    // again when `design` is computed, so it does not affect the design size.
    _designScale = _contentScale * factor / (_frameSize.height / C_DESIGN_HEIGHT);
    // The content scale cancels out, which leaves 1 / kSkeletonDensity = 0.25.
    _skeletonScale = _contentScale / (_contentScale * kSkeletonDensity);

    const Size design = _frameSize * _designScale / _contentScale;
    // The view widens this to cover the frame: 1440 x 3040 pixels give 266 x 562 here and 267 x 562 in the end.
    view->setDesignResolutionSize({std::floor(design.width), std::floor(design.height)});
    Director::getInstance()->setContentScaleFactor(_contentScale);
}

void Manager_AssetHandler::initSearchPaths()
{
    std::vector<std::string> folders;
    getAssetPathListForFolder("res/Graphics/2x/", folders);
    folders.insert(folders.end(), std::begin(kOtherAssetFolders), std::end(kOtherAssetFolders));

    FileUtils* files = FileUtils::getInstance();
    // Read by its path from the asset root, because the folder list is handed over only at the end
    // of this method.
    const int assetVersion = leadingNumber(files->getStringFromFile("Common/AssetVersion.txt"));
    if (const std::string downloaded = AssetManager::getPathFoVersion(assetVersion, /*absolute=*/true);
        !downloaded.empty()) {
        // Joins the list last, behind the folders named in this code.
        folders.push_back(downloaded);
        AssetManager::prepareAssets(_contentScale, assetVersion, {});
    }

    files->setSearchPaths({});
    files->setSearchResolutionsOrder(folders);
}

void Manager_AssetHandler::initLevels()
{
    // With `fromAssets` set, each version is stored before the call returns, so the level files
    // can be looked up as soon as this loop is done.
    for (const auto& pack : kPackFolders)
        initLevelsInternal(pack.sourceFolder, /*fromAssets=*/true, E_LEVEL_PACK_TYPE::eDat, pack.worldType);
}

E_ASSETS_SCALE Manager_AssetHandler::getAssetScale(float scale)
{
    // Scales between two steps round down: 3.9 counts as 3x, and anything below 2, zero included,
    // as 1x.
    if (scale >= 4.0f)
        return E_ASSETS_SCALE::e4x;
    if (scale >= 3.0f)
        return E_ASSETS_SCALE::e3x;
    return scale >= 2.0f ? E_ASSETS_SCALE::e2x : E_ASSETS_SCALE::e1x;
}

void Manager_AssetHandler::getAssetPathListForFolder(const std::string& folder, std::vector<std::string>& list)
{
    // No separator is put in between, so `folder` must end with one: "res/Graphics/2x/" and
    // "Jewels" give "res/Graphics/2x/Jewels".
    for (const char* subFolder : kGraphicsSubFolders)
        list.push_back(folder + subFolder);
    list.push_back(folder);
}

std::string Manager_AssetHandler::getLevelFileName(int level, int variant)
{
    // Level 12 gives "level12.txt" for variant 0 and "level12_3.txt" for variant 3.
    // initLevelPackVariants recognises files by comparing them with this exact form, so a change
    // here also changes which files count as variants.
    return variant != 0 ? format("level%d_%d.txt", level, variant) : format("level%d.txt", level);
}

std::string Manager_AssetHandler::getLevelFile(const std::string& fileName, E_LEVEL_WORLD_TYPE worldType)
{
    // The subscript adds an entry with version 0 for a world that has none yet, so even this
    // look-up can change `levelPacks`.
    return getLevelPackFolder(levelPacks[worldType].version, /*withSlash=*/true, worldType) + fileName;
}

int Manager_AssetHandler::getVariantForLevel(int level, int variant, E_LEVEL_WORLD_TYPE worldType)
{
    const auto& variants = levelPacks[worldType].variants;
    const auto listed = variants.find(level);
    if (listed == variants.end() || !listed->second.contains(variant))
        return 0;
    // The list alone is not enough: it describes the folder as it was when last scanned, while
    // getLevelFile goes by the version in use now.
    return FileUtils::getInstance()->isFileExist(getLevelFile(getLevelFileName(level, variant), worldType)) ? variant
                                                                                                            : 0;
}

std::string Manager_AssetHandler::getMapDefinition(E_LEVEL_WORLD_TYPE worldType)
{
    const std::string editorPath = CommandLineHelper::getInstance()->getLevelEditorPath();
    // A path from the command line replaces the definition of every world, whatever `worldType`
    // says.
    return editorPath.empty() ? installedRoot(worldType) + kMapDefinitionFile : editorPath;
}

std::string Manager_AssetHandler::getLevelPackFolder(int version, bool withSlash, E_LEVEL_WORLD_TYPE worldType)
{
    // Version 7 of the main map gives a path ending in "LevelPacks/Map/LevelPack_7/". Callers that
    // append a file name or unpack into the folder need the slash.
    return installedRoot(worldType).append(kPackPrefix) + std::to_string(version) + (withSlash ? "/" : "");
}

std::string Manager_AssetHandler::getLevelWorldFolder(E_LEVEL_WORLD_TYPE worldType)
{
    for (const auto& pack : kPackFolders) {
        if (pack.worldType == worldType)
            return pack.installedFolder;
    }
    // A world without a row in the table gets an empty name, so a new world needs a row before its
    // packs can have a folder of their own.
    return {};
}

void Manager_AssetHandler::getConfigJSON(JsonDocument& document)
{
    document = json::parse(FileUtils::getInstance()->getStringFromFile(kConfigFile));
}

std::string Manager_AssetHandler::getNewConfigFile(int version)
{
    const int compatibility = Data_GameConfig::getInstance()->getCFGOthers().versionCompatibility;
    // Compatibility 3 and version 15 give "GameConfig_3_15.zip" in a folder named after the
    // platform.
    return format("%s/%s_%d_%d.zip", PlatformUtils::getPlatformID().c_str(), "GameConfig", compatibility, version);
}

void Manager_AssetHandler::initLevelsInternal(const std::string& sourceFolder, bool fromAssets,
                                              E_LEVEL_PACK_TYPE packType, E_LEVEL_WORLD_TYPE worldType)
{
    const int version = installNewestPack(sourceFolder, fromAssets, packType, worldType);
    // Runs on every call, even when no newer pack was found or the unpacking failed, because the
    // definition takes no part in the version comparison.
    installMapDefinition(sourceFolder, fromAssets, worldType);
    // The version is passed along because `levelPacks` still holds the former one at this point.
    initLevelPackVariants(version, worldType);

    // A pack from outside the assets may be installed on another thread.
    const auto useVersion = [this, version, worldType] { levelPacks[worldType].version = version; };
    // The lambda holds copies of the version and the world, so it can run after this method has
    // returned; it also holds `this`, so the manager must still exist then. Until it runs,
    // getLevelFile goes by the former version.
    if (fromAssets)
        useVersion();
    else
        Director::getInstance()->getScheduler()->runOnEngineThread(useVersion);
}

/// Returns the version to use from now on.
int Manager_AssetHandler::installNewestPack(const std::string& sourceFolder, bool fromAssets,
                                            E_LEVEL_PACK_TYPE packType, E_LEVEL_WORLD_TYPE worldType)
{
    std::string archive;
    std::string oldFolder;
    const int offered =
        getPathLatestVersionFromPath(sourceFolder.c_str(), fromAssets, /*installed=*/false, archive, packType);
    // With `installed` set the extension is not looked at, so the pack type passed here has no
    // effect.
    const int installed = getPathLatestVersionFromPath(installedRoot(worldType).c_str(), /*fromAssets=*/false,
                                                       /*installed=*/true, oldFolder, E_LEVEL_PACK_TYPE::eZip);
    // Equal numbers count as installed, so changed content needs a higher number to reach the
    // device. A source without any archive ends up here too: `offered` is then -1, and `installed`
    // is never lower than that.
    if (offered <= installed) {
        setLevelPackState(E_NETWORK_STATUS::eGreen, worldType);
        return installed;
    }

    setLevelPackState(E_NETWORK_STATUS::eOrange, worldType);
    FileUtils* files = FileUtils::getInstance();
    const std::string newFolder = getLevelPackFolder(offered, /*withSlash=*/true, worldType);
    // A folder with this number may be left from an unpacking that was cut short; without its
    // marker it did not count as installed. It is cleared first so that none of its files mix with
    // the new ones.
    if (!files->removeDirectory(newFolder) || !files->createDirectory(newFolder)) {
        decompressFileError("", format("The level pack \"%s\" is refused: its folder \"%s\" cannot be made anew",
                                       archive.c_str(), newFolder.c_str()));
        setLevelPackState(E_NETWORK_STATUS::eRed, worldType);
        return installed;
    }
    if (!decompressFile("", archive, newFolder, /*throughEngineData=*/true)) {
        // What it had unpacked would only take room; the next start unpacks the pack again.
        files->removeDirectory(newFolder);
        setLevelPackState(E_NETWORK_STATUS::eRed, worldType);
        return installed;
    }

    // The former pack goes only now that the new one is complete with its marker. If the game
    // stops just before this, both folders remain and the next search picks the higher number.
    // Without the check, a first install would try to remove a folder called "LevelPack_-1".
    if (installed != LevelPackInfo::kNoVersion)
        files->removeDirectory(getLevelPackFolder(installed, /*withSlash=*/false, worldType));
    setLevelPackState(E_NETWORK_STATUS::eGreen, worldType);
    return offered;
}

void Manager_AssetHandler::initLevelPackVariants(int version, E_LEVEL_WORLD_TYPE worldType)
{
    const std::string folder = getLevelPackFolder(version, /*withSlash=*/true, worldType);
    auto& variants = levelPacks[worldType].variants;
    // Without this, levels that had variants only in the former pack would stay listed.
    variants.clear();

    for (const std::string& name :
         PlatformUtils::getFolderContent(folder, /*fromAssets=*/false, /*withPrefix=*/false)) {
        // From "level12_3.txt" this reads 12; the loop below then builds "level12_1.txt",
        // "level12_2.txt" and so on until the name matches at 3. The plain "level12.txt" matches
        // nothing and adds no entry, and neither does a variant above
        // C_GAME_CONFIG_MAX_LEVEL_VARIANT. A result of 0 means that the name is not a level file
        // or has no usable number.
        const int level = name.starts_with(kLevelFilePrefix) ? leadingNumber(name.substr(kLevelFilePrefix.size())) : 0;
        if (level == 0)
            continue;
        for (int variant = 1; variant <= C_GAME_CONFIG_MAX_LEVEL_VARIANT; ++variant) {
            if (name == getLevelFileName(level, variant))
                variants[level][variant] = variant;
        }
    }
}

void Manager_AssetHandler::setLevelPackState(E_NETWORK_STATUS state, E_LEVEL_WORLD_TYPE worldType)
{
    // Set before the notification, so that a listener reading the state sees the new one.
    // Listeners are told on each call, even if the state is the same as before.
    levelPacks[worldType].state = state;
    NotificationHelper::getInstance()->onLevelPackChanged();
}

int Manager_AssetHandler::getPathLatestVersionFromPath(const char* folder, bool fromAssets, bool installed,
                                                       std::string& path, E_LEVEL_PACK_TYPE packType)
{
    int best = LevelPackInfo::kNoVersion;
    // Only the entry's own name may count: the folders above it can be called anything.
    for (const std::string& name : PlatformUtils::getFolderContent(folder, fromAssets, /*withPrefix=*/false)) {
        const int version = getLevelPackVersion(name.c_str(), installed, packType);
        const std::string entry = folder + name;
        // If LevelPack_7 has its marker and LevelPack_8 does not, the result is 7. Names without a
        // version give -1 and can't pass the strict comparison. When nothing qualifies, `path`
        // keeps what the caller put in.
        if (version > best && (!installed || FileUtils::getInstance()->isFileExist(entry + "/" + kMarkerFile))) {
            best = version;
            path = entry;
        }
    }
    return best;
}

int Manager_AssetHandler::getLevelPackVersion(const char* name, bool installed, E_LEVEL_PACK_TYPE packType)
{
    const std::string_view text = name;
    const std::size_t prefix = text.find(kPackPrefix);
    const char* extension = packType == E_LEVEL_PACK_TYPE::eZip ? ".zip" : ".dat";
    // "LevelPack_12.dat" gives 12 as eDat but kNoVersion as eZip, while an installed
    // "LevelPack_12" needs no extension. A prefix with no number behind it reads as version 0,
    // which still ranks above kNoVersion.
    if (prefix == std::string_view::npos || (!installed && text.find(extension) == std::string_view::npos))
        return LevelPackInfo::kNoVersion;
    return leadingNumber(text.substr(prefix + kPackPrefix.size()));
}

bool Manager_AssetHandler::getMapDefinitionFromPath(const char* folder, bool fromAssets, std::string& path)
{
    for (const std::string& entry : PlatformUtils::getFolderContent(folder, fromAssets, /*withPrefix=*/true)) {
        // The first match ends the search, and `path` is written only then, so callers have to go
        // by the returned value.
        if (entry.find(kMapDefinitionFile) != std::string::npos) {
            path = entry;
            return true;
        }
    }
    return false;
}

bool Manager_AssetHandler::decompressFile(const std::string& context, const std::string& zipPath,
                                          const std::string& destination, bool throughEngineData)
{
    // What follows the last separator is dropped from the unpacking folder but kept in the
    // marker's path. The two agree only if `destination` ends with a separator: "a/b" would unpack
    // into "a/" and put the marker at "a/bConfirmFile.dat".
    const std::size_t separator = destination.find_last_of(kSeparators);
    if (separator == std::string::npos) {
        decompressFileError(context, format("The level pack \"%s\" is refused: no root path is given in \"%s\"",
                                            zipPath.c_str(), destination.c_str()));
        return false;
    }

    // The engine seeks a relative name among the assets, and takes an absolute one as it is.
    FileUtils* files = FileUtils::getInstance();
    std::error_code ignored;
    // The overload with an error code returns an empty path on failure instead of throwing.
    const std::string source = throughEngineData ? zipPath : std::filesystem::absolute(zipPath, ignored).string();
    const std::string marker = destination + kMarkerFile;

    std::optional<std::string> error = ZipArchive(zipPath, files->getStringFromFile(source))
                                           .unpack(destination.substr(0, separator + 1), kLevelPackLimits);
    // Skipped after a failed unpacking, so the first error is the one reported and no marker is
    // written for a fragment.
    if (!error && !files->writeFile(marker, "0"))
        error = format("Can not create decompress destination file %s\n", marker.c_str());
    if (!error)
        return true;

    // The archive may have brought a marker of its own, which would pass the fragment off as a whole pack.
    files->removeFile(marker);
    // The marker's message ends with a line break, which would otherwise end up inside the text
    // built below.
    if (error->ends_with('\n'))
        error->pop_back();
    decompressFileError(context, format("The level pack \"%s\" is refused: %s", zipPath.c_str(), error->c_str()));
    return false;
}

void Manager_AssetHandler::decompressFileError(const std::string& /*context*/, const std::string& message)
{
    // The message is passed as an argument and not as the format, because it contains paths in
    // which a percent sign would be read as a placeholder.
    log("%s", message.c_str());
}

std::string Manager_AssetHandler::basename(const std::string& path)
{
    // "a/b/c.txt" gives "a/b", and "a/b/" gives "a/b" as well. Without a separator the search
    // yields npos, and the whole path comes back unchanged.
    return path.substr(0, path.find_last_of(kSeparators));
}

std::unique_ptr<char[]> Manager_AssetHandler::strndupCustom(const char* text, std::size_t length)
{
    std::size_t size = 0;
    // The length is tested before the character is read, so a text of at least `length` characters
    // needs no terminator.
    while (size < length && text[size] != '\0')
        ++size;

    // make_unique sets the array to zero, so the extra character is already the terminator:
    // "level" with length 3 gives "lev" in four characters.
    auto copy = std::make_unique<char[]>(size + 1);
    std::copy_n(text, size, copy.get());
    return copy;
}

} // namespace game
