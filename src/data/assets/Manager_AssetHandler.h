#pragma once

#include "core/enums/DataEnums.h"
#include "core/enums/OnlineEnums.h"
#include "core/enums/WorldEnums.h"
#include "core/events/IGeneralNotification.h"
#include "data/JsonFwd.h"
#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// The extension of a level pack's archive; both are zip files.
enum class E_LEVEL_PACK_TYPE { eDat = 0, eZip = 1 };

/// The installed level pack of one kind of world.
struct LevelPackInfo {
    static constexpr int kNoVersion = -1;

    /// The number of the pack in use, or kNoVersion.
    int version = 0;
    /// Red: the last install failed; orange: installing; green: ready.
    E_NETWORK_STATUS state{};
    /// By level number (from 1), the variant files that the pack holds; each variant maps to itself.
    std::map<int, std::map<int, int>> variants;
};

/// Knows where the game's files are: it sets up the resolution and the asset folders, and installs the level packs.
class Manager_AssetHandler : public engine::Singleton<Manager_AssetHandler>, public IGeneralNotification {
public:
    static constexpr const char* kConfigFile = "GameConfig.json";

    // Start-up, in this order.
    /// Unless `fromWindow`, the frame size and content scale of the previous call are used again.
    void initResolution(bool fromWindow);
    void initSearchPaths();
    void initLevels();

    // Resolution and asset folders.
    float getDesignScale() const { return _designScale; }
    /// The scale at which skeleton files are loaded.
    float getSkeletonScale() const { return _skeletonScale; }
    float getContentScale() const { return _contentScale; }
    static E_ASSETS_SCALE getAssetScale(float scale);
    /// Appends the folder's graphics sub-folders, then the folder itself.
    static void getAssetPathListForFolder(const std::string& folder, std::vector<std::string>& list);

    // Where the content is.
    /// The file name of a level (numbered from 1); variant 0 is the plain file.
    static std::string getLevelFileName(int level, int variant);
    /// The full path of a file in the installed pack.
    std::string getLevelFile(const std::string& fileName, E_LEVEL_WORLD_TYPE worldType);
    /// `variant` when the installed pack holds that variant of the level (numbered from 1), else 0.
    int getVariantForLevel(int level, int variant, E_LEVEL_WORLD_TYPE worldType);
    static std::string getMapDefinition(E_LEVEL_WORLD_TYPE worldType);
    static std::string getLevelPackFolder(int version, bool withSlash, E_LEVEL_WORLD_TYPE worldType);
    static std::string getLevelWorldFolder(E_LEVEL_WORLD_TYPE worldType);
    /// A missing file leaves the document with a parse error.
    static void getConfigJSON(JsonDocument& document);
    static std::string getNewConfigFile(int version);

    // Installing one kind's pack.
    /// Unpacks the source folder's newest archive if it is newer than the installed pack, which stays in use on
    /// failure.
    void initLevelsInternal(const std::string& sourceFolder, bool fromAssets, E_LEVEL_PACK_TYPE packType,
                            E_LEVEL_WORLD_TYPE worldType);
    void initLevelPackVariants(int version, E_LEVEL_WORLD_TYPE worldType);
    void setLevelPackState(E_NETWORK_STATUS state, E_LEVEL_WORLD_TYPE worldType);
    /// The highest number among a folder's archives or, if `installed`, among its complete pack folders.
    static int getPathLatestVersionFromPath(const char* folder, bool fromAssets, bool installed, std::string& path,
                                            E_LEVEL_PACK_TYPE packType);
    /// The number in the name of an archive or of an installed folder, or LevelPackInfo::kNoVersion.
    static int getLevelPackVersion(const char* name, bool installed, E_LEVEL_PACK_TYPE packType);
    static bool getMapDefinitionFromPath(const char* folder, bool fromAssets, std::string& path);
    /// Unpacks every entry under `destination`, then marks the folder as complete.
    static bool decompressFile(const std::string& context, const std::string& zipPath, const std::string& destination,
                               bool throughEngineData);
    /// Receives every unpacking error; the player learns of them only through the pack's state.
    static void decompressFileError(const std::string& context, const std::string& message);

    // Texts.
    /// The path without its last separator and what follows it.
    static std::string basename(const std::string& path);
    static std::unique_ptr<char[]> strndupCustom(const char* text, std::size_t length);

    std::map<E_LEVEL_WORLD_TYPE, LevelPackInfo> levelPacks;

private:
    friend class engine::Singleton<Manager_AssetHandler>;
    Manager_AssetHandler();
    ~Manager_AssetHandler() override;

    int installNewestPack(const std::string& sourceFolder, bool fromAssets, E_LEVEL_PACK_TYPE packType,
                          E_LEVEL_WORLD_TYPE worldType);

    float _designScale = 1.0f;
    float _skeletonScale = 1.0f;
    float _contentScale = 1.0f;
    engine::Size _frameSize;
};

} // namespace game
