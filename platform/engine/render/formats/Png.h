#pragma once

#include "engine/render/Image.h"

namespace engine::png {

bool hasSignature(std::string_view bytes);
/// Checks the length and checksum of every chunk.
std::optional<ImageInfo> probe(std::string_view bytes);
/// The pixels come premultiplied.
std::optional<Image> decode(std::string_view bytes);
std::optional<std::string> encode(const Image& image);

} // namespace engine::png
