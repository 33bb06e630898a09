/*
 * Finds, reads and replaces files for the game. A relative name is tried in each search path and
 * sub-folder, and the answer is cached until something calls forgetLookUps(). Writes go to a draft
 * that is renamed over the target, so a failed write leaves the old file whole. saveFile() adds a
 * list of saves that failed, which readSave() prefers to the disk and retryFailedSaves() works
 * off. _mutex guards the paths and caches, _savesMutex the failed saves; where both are needed,
 * _savesMutex comes first.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/io/AssetProblems.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// What mkostemps() fills in after a saved file's name, and the mark after it that only the game's own drafts carry.
constexpr std::string_view kDraftRandom = ".XXXXXX";
constexpr std::string_view kDraftMark = ".wren-save-draft";

/// Owns a file descriptor.
class OpenFile {
public:
    // Accepts the -1 of a failed open. The calls on it then simply fail, so readers need no check
    // of their own.
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (isOpen())
            close(_descriptor);
    }

    bool isOpen() const { return _descriptor >= 0; }
    bool sync() const { return fsync(_descriptor) == 0; }

    std::optional<std::string> readAll() const
    {
        std::string content;
        if (!readInto(content))
            return std::nullopt;
        return content;
    }

    bool readInto(std::string& content) const
    {
        struct stat status {};
        // A folder can be opened for reading too, and is turned away here.
        if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            return false;
        // A file that cannot be opened leaves `content` untouched, but a read that fails after
        // this line leaves it resized and partly filled.
        content.resize(status.st_size);
        return transferAll(read, content.data(), content.size());
    }

    bool writeAll(std::string_view content) const { return transferAll(write, content.data(), content.size()); }

private:
    // One call may move fewer bytes than asked: if 4 of 10 arrive, the next round asks for 6 at
    // offset 4. An interrupted call is repeated. A count of zero is a failure, as when the file
    // has shrunk since its size was taken. An empty transfer succeeds at once.
    bool transferAll(auto transfer, auto* bytes, std::size_t size) const
    {
        for (std::size_t done = 0; done < size;) {
            const ssize_t count = transfer(_descriptor, bytes + done, size - done);
            if (count > 0)
                done += count;
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    int _descriptor = -1;
};

std::string withSlash(std::string folder)
{
    // An empty name stays empty, because a lone slash would mean the root of the file system.
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

/// The folders with their slashes, followed by the empty folder that stands for "right here".
std::vector<std::string> searchOrder(std::vector<std::string> folders)
{
    std::ranges::transform(folders, folders.begin(), withSlash);
    folders.emplace_back();
    return folders;
}

std::string absoluteFolder(const std::string& folder)
{
    std::error_code error;
    return withSlash(fs::absolute(folder, error));
}

bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

/// Empty for a folder that does not exist.
std::unordered_set<std::string> regularFilesIn(const std::string& folder)
{
    std::unordered_set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored))
            names.insert(entry->path().filename().string());
    }
    return names;
}

/// Makes a rename last through a power cut.
void syncFolderOf(const std::string& path)
{
    // The added dot makes a bare file name, whose folder is empty, mean the current folder.
    const std::string folder = FileUtils::getFolderOf(path) + ".";
    OpenFile(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).sync();
}

/// The name that writeFile() gives a draft: the saved file's name, six letters or digits and the mark.
bool isDraftName(const fs::path& path)
{
    return path.filename().string().ends_with(kDraftMark);
}

/// A save cut short by a kill leaves its draft beside the file, which still holds the last whole save.
void removeLeftDrafts(const std::string& folder)
{
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        std::error_code ignored;
        if (isDraftName(entry->path()) && entry->is_regular_file(ignored))
            fs::remove(entry->path(), ignored);
    }
}

} // namespace

void FileUtils::setAssetRoot(const std::string& folder)
{
    const std::lock_guard lock(_mutex);
    _assetRoot = absoluteFolder(folder);
    forgetLookUps();
}

std::string FileUtils::getAssetRoot() const
{
    const std::lock_guard lock(_mutex);
    return _assetRoot;
}

void FileUtils::setWritablePath(const std::string& folder)
{
    // A save holds both as it writes, the saves' lock first.
    const std::scoped_lock locks(_savesMutex, _mutex);
    // What was kept belongs to the last folder.
    _failedSaves.clear();
    _writablePath = absoluteFolder(folder);
    if (!createDirectory(_writablePath))
        log("Cannot create the save folder \"%s\"", _writablePath.c_str());
    // Holding _savesMutex keeps this sweep from deleting the draft of a saveFile() in progress.
    removeLeftDrafts(_writablePath);
}

std::string FileUtils::getWritablePath() const
{
    const std::lock_guard lock(_mutex);
    return _writablePath;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders)
{
    const std::lock_guard lock(_mutex);
    _searchPaths = folders;
    forgetLookUps();
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& subFolders)
{
    const std::lock_guard lock(_mutex);
    _subFolders = subFolders;
    forgetLookUps();
}

std::vector<std::string> FileUtils::getSearchResolutionsOrder() const
{
    const std::lock_guard lock(_mutex);
    return _subFolders;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    // Absolute names come back unchecked, so a result that is not empty does not prove that such a
    // file exists.
    if (name.empty() || isAbsolutePath(name))
        return name;
    const std::lock_guard lock(_mutex);
    // A miss is kept as well, as an empty path, so a file that appears later is found only once
    // the look-ups are forgotten.
    const auto [entry, isNew] = _fullPaths.try_emplace(name);
    if (isNew)
        entry->second = search(name);
    return entry->second;
}

void FileUtils::purgeCachedEntries()
{
    const std::lock_guard lock(_mutex);
    forgetLookUps();
}

bool FileUtils::isFileExist(const std::string& name) const
{
    return isAbsolutePath(name) ? isRegularFile(name) : !fullPathForFilename(name).empty();
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const
{
    // A name that was not found gives an empty path, which open() refuses, and so ends as nullopt.
    return OpenFile(open(fullPathForFilename(name).c_str(), O_RDONLY | O_CLOEXEC)).readAll();
}

bool FileUtils::readFileInto(const std::string& name, std::string& content) const
{
    return OpenFile(open(fullPathForFilename(name).c_str(), O_RDONLY | O_CLOEXEC)).readInto(content);
}

std::optional<std::string> FileUtils::readAsset(const std::string& name) const
{
    std::optional<std::string> content = readFile(name);
    if (!content)
        AssetProblems::reportMissing(name);
    return content;
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    // A missing file and an empty one look the same to the caller.
    return readFile(name).value_or(std::string());
}

bool FileUtils::writeFile(const std::string& path, std::string_view content)
{
    if (writeQuietly(path, content))
        return true;
    log("Cannot write \"%s\": %s", path.c_str(), std::strerror(errno));
    return false;
}

// Leaves errno for writeFile() to log. Other readers of the path see either the old content or all
// of the new.
bool FileUtils::writeQuietly(const std::string& path, std::string_view content)
{
    // The draft lies in the target's own folder, so the rename stays within one file system.
    // mkostemps() replaces the six X's and needs the length of the mark that follows them.
    std::string draftPath = path + std::string(kDraftRandom) + std::string(kDraftMark);
    const OpenFile draft(mkostemps(draftPath.data(), static_cast<int>(kDraftMark.size()), O_CLOEXEC));
    // The order matters: the content must be on the disk before the rename, or a power cut could
    // leave the final name on an incomplete file.
    if (draft.isOpen() && draft.writeAll(content) && draft.sync() && renameFile(draftPath, path)) {
        std::unique_lock lock(_mutex);
        // The observer is copied and then called without _mutex, so it may replace itself. During
        // saveFile() and retryFailedSaves() the thread still holds _savesMutex here.
        if (const auto observer = _writeObserver) {
            lock.unlock();
            observer(path, content);
        }
        return true;
    }

    // Kept because unlink() may overwrite it.
    const int error = errno;
    if (draft.isOpen())
        unlink(draftPath.c_str());
    errno = error;
    return false;
}

bool FileUtils::saveFile(const std::string& path, std::string_view content, SaveKind kind)
{
    // Held over both the write and the change to the list, so that two saves of one path cannot
    // leave the older content as the kept one.
    std::unique_lock saving(_savesMutex);
    const bool written = writeFile(path, content);
    const auto kept = std::ranges::find(_failedSaves, path, &FailedSave::path);
    if (written) {
        // The kept content is now older than the file, and a retry would put it back.
        if (kept != _failedSaves.end())
            _failedSaves.erase(kept);
        return true;
    }
    if (kept != _failedSaves.end()) {
        // A path has at most one entry, with its latest content and the greater of the kinds seen.
        // The observer hears only of the failure that creates the entry.
        kept->content = content;
        kept->kind = std::max(kept->kind, kind);
        return false;
    }

    _failedSaves.push_back({path, std::string(content), kind});
    if (const auto observer = _saveFailureObserver) {
        // Released so that the observer may itself save or read saves.
        saving.unlock();
        observer(path, kind);
    }
    return false;
}

std::size_t FileUtils::retryFailedSaves()
{
    const std::lock_guard saving(_savesMutex);
    // Uses the quiet write, so that repeated attempts do not fill the log. Whatever fails again
    // stays in the list for the next call.
    std::erase_if(_failedSaves, [this](const FailedSave& save) {
        if (!writeQuietly(save.path, save.content))
            return false;
        log("Saved \"%s\" after all", save.path.c_str());
        return true;
    });
    return _failedSaves.size();
}

std::size_t FileUtils::countFailedSaves() const
{
    const std::lock_guard saving(_savesMutex);
    return _failedSaves.size();
}

std::optional<std::string> FileUtils::readSave(const std::string& path) const
{
    {
        const std::lock_guard saving(_savesMutex);
        // Content that could not be written is newer than the file, so it wins.
        if (const auto kept = std::ranges::find(_failedSaves, path, &FailedSave::path); kept != _failedSaves.end())
            return kept->content;
    }
    return readFile(path);
}

void FileUtils::setSaveFailureObserver(std::function<void(const std::string& path, SaveKind kind)> observer)
{
    const std::lock_guard saving(_savesMutex);
    _saveFailureObserver = std::move(observer);
}

void FileUtils::setWriteObserver(std::function<void(const std::string& path, std::string_view content)> observer)
{
    const std::lock_guard lock(_mutex);
    _writeObserver = std::move(observer);
}

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath)
{
    if (rename(oldPath.c_str(), newPath.c_str()) != 0)
        return false;
    syncFolderOf(newPath);
    // The old name has stopped existing and the new one may have begun to, so a cached answer for
    // either could be wrong.
    noteChange(oldPath);
    noteChange(newPath);
    return true;
}

bool FileUtils::removeFile(const std::string& path)
{
    {
        const std::lock_guard saving(_savesMutex);
        // Without this, a later retry would bring the removed file back.
        std::erase_if(_failedSaves, [&](const FailedSave& save) { return save.path == path; });
    }
    const bool removed = unlink(path.c_str()) == 0;
    noteChange(path);
    return removed;
}

bool FileUtils::isDirectoryExist(const std::string& folder) const
{
    std::error_code error;
    return fs::is_directory(underAssetRoot(folder), error);
}

std::vector<std::string> FileUtils::listDirectory(const std::string& folder) const
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(underAssetRoot(folder), error), end; !error && entry != end;
         entry.increment(error))
        names.push_back(entry->path().filename());
    // The file system gives its entries in no particular order. Sub-folders are listed along with
    // files.
    std::ranges::sort(names);
    return names;
}

bool FileUtils::createDirectory(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    // An existing folder counts as success, though create_directories() returns false for it;
    // hence the look at the error.
    return !error;
}

bool FileUtils::removeDirectory(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    // Done after a failure too, since part of the tree may be gone.
    purgeCachedEntries();
    return !error;
}

bool FileUtils::isAbsolutePath(std::string_view path)
{
    return path.starts_with('/');
}

std::string FileUtils::getFolderOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // The slash stays, so a name can be appended directly: "ui/a.png" gives "ui/", and "a.png"
    // gives an empty folder.
    return std::string(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1));
}

// The caller holds _mutex. With search path "ui" and sub-folder "hd", the folders tried under the
// asset root are "ui/hd/", "ui/", "hd/" and the root itself; the first that holds the file wins.
std::string FileUtils::search(const std::string& name) const
{
    const std::vector<std::string> subFolders = searchOrder(_subFolders);
    for (const std::string& searchPath : searchOrder(_searchPaths)) {
        for (const std::string& subFolder : subFolders) {
            const std::string folder = underAssetRoot(searchPath) + subFolder;
            if (holdsFile(folder, name))
                return folder + name;
        }
    }
    return {};
}

bool FileUtils::holdsFile(const std::string& folder, const std::string& name) const
{
    const std::string path = folder + name;
    // The assets do not change while the game runs, so each of their folders is read once. What is downloaded lands
    // in the writable path, by other means than this class, and is asked for every time.
    const bool isAsset = !_assetRoot.empty() && path.starts_with(_assetRoot) &&
                         (_writablePath.empty() || !path.starts_with(_writablePath));
    if (!isAsset)
        return isRegularFile(path);
    // The name may contain folders of its own, so the path is split anew: "ui/" with "icons/a.png"
    // looks for "a.png" in the listing of "ui/icons/". A folder that does not exist gets an empty
    // listing, which is kept too.
    const std::size_t nameStart = path.rfind('/') + 1;
    const auto [listing, isNew] = _assetFolders.try_emplace(path.substr(0, nameStart));
    if (isNew)
        listing->second = regularFilesIn(listing->first);
    return listing->second.contains(path.substr(nameStart));
}

void FileUtils::forgetLookUps() const
{
    // Both go together, because the full paths were found through the listings. Callers hold
    // _mutex.
    _fullPaths.clear();
    _assetFolders.clear();
}

std::string FileUtils::underAssetRoot(const std::string& folder) const
{
    // getAssetRoot() locks _mutex, which search() and noteChange() already hold at this point, so
    // that mutex has to be recursive.
    return isAbsolutePath(folder) ? folder : getAssetRoot() + folder;
}

void FileUtils::noteChange(const std::string& path)
{
    const std::lock_guard lock(_mutex);
    // The empty folder that searchOrder() adds stands for the asset root, so a change anywhere
    // below it counts. A write outside all these folders, such as a save kept elsewhere, leaves
    // the caches alone.
    const auto holdsPath = [&](const std::string& folder) { return path.starts_with(underAssetRoot(folder)); };
    if (std::ranges::any_of(searchOrder(_searchPaths), holdsPath))
        forgetLookUps();
}

} // namespace engine
