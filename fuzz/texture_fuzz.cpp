// Picture files: PNG, PVR and PVR in a ccz wrapper.

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/FuzzSetup.h"

#include <cstdlib>

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const std::optional<ImageInfo> info = Image::probe(bytes);
    const std::optional<Image> image = Image::decode(bytes);
    if (image) {
        // A texture is made from the header alone until it is drawn, so the header must tell what decoding gives.
        if (!info || info->width != image->getWidth() || info->height != image->getHeight())
            std::abort();
        if (image->getPixels().size() !=
            static_cast<std::size_t>(image->getWidth()) * static_cast<std::size_t>(image->getHeight()))
            std::abort();
    }
    RefPtr<Texture> texture = Texture::createWithFileData(std::string(bytes), "input");
    fuzz::forgetProblems();
    return 0;
}
