/*
 * Finds the picture for a particle definition, trying the cheapest source first. A name that is
 * known among the frames or on disk wins; otherwise the text carried in the definition is decoded
 * from base64, unzipped and made into a texture. The resulting frame goes into the shared frame
 * cache, so later systems with the same name and data skip the unpacking.
 */
#include "engine/particles/ParticlePicture.h"

#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

#include <array>
#include <memory>
#include <zlib.h>

namespace engine {
namespace {

// 16 MiB of unpacked data, which keeps a small packed text from growing without bound.
constexpr std::size_t kMaxPictureBytes = 16 << 20;

/// Passes over whatever is no base64 digit, such as line ends and padding.
std::string decodeBase64(std::string_view text)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int kBitsPerDigit = 6;
    constexpr int kBitsPerByte = 8;

    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = kDigits.find(character);
        if (digit == std::string_view::npos)
            continue;
        // Old bits are never cleared: they drop off the top of the unsigned value, and the cast to
        // char below keeps just the lowest eight. Digits 19 and 22 make 1238 in 12 bits; shifted
        // right by 4 that is 77, and 4 bits wait for the next digit.
        bits = bits << kBitsPerDigit | digit;
        bitCount += kBitsPerDigit;
        if (bitCount >= kBitsPerByte) {
            bitCount -= kBitsPerByte;
            bytes.push_back(static_cast<char>(bits >> bitCount));
        }
    }
    // Fewer than eight bits left at the end are filler and are dropped.
    return bytes;
}

/// Empty when the data is damaged or too large.
std::string gunzip(std::string packed)
{
    // Added to the window size, this makes zlib recognise a gzip or a zlib header by itself.
    constexpr int kDetectHeader = 32;
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + kDetectHeader) != Z_OK)
        return {};
    // Ends the stream on each return from here on; it is set up only once initialisation has
    // succeeded.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string bytes;
    std::array<char, 4096> chunk{};
    int status = Z_OK;
    // Cut-off input ends the loop too, as inflate stops returning Z_OK when it can make no
    // progress.
    while (status == Z_OK && bytes.size() < kMaxPictureBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // Only Z_STREAM_END shows that the data was complete and its checksum right, so partial output
    // is discarded.
    return status == Z_STREAM_END ? bytes : std::string();
}

/// Tools give different pictures one name, so these are kept among the frames by their content.
SpriteFrame* findCarriedPicture(const std::string& name, const std::string& data)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The hash is taken of the packed text, so a known picture is found before any decoding.
    const std::string key = name + '#' + std::to_string(std::hash<std::string>()(data));
    if (SpriteFrame* known = frames->getSpriteFrameByName(key))
        return known;

    Texture* texture = Texture::createWithFileData(gunzip(decodeBase64(data)), name);
    if (!texture) {
        AssetProblems::reportDamaged(name, "the copy in a particle definition is no gzipped picture");
        return nullptr;
    }
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
    frames->addSpriteFrame(frame, key);
    return frame;
}

} // namespace

SpriteFrame* findParticlePicture(const ValueMap& definition)
{
    const SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    const std::string name = valueAt(definition, "textureFileName").asString();
    // Existence is checked first so that an absent name falls through to the carried data instead
    // of ending the search.
    if (!name.empty() && (frames->getSpriteFrameByName(name) || FileUtils::getInstance()->isFileExist(name)))
        return frames->findPicture(name);

    const std::string data = valueAt(definition, "textureImageData").asString();
    if (!data.empty())
        return findCarriedPicture(name, data);
    // Reached only when there is no carried data either; a definition with neither name nor data
    // gives null without a report.
    if (!name.empty())
        AssetProblems::reportMissing(name);
    return nullptr;
}

} // namespace engine
