/*
 * Builds PNG, PVR and CCZ files byte by byte and checks what the decoder makes of them. words
 * packs header fields, pvr2 and pvr3 put a header before raw pixels, ccz compresses such a file,
 * and pngWithFilters composes a PNG with a chosen filter for each row. The first tests hand these
 * bytes straight to Image::probe and Image::decode; the later ones store them as assets and follow
 * them through the texture cache to their first drawing. Since the headers are written here, they
 * can be made to contradict their data.
 */
#include "engine/io/AssetProblems.h"
#include "engine/render/PixelTest.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Vertex.h"
#include "engine/render/formats/Png.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <zlib.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The kV2 values go into the fifth word of the header that pvr2 writes, and kV3Premultiplied into
// the flags word of pvr3.
constexpr std::uint32_t kV2Rgba4444 = 0x10;
constexpr std::uint32_t kV2Rgba8888 = 0x12;
constexpr std::uint32_t kV2Rgb565 = 0x13;
constexpr std::uint32_t kV2Compressed = 0x19;
constexpr std::uint32_t kV3Premultiplied = 0x02;

// A red pixel, then a blue one.
const std::string kPixels8888 = "\xff\0\0\xff\0\0\xff\xff"s;
// As little-endian 16-bit words these are 0xF00F and 0x00FF, with red, green, blue and alpha from
// the high bits down. The s suffix is needed because the text holds a zero byte, at which a plain
// literal would end.
const std::string kPixels4444 = "\x0f\xf0\xff\0"s;
// The words are 0xF800, the five red bits, and 0x001F, the five blue ones.
const std::string kPixels565 = "\0\xf8\x1f\0"s;

std::string words(std::initializer_list<std::uint32_t> values)
{
    // Each value becomes four bytes, lowest first, so 2 gives 02 00 00 00. The cast below keeps
    // the low eight bits of the shifted value.
    std::string bytes;
    for (const std::uint32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

std::string pvr2(std::uint32_t format, const std::string& pixels, std::uint32_t width = 2)
{
    // Eleven words, the four-byte mark and one more word make 52 bytes, the size stated in the
    // first word. The height is 1, so a width of 2 matches the eight bytes of kPixels8888.
    return words({52, 1, width, 0, format, 0, 0, 0, 0, 0, 0}) + "PVR!" + words({1}) + pixels;
}

std::string pvr3(const std::string& format, const std::string& pixels, std::uint32_t flags = 0)
{
    // The format must be eight bytes long, channel letters and then their bit counts, for the
    // header to come to 52 bytes. The last of the nine words is the length of "meta", which a
    // reader must skip to reach the pixels.
    return "PVR\x03" + words({flags}) + format + words({0, 0, 1, 2, 1, 1, 1, 1, 4}) + "meta" + pixels;
}

std::string ccz(const std::string& content, std::uint32_t claimedSize = 0)
{
    // compress takes the available room in `size` and leaves the packed length there, to which the
    // buffer is cut below.
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
             content.size());
    // The length field is big-endian, hence the reversed copy. A claimedSize of 0 selects the true
    // length.
    const std::string claim = words({claimedSize ? claimedSize : static_cast<std::uint32_t>(content.size())});
    return "CCZ!\0\0\0\2\0\0\0\0"s + std::string(claim.rbegin(), claim.rend()) + packed.substr(0, size);
}

/// The PNG layouts that these tests write.
enum class PngColours : char { eGrey = 0, eRgb = 2, eRgba = 6 };

std::string bigEndianWord(std::uint32_t value)
{
    const std::string little = words({value});
    return {little.rbegin(), little.rend()};
}

std::string pngChunk(const std::string& type, const std::string& data)
{
    // The checksum covers the type and the data, while the length counts the data alone.
    const std::string body = type + data;
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndianWord(static_cast<std::uint32_t>(data.size())) + body +
           bigEndianWord(static_cast<std::uint32_t>(checksum));
}

/// PNG files keep their colours unscaled by their alpha.
Color4B straightAlpha(Color4B color)
{
    // Undoes the premultiplication: the red of 'r', 128 at alpha 128, becomes kOpaque again. At
    // alpha 0 there is no colour to recover, and the division must not happen.
    const auto unscaled = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(color.a ? channel * kOpaque / color.a : 0);
    };
    return {unscaled(color.r), unscaled(color.g), unscaled(color.b), color.a};
}

