#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

/// How much an archive may unpack to: past any of these the unpacking stops, so that no archive can fill the disk.
struct UnpackLimits {
    std::uint64_t entryBytes = 0;
    std::uint64_t archiveBytes = 0;
    std::uint64_t entries = 0;
};

/// A zip file, held in memory, that can be unpacked into a folder.
class ZipArchive {
public:
    /// `name` only appears in error messages.
    ZipArchive(std::string name, std::string bytes);
    /// The zip library keeps the address of the bytes.
    ZipArchive(ZipArchive&&) = delete;

    /// Unpacks the entries in their order under `root`, which ends in a separator, and stops at the first failure,
    /// whose message it returns. No entry can reach outside `root`, only directory entries create folders, and
    /// symbolic links are unpacked as the plain files that hold their targets.
    std::optional<std::string> unpack(const std::string& root, const UnpackLimits& limits);

private:
    struct Close {
        void operator()(void* zip) const;
    };
    struct Stream {
        std::string bytes;
        std::size_t position = 0;
    };

    void open();
    std::optional<std::string> unpackEntry(const std::string& root);
    std::optional<std::string> extractFile(const std::string& entryName, const std::string& path);

    std::string _name;
    UnpackLimits _limits;
    std::uint64_t _unpackedBytes = 0;
    Stream _stream;
    std::unique_ptr<void, Close> _zip;
};

} // namespace game
