#include "engine/io/AssetProblems.h"
#include "engine/render/PixelTest.h"
#include "engine/render/TextureCache.h"
#include "engine/render/formats/Png.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr std::uint32_t kV2Rgba4444 = 0x10;
constexpr std::uint32_t kV2Rgba8888 = 0x12;
constexpr std::uint32_t kV2Rgb565 = 0x13;
constexpr std::uint32_t kV2Compressed = 0x19;
constexpr std::uint32_t kV3Premultiplied = 0x02;

// A red pixel, then a blue one.
const std::string kPixels8888 = "\xff\0\0\xff\0\0\xff\xff"s;
const std::string kPixels4444 = "\x0f\xf0\xff\0"s;
const std::string kPixels565 = "\0\xf8\x1f\0"s;

std::string words(std::initializer_list<std::uint32_t> values)
{
    std::string bytes;
    for (const std::uint32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

std::string pvr2(std::uint32_t format, const std::string& pixels, std::uint32_t width = 2)
{
    return words({52, 1, width, 0, format, 0, 0, 0, 0, 0, 0}) + "PVR!" + words({1}) + pixels;
}

std::string pvr3(const std::string& format, const std::string& pixels, std::uint32_t flags = 0)
{
    return "PVR\x03" + words({flags}) + format + words({0, 0, 1, 2, 1, 1, 1, 1, 4}) + "meta" + pixels;
}

std::string ccz(const std::string& content, std::uint32_t claimedSize = 0)
{
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
             content.size());
    const std::string claim = words({claimedSize ? claimedSize : static_cast<std::uint32_t>(content.size())});
    return "CCZ!\0\0\0\2\0\0\0\0"s + std::string(claim.rbegin(), claim.rend()) + packed.substr(0, size);
}

class PictureFileTest : public PixelTest {
protected:
    TextureCache& textures = *TextureCache::getInstance();
    const std::string pngFile = *png::encode(imageOf({"RB"}));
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

TEST_F(PictureFileTest, PngIsPremultipliedOnReadingAndPvrWhenItOrTheGameSaysSo)
{
    const Image straight(1, 1, {255, 0, 0, 128}, /*premultipliedAlpha=*/false);
    EXPECT_EQ(rowsOf(Image::decode(*png::encode(straight)).value()), Rows{"r"});
    EXPECT_EQ(rowsOf(Image::decode(*png::encode(imageOf({"r"}))).value()), Rows{"r"});

    const std::string silent = pvr2(kV2Rgba8888, kPixels8888);
    EXPECT_FALSE(Image::probe(silent)->premultipliedAlpha);
    EXPECT_TRUE(Image::probe(pvr3("rgba\x08\x08\x08\x08", kPixels8888, kV3Premultiplied))->premultipliedAlpha);
    Image::setPvrHasPremultipliedAlpha(true);
    EXPECT_TRUE(Image::decode(silent)->hasPremultipliedAlpha());
}

TEST_F(PictureFileTest, HeadersAreCheckedAgainstTheData)
{
    std::string corruptPng = pngFile;
    corruptPng[pngFile.find("IDAT") + 6] ^= 1;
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
        EXPECT_FALSE(Image::probe(bytes));
        EXPECT_FALSE(Image::decode(bytes));
    }

    for (const std::string& whole : {pngFile, ccz(pvr3("rgba\x08\x08\x08\x08", kPixels8888))}) {
        for (std::size_t size = 0; size < whole.size(); ++size)
            EXPECT_FALSE(Image::decode(whole.substr(0, size))) << size;
    }
}

TEST_F(PictureFileTest, PicturesWaitForTheFirstDrawingAndThenLoadAtOnce)
{
    addAsset("early.png", pngFile);
    addAsset("late.png", pngFile);
    view.setContentScaleFactor(2);

    Texture* early = textures.addImage("early.png");
    EXPECT_EQ(early->getContentSize(), Size(1, 0.5f));
    EXPECT_EQ(textures.addImage(files.getAssetRoot() + "early.png"), early);
    EXPECT_FALSE(view.hasContext());

    drawFrame();
    EXPECT_FALSE(early->isUploaded());
    EXPECT_TRUE(textures.addImage("late.png")->isUploaded());
}

TEST_F(PictureFileTest, MissingAndDamagedPicturesAreReportedAndDrawNothing)
{
    const std::string wrapped = ccz(pvr2(kV2Rgba8888, kPixels8888));
    addAsset("cut.pvr.ccz", wrapped.substr(0, wrapped.size() - 1));
    addAsset("text.png", "no picture");

    EXPECT_EQ(textures.addImage("text.png"), nullptr);
    EXPECT_FALSE(put(root, Sprite::create("absent.png"))->hasPicture());
    put(root, Sprite::create("cut.pvr.ccz"));

    EXPECT_EQ(frame(), Rows(3, "......"));
    EXPECT_THAT(AssetProblems::getNames(), ElementsAre("absent.png", "cut.pvr.ccz", "text.png"));
}

} // namespace
} // namespace engine