/// The predictor of a row filter, from the left, upper and upper-left bytes, as the PNG format defines it.
int pngPrediction(int filter, int left, int above, int aboveLeft)
{
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    // Ties go to left, then above, then upper left, the order that a decoder follows too. For left
    // 10, above 20 and upper left 12 the estimate is 18, at distances 8, 2 and 6, so above is
    // chosen.
    const int paeth = toLeft <= toAbove && toLeft <= toAboveLeft ? left : toAbove <= toAboveLeft ? above : aboveLeft;
    const int predictions[] = {0, left, above, (left + above) / 2, paeth};
    // The table has five entries, so the filter must be 0 to 4; pngWithFilters checks this before
    // it calls.
    return predictions[filter];
}

class PictureFileTest : public PixelTest {
protected:
    TextureCache& textures = *TextureCache::getInstance();
    const std::string pngFile = *png::encode(imageOf({"RB"}));

    /// A PNG of eight-bit channels whose row y is filtered with `filters[y]`; a filter past the known ones is written
    /// as it is.
    static std::string pngWithFilters(const std::vector<std::string>& rows, PngColours colours,
                                      const std::vector<int>& filters)
    {
        const std::size_t channels = colours == PngColours::eRgba ? 4 : colours == PngColours::eRgb ? 3 : 1;
        std::string lines;
        // The row above the first one counts as zeros.
        std::string above(rows.front().size() * channels, '\0');
        for (std::size_t y = 0; y < rows.size(); ++y) {
            std::string raw;
            for (const char letter : rows[y]) {
                const Color4B color = straightAlpha(ink(letter));
                const char all[] = {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b),
                                    static_cast<char>(color.a)};
                // Takes the leading channels. A grey file thus gets the red value, so its pictures
                // use letters whose channels are equal, and an RGB file drops alpha, so its
                // letters are opaque ones.
                raw.append(all, channels);
            }
            lines += static_cast<char>(filters[y]);
            for (std::size_t i = 0; i < raw.size(); ++i) {
                const auto byte = [](const std::string& bytes, std::size_t at) {
                    return static_cast<std::uint8_t>(bytes[at]);
                };
                const int left = i >= channels ? byte(raw, i - channels) : 0;
                const int aboveLeft = i >= channels ? byte(above, i - channels) : 0;
                const int prediction = filters[y] <= 4 ? pngPrediction(filters[y], left, byte(above, i), aboveLeft) : 0;
                // Differences wrap modulo 256: a 5 predicted as 10 is stored as 251, and 251 + 10
                // gives the reader 5 again.
                lines += static_cast<char>(byte(raw, i) - prediction);
            }
            // Predictions refer to unfiltered bytes, so the raw row is carried on and not the
            // filtered one.
            above = raw;
        }
        uLongf size = compressBound(lines.size());
        std::string packed(size, '\0');
        compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(lines.data()),
                 lines.size());
        // After width and height come eight bits a channel, the colour layout, and zeros for
        // compression, filter method and no interlacing.
        const std::string header = bigEndianWord(static_cast<std::uint32_t>(rows.front().size())) +
                                   bigEndianWord(static_cast<std::uint32_t>(rows.size())) + "\x08"s +
                                   static_cast<char>(colours) + "\0\0\0"s;
        return "\x89PNG\r\n\x1a\n"s + pngChunk("IHDR", header) + pngChunk("IDAT", packed.substr(0, size)) +
               pngChunk("IEND", "");
    }
};

TEST_F(PictureFileTest, EveryFormatGivesItsPixels)
{
    const std::string pictures[] = {
        pngFile,
        pvr2(kV2Rgba8888, kPixels8888),
        ccz(pvr2(kV2Rgba8888, kPixels8888)),
        ccz(pvr2(kV2Rgba4444, kPixels4444)),
        ccz(pvr2(kV2Rgb565, kPixels565)),
        ccz(pvr3("rgba\x08\x08\x08\x08", kPixels8888)),
        ccz(pvr3("rgba\x04\x04\x04\x04", kPixels4444)),
        ccz(pvr3("rgb\0\x05\x06\x05\0"s, kPixels565)),
    };
    for (const std::string& bytes : pictures) {
        SCOPED_TRACE(&bytes - pictures);
        EXPECT_EQ(Image::probe(bytes).value().width, 2);
        EXPECT_EQ(rowsOf(Image::decode(bytes).value()), Rows{"RB"});
    }
}

