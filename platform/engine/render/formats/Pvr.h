#pragma once

#include "engine/render/Image.h"

/// Uncompressed PVR files of version 2 and 3 (RGBA8888, RGBA4444, RGB565), bare or in a zlib "ccz" wrapper.
/// `premultiplied` is assumed of a file that does not say it is.
namespace engine::pvr {

/// Unpacks no more than the header.
std::optional<ImageInfo> probe(std::string_view bytes, bool premultiplied);
std::optional<Image> decode(std::string_view bytes, bool premultiplied);

} // namespace engine::pvr
