#pragma once

#include "engine/base/Singleton.h"
#include "engine/io/SaveKind.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

/// Finds and reads the assets, and writes the saves. A "name" is an absolute path, or is sought among the assets; a
/// "path" is used as it is. Contents, binary or text, are byte strings. Any thread may call it.
class FileUtils : public Singleton<FileUtils> {
public:
    // The two folders, which the host sets. Both are kept absolute and end in "/".
    void setAssetRoot(const std::string& folder);
    std::string getAssetRoot() const;
    /// Creates the folder if need be.
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;

    // The search order. Each search path, and then the asset root, is tried with each sub-folder and then by itself.
    void setSearchPaths(const std::vector<std::string>& folders);
    void setSearchResolutionsOrder(const std::vector<std::string>& subFolders);
    std::vector<std::string> getSearchResolutionsOrder() const;
    /// Empty when no such asset exists. An absolute path comes back unchanged, existing or not.
    std::string fullPathForFilename(const std::string& name) const;
    /// Look-ups are remembered, failed ones too; this is for assets that appear by other means than this class.
    void purgeCachedEntries();

    // Reading.
    bool isFileExist(const std::string& name) const;
    /// Nothing when the file is missing or unreadable.
    std::optional<std::string> readFile(const std::string& name) const;
    /// readFile() for a file that ought to be there: a failure is reported to AssetProblems.
    std::optional<std::string> readAsset(const std::string& name) const;
    /// readFile() into `content`, whose memory serves again, for a file that is looked at and let go.
    bool readFileInto(const std::string& name, std::string& content) const;
    /// Empty when the file is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;

    // Changing files. Each tells whether it worked.
    /// Whatever happens, the file holds either its old or its new content. Its folder must exist.
    bool writeFile(const std::string& path, std::string_view content);
    /// Tells `observer` of every file that writeFile() replaced, with its new content, on the writer's thread; a
    /// trial records with it what a save held on the way. An empty function stops it.
    void setWriteObserver(std::function<void(const std::string& path, std::string_view content)> observer);
    bool renameFile(const std::string& oldPath, const std::string& newPath);
    /// A save of the file that is still kept is forgotten with it.
    bool removeFile(const std::string& path);

    // Saves, which are kept until they land.
    /// writeFile(), and when that fails the content is kept: retryFailedSaves() writes it once it can, unless a later
    /// save or the removal of the same file comes first. The first failure since the file last landed is told to the
    /// failure observer. Tells whether the file was written now.
    bool saveFile(const std::string& path, std::string_view content, SaveKind kind = SaveKind::eOrdinary);
    /// Writes the kept saves again, in the order in which they first failed, and gives how many are still kept.
    std::size_t retryFailedSaves();
    std::size_t countFailedSaves() const;
    /// What the last save of `path` wrote, or would have written: the content still kept when it failed, else the
    /// file's. Nothing when there is neither.
    std::optional<std::string> readSave(const std::string& path) const;
    /// Told on the saver's thread; an empty function stops it.
    void setSaveFailureObserver(std::function<void(const std::string& path, SaveKind kind)> observer);

    // Folders.
    /// A relative folder is taken from the asset root.
    bool isDirectoryExist(const std::string& folder) const;
    /// The sorted names of the entries; a relative folder is taken from the asset root.
    std::vector<std::string> listDirectory(const std::string& folder) const;
    /// Creates the parents too; a folder that exists is a success.
    bool createDirectory(const std::string& path);
    /// Removes the folder with everything in it; one that does not exist is a success.
    bool removeDirectory(const std::string& path);

    // Paths as text.
    static bool isAbsolutePath(std::string_view path);
    /// Up to and including the last "/"; empty when there is none.
    static std::string getFolderOf(std::string_view path);

private:
    std::string search(const std::string& name) const;
    bool holdsFile(const std::string& folder, const std::string& name) const;
    void forgetLookUps() const;
    std::string underAssetRoot(const std::string& folder) const;
    /// Forgets the look-ups when a file changed where they search.
    void noteChange(const std::string& path);
    /// writeFile() without its log line.
    bool writeQuietly(const std::string& path, std::string_view content);

    struct FailedSave {
        std::string path;
        std::string content;
        SaveKind kind = SaveKind::eOrdinary;
    };

    mutable std::recursive_mutex _mutex;
    std::string _assetRoot;
    std::string _writablePath;
    std::vector<std::string> _searchPaths;
    std::vector<std::string> _subFolders;
    mutable std::unordered_map<std::string, std::string> _fullPaths;
    /// The regular files of each asset folder that a search has looked in, by the folder's path, so that a name is
    /// sought in memory and not by asking the disk in every folder of the search order.
    mutable std::unordered_map<std::string, std::unordered_set<std::string>> _assetFolders;
    std::function<void(const std::string& path, std::string_view content)> _writeObserver;

    /// Held through a save and its bookkeeping, so that a kept save is never older than the file it would replace.
    mutable std::mutex _savesMutex;
    /// In the order of their first failure.
    std::vector<FailedSave> _failedSaves;
    std::function<void(const std::string& path, SaveKind kind)> _saveFailureObserver;
};

} // namespace engine
