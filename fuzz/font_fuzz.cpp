// Text ".fnt" font files, and setting a text in a font read from one.

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "support/FuzzSetup.h"

using namespace engine;

namespace {

constexpr int kPageSide = 64;
constexpr float kNarrowLine = 40.0f;
/// As on a screen of the desktop's size.
constexpr float kPointsPerPixel = 0.5f;

RefPtr<Texture> page;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    page = Texture::createWithImage(Image(kPageSide, kPageSide));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const RefPtr<BitmapFont> font = BitmapFont::parse(fuzz::bytesOf(data, size));
    if (!font)
        return 0;
    font->setTexture(page);
    const std::u32string_view text = U"Level 12\nAa Bb 0123 \u00e9\u4e2d!";
    for (const float maxLineWidth : {0.0f, kNarrowLine}) {
        for (const TextHAlignment alignment : {TextHAlignment::eLeft, TextHAlignment::eCenter, TextHAlignment::eRight})
            layOutText(*font, text,
                       {.pointsPerPixel = kPointsPerPixel, .maxLineWidth = maxLineWidth, .alignment = alignment});
    }
    return 0;
}