TEST_F(PictureFileTest, EveryRowFilterOfPngIsUndoneInEveryLayout)
{
    // One row for each filter: none, left, above, their average, and the nearest of left, above and upper left.
    const std::vector<int> filters = {0, 1, 2, 3, 4, 4, 3, 2, 1};
    const struct {
        PngColours colours;
        // There must be one row for each entry of `filters`, nine here, since pngWithFilters looks
        // the filter up by row.
        Rows rows;
    } cases[] = {
        {PngColours::eRgba, {"RGBr", "r WY", "YR G", "BrRW", "W.Yr", "GYB ", "rrRR", ".W.W", "B GY"}},
        // Wider than the four pixels that are undone together.
        {PngColours::eRgba,
         {"RGBrW.r", "r WYBrG", "YR GWW ", "BrRW.rY", "W.Yr GB", "GYB rrW", "rrRRY.B", ".W.WrGr", "B GY WR"}},
        {PngColours::eRgb, {"RGBY", "WYR.", "YRGW", "BWRY", ".WYG", "GYBW", "RRYY", ".W.W", "BYGR"}},
        // Another layout, which goes through the general decoder.
        {PngColours::eGrey, {"W..W", ".WW.", "W.W.", "..WW", "WW..", ".W.W", "W..W", "WWWW", "...."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.colours));
        EXPECT_EQ(rowsOf(Image::decode(pngWithFilters(c.rows, c.colours, filters)).value()), c.rows);
    }

    const std::vector<int> unknown = {0, 5};
    EXPECT_FALSE(Image::decode(pngWithFilters({"RG", "BY"}, PngColours::eRgba, unknown)));
}

TEST_F(PictureFileTest, PngIsPremultipliedOnReadingAndPvrWhenItOrTheGameSaysSo)
{
    const Image straight(1, 1, {255, 0, 0, 128}, /*premultipliedAlpha=*/false);
    EXPECT_EQ(rowsOf(Image::decode(*png::encode(straight)).value()), Rows{"r"});
    // Encoding has to undo the premultiplication; otherwise reading would scale the red of 128
    // again, to about 64, which reads as "?".
    EXPECT_EQ(rowsOf(Image::decode(*png::encode(imageOf({"r"}))).value()), Rows{"r"});

    const std::string silent = pvr2(kV2Rgba8888, kPixels8888);
    EXPECT_FALSE(Image::probe(silent)->premultipliedAlpha);
    EXPECT_TRUE(Image::probe(pvr3("rgba\x08\x08\x08\x08", kPixels8888, kV3Premultiplied))->premultipliedAlpha);
    Image::setPvrHasPremultipliedAlpha(true);
    EXPECT_TRUE(Image::decode(silent)->hasPremultipliedAlpha());
}

