/*
 * Unpacks a zip archive held in memory into a folder, reading it through minizip. The constructor
 * moves the bytes into `_stream` and opens the archive at once, but a failed open shows only when
 * `unpack` finds `_zip` empty. `unpack` walks the entries, `unpackEntry` checks an entry's name
 * and stated size before anything is written for it, and `extractFile` copies the contents out in
 * chunks. An error message travels up through all three, an empty optional meaning success, while
 * `_limits` and `_unpackedBytes` carry one run's state from entry to entry.
 */
#include "data/assets/ZipArchive.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <minizip/unzip.h>

namespace game {

using namespace engine;

namespace {

/// With the terminator.
constexpr std::size_t kNameBufferSize = 512;
constexpr std::size_t kChunkSize = 8192;

/// Whether an entry of this name stays inside the folder that it is unpacked into.
bool staysInside(std::string name)
{
    // A backslash counts as a separator too, so that `a\..\b` is caught like `a/../b`.
    std::ranges::replace(name, '\\', '/');
    // The added slashes let one search find `..` at either end as well: `..` becomes `/../` and is
    // refused, while `a..b` becomes `/a..b/` and passes.
    return !name.starts_with('/') && ("/" + name + "/").find("/../") == std::string::npos;
}

} // namespace

// Runs while `_stream` still exists, because `_zip` is declared after it and so is destroyed
// first.
void ZipArchive::Close::operator()(void* zip) const
{
    unzClose(zip);
}

ZipArchive::ZipArchive(std::string name, std::string bytes) : _name(std::move(name)), _stream{std::move(bytes)}
{
    open();
}

std::optional<std::string> ZipArchive::unpack(const std::string& root, const UnpackLimits& limits)
{
    _limits = limits;
    _unpackedBytes = 0;
    if (!_zip)
        return format("Can not open downloaded zip file %s\n", _name.c_str());

    unz_global_info info{};
    if (unzGetGlobalInfo(_zip.get(), &info) != UNZ_OK)
        return format("Can not read file global info of %s\n", _name.c_str());
    if (info.number_entry > _limits.entries)
        return format("%s holds %lu entries, more than the %llu allowed\n", _name.c_str(),
                      static_cast<unsigned long>(info.number_entry), static_cast<unsigned long long>(_limits.entries));

    for (uLong entry = 0; entry < info.number_entry; ++entry) {
        // Opening the archive already selects its first entry, so three entries take two steps.
        if (entry > 0 && unzGoToNextFile(_zip.get()) != UNZ_OK)
            return "Can not read next file for decompressing\n";
        if (std::optional<std::string> error = unpackEntry(root))
            return error;
    }
    return std::nullopt;
}

/// Lets the zip library read the bytes as if they were a file.
void ZipArchive::open()
{
    zlib_filefunc64_def io{};
    io.opaque = &_stream;
    // The callbacks capture nothing, as they must convert to plain function pointers. The stream
    // reaches them through `opaque`, which this one hands back as the handle that the others
    // receive.
    io.zopen64_file = [](voidpf stream, const void*, int) { return stream; };
    io.zclose_file = [](voidpf, voidpf) { return 0; };
    // Asked after a short read. Unless that is an error the library reads zeros, and a cut-off archive opens as empty.
    io.zerror_file = [](voidpf, voidpf) { return 1; };
    io.ztell64_file = [](voidpf, voidpf handle) -> ZPOS64_T { return static_cast<Stream*>(handle)->position; };
    io.zread_file = [](voidpf, voidpf handle, void* buffer, uLong size) -> uLong {
        Stream& stream = *static_cast<Stream*>(handle);
        // `copy` gives fewer bytes near the end and 0 at it, but throws if the position lies past
        // the end, which the seek callback rules out.
        const std::size_t copied = stream.bytes.copy(static_cast<char*>(buffer), size, stream.position);
        stream.position += copied;
        return copied;
    };
    io.zseek64_file = [](voidpf, voidpf handle, ZPOS64_T offset, int origin) -> long {
        Stream& stream = *static_cast<Stream*>(handle);
        if (origin == ZLIB_FILEFUNC_SEEK_CUR)
            offset += stream.position;
        else if (origin == ZLIB_FILEFUNC_SEEK_END)
            offset += stream.bytes.size();
        // The end itself is a valid position: in 100 bytes, offset 100 is accepted and 101 is
        // refused.
        if (offset > stream.bytes.size())
            return -1;
        stream.position = offset;
        return 0;
    };
    _zip.reset(unzOpen2_64(_name.c_str(), &io));
}

std::optional<std::string> ZipArchive::unpackEntry(const std::string& root)
{
    unz_file_info64 info{};
    std::array<char, kNameBufferSize> buffer{};
    // One byte less than the buffer is offered, so the last zero stays as the terminator even when
    // a name fills the rest.
    if (unzGetCurrentFileInfo64(_zip.get(), &info, buffer.data(), buffer.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
        return "Can not read compressed file info\n";

    const std::string name = buffer.data();
    // At most 511 characters fit, so a name of 600 arrives as 511 and is refused. A name with a
    // zero byte inside also comes out shorter than stated.
    const bool cutShort = name.size() != info.size_filename;
    if (cutShort)
        return format("Can not extract file %s: its name is too long\n", name.c_str());
    if (!staysInside(name))
        return format("Can not extract file %s: it would lie outside the folder\n", name.c_str());

    if (info.uncompressed_size > _limits.entryBytes)
        return format("%s would unpack to %llu bytes, more than the %llu allowed to an entry\n", name.c_str(),
                      static_cast<unsigned long long>(info.uncompressed_size),
                      static_cast<unsigned long long>(_limits.entryBytes));

    const std::string path = root + name;
    // A trailing slash marks a directory entry. The output stream creates no folders, so a file's
    // folder must exist by the time its entry comes up.
    if (!name.ends_with('/'))
        return extractFile(name, path);
    if (!FileUtils::getInstance()->createDirectory(path))
        return format("Can not create directory %s\n", path.c_str());
    return std::nullopt;
}

std::optional<std::string> ZipArchive::extractFile(const std::string& entryName, const std::string& path)
{
    if (unzOpenCurrentFile(_zip.get()) != UNZ_OK)
        return format("Can not extract file %s\n", entryName.c_str());

    // A plain stream, because FileUtils would wait for the disk after each of a pack's hundreds of files.
    // The zip library reads no more than an entry's stated size, which is checked before, so only the whole archive
    // needs counting as it comes.
    std::ofstream file(path, std::ios::binary);
    std::array<char, kChunkSize> chunk{};
    int result = 0;
    bool tooLarge = false;
    while (file && (result = unzReadCurrentFile(_zip.get(), chunk.data(), chunk.size())) > 0) {
        // Counted before writing, so the chunk that crosses the limit never reaches the disk. With
        // 10000 bytes allowed, a first chunk of 8192 is written and a second full one stops the
        // loop at 16384.
        _unpackedBytes += static_cast<std::uint64_t>(result);
        tooLarge = _unpackedBytes > _limits.archiveBytes;
        if (tooLarge)
            break;
        file.write(chunk.data(), result);
    }
    // Closing flushes what is still buffered, and a failure there sets the state that `!file`
    // tests below.
    file.close();

    // Closing the entry is what verifies its checksum.
    const int closeResult = unzCloseCurrentFile(_zip.get());
    if (tooLarge)
        return format("%s unpacks to more than the %llu bytes allowed to the whole archive\n", _name.c_str(),
                      static_cast<unsigned long long>(_limits.archiveBytes));
    if (!file)
        return format("Can not create decompress destination file %s\n", path.c_str());
    if (result < 0 || closeResult != UNZ_OK)
        return format("Can not read zip file %s, error code is %d\n", entryName.c_str(),
                      result < 0 ? result : closeResult);
    return std::nullopt;
}

} // namespace game
