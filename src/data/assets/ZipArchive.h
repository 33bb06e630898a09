#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace game {

/// A zip file, held in memory, that can be unpacked into a folder.
class ZipArchive {
public:
    /// `name` only appears in error messages.
    ZipArchive(std::string name, std::string bytes);
    /// The zip library keeps the address of the bytes.
    ZipArchive(ZipArchive&&) = delete;

    /// Unpacks the entries in their order under `root`, which ends in a separator, and stops at the first failure,
    /// whose message it returns. No entry can reach outside `root`, and only directory entries create folders.
    std::optional<std::string> unpack(const std::string& root);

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
    Stream _stream;
    std::unique_ptr<void, Close> _zip;
};

} // namespace game