TEST_F(PictureFileTest, EveryColourIsPremultipliedByEveryAlpha)
{
    constexpr int kLevels = 256;
    Image straight(kLevels, kLevels, {}, /*premultipliedAlpha=*/false);
    const auto colourAt = [](int x, int y) {
        const auto level = [](int value) { return static_cast<std::uint8_t>(value); };
        // For each alpha y, red runs through the 256 levels as x does. So does green in reverse,
        // and so does blue, because x ^ y differs for each x of a row.
        return Color4B{level(x), level(kOpaque - x), level(x ^ y), level(y)};
    };
    for (int y = 0; y < kLevels; ++y) {
        for (int x = 0; x < kLevels; ++x)
            straight.setPixel(x, y, colourAt(x, y));
    }

    const Image decoded = Image::decode(*png::encode(straight)).value();
    // Counting gives one failure message in place of up to 65,536.
    int wrong = 0;
    for (int y = 0; y < kLevels; ++y) {
        for (int x = 0; x < kLevels; ++x)
            wrong += decoded.getPixel(x, y) != premultiplied(colourAt(x, y));
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(PictureFileTest, HeadersAreCheckedAgainstTheData)
{
    std::string corruptPng = pngFile;
    // The offset passes the four letters of the chunk type and two bytes of data. The flipped bit
    // then lies in the packed pixels, and the chunk's checksum no longer fits.
    corruptPng[pngFile.find("IDAT") + 6] ^= 1;
    // A width of 3 needs 12 bytes where 8 follow. 0x80000002 times 4 bytes wraps to exactly 8 in
    // 32 bits, so a size computed that narrowly would seem to fit the data.
    const std::string pictures[] = {
        corruptPng,
        ccz(pvr2(kV2Rgba8888, kPixels8888, /*width=*/3)),
        ccz(pvr2(kV2Rgba8888, kPixels8888, /*width=*/0x80000002)),
        ccz(pvr2(kV2Rgba8888, kPixels8888, /*width=*/0)),
        ccz(pvr2(kV2Compressed, kPixels8888)),
        ccz(pvr2(kV2Rgba8888, kPixels8888), /*claimedSize=*/0xFFFFFFFF),
        ccz("no picture"),
    };
    for (const std::string& bytes : pictures) {
        SCOPED_TRACE(&bytes - pictures);
        // probe has to refuse these too, even the PNG whose header is intact.
        EXPECT_FALSE(Image::probe(bytes));
        EXPECT_FALSE(Image::decode(bytes));
    }

    for (const std::string& whole : {pngFile, ccz(pvr3("rgba\x08\x08\x08\x08", kPixels8888))}) {
        // Tries each length from nothing to one byte short of the whole, so a file that lacks just
        // its last byte must fail as well.
        for (std::size_t size = 0; size < whole.size(); ++size)
            EXPECT_FALSE(Image::decode(whole.substr(0, size))) << size;
    }
}

TEST_F(PictureFileTest, PicturesWaitForTheirFirstDrawing)
{
    addAsset("early.png", pngFile);
    addAsset("late.png", pngFile);
    addAsset("late.pvr.ccz", ccz(pvr2(kV2Rgba8888, kPixels8888)));
    view.setContentScaleFactor(2);

    Texture* early = textures.addImage("early.png");
    // The size is already known without a drawing: two pixels by one at a content scale of 2.
    EXPECT_EQ(early->getContentSize(), Size(1, 0.5f));
    // The full path and the name relative to the asset root must lead to the same cached texture.
    EXPECT_EQ(textures.addImage(files.getAssetRoot() + "early.png"), early);
    EXPECT_FALSE(view.hasContext());

    // No node uses the texture yet, so a drawn frame must not upload it.
    drawFrame();
    EXPECT_FALSE(early->isUploaded());
    Texture* late = textures.addImage("late.png");
    EXPECT_FALSE(late->isUploaded());

    // Pictures shown together for the first time are decoded side by side.
    view.setContentScaleFactor(1);
    put(root, Sprite::createWithTexture(early));
    put(root, Sprite::createWithTexture(late), {2, 0});
    put(root, Sprite::create("late.pvr.ccz"), {4, 1});
    // At a scale of 1 the pictures cover two cells each, including the one that was loaded under a
    // scale of 2.
    EXPECT_EQ(frame(), Rows({"......", "....RB", "RBRB.."}));
    EXPECT_TRUE(early->isUploaded());
    EXPECT_TRUE(late->isUploaded());
}

TEST_F(PictureFileTest, MissingAndDamagedPicturesAreReportedAndDrawNothing)
{
    const std::string wrapped = ccz(pvr2(kV2Rgba8888, kPixels8888));
    // Only the end of the compressed stream is lost; the mark and the stated length stay intact.
    addAsset("cut.pvr.ccz", wrapped.substr(0, wrapped.size() - 1));
    addAsset("text.png", "no picture");

    EXPECT_EQ(textures.addImage("text.png"), nullptr);
    EXPECT_FALSE(put(root, Sprite::create("absent.png"))->hasPicture());
    put(root, Sprite::create("cut.pvr.ccz"));

    EXPECT_EQ(frame(), Rows(3, "......"));
    // The names come in alphabetical order: text.png was asked for first and is listed last.
    EXPECT_THAT(AssetProblems::getNames(), ElementsAre("absent.png", "cut.pvr.ccz", "text.png"));
}

TEST_F(PictureFileTest, APictureIsReadAgainAtItsFirstDrawingAndOneWhoseFileChangedDrawsNothing)
{
    for (const char* name : {"gone.png", "grown.png", "kept.png"})
        addAsset(name, pngFile);
    put(root, Sprite::create("gone.png"));
    put(root, Sprite::create("grown.png"), {2, 0});
    put(root, Sprite::create("kept.png"), {4, 0});
    std::filesystem::remove(files.getAssetRoot() + "gone.png");
    // The new file is a valid picture, but three pixels wide where the sprite was made from one of
    // two.
    addAsset("grown.png", *png::encode(imageOf({"RBR"})));

    EXPECT_EQ(frame(), Rows({"......", "......", "....RB"}));
    EXPECT_THAT(AssetProblems::getNames(), ElementsAre("gone.png", "grown.png"));
}

} // namespace
} // namespace engine
