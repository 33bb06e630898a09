#pragma once

#include "engine/base/Ref.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Image.h"
#include "engine/render/OpaqueAreas.h"
#include "engine/render/Vertex.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

class Device;
struct DrawList;
struct Surface;

/// A picture that can be drawn. A picture file's pixels stay packed until the texture is first drawn, so that a
/// picture that is loaded ahead but not yet shown takes neither the time to decode it nor the memory for its pixels;
/// one that was loaded from a file leaves its content there until then.
class Texture : public Ref {
public:
    enum class Filter { eLinear, eNearest };
    enum class Wrap { eClamp, eRepeat };

    static Texture* createWithImage(Image image);
    /// From the content of a picture file; null when it is damaged. `name` is for reports.
    static Texture* createWithFileData(std::string bytes, const std::string& name);
    /// From the file at `path`, whose content `bytes` is checked now and read again when the picture is decoded.
    static Texture* createFromFile(std::string_view bytes, std::string path, const std::string& name);
    /// A transparent texture for the renderer to draw into; null for an impossible size.
    static Texture* createTarget(int pixelsWide, int pixelsHigh);

    explicit Texture(const ImageInfo& info);
    ~Texture() override;

    int getPixelsWide() const { return _info.width; }
    int getPixelsHigh() const { return _info.height; }
    /// In points.
    Size getContentSize() const;

    // Drawing with it.
    bool hasPremultipliedAlpha() const { return _info.premultipliedAlpha; }
    /// The blend function that lays this texture over what is behind it.
    BlendFunc getDefaultBlendFunc() const;
    /// The vertex colour that tints and fades this texture.
    Color4B toVertexColor(Color3B color, std::uint8_t opacity) const;
    /// Sets the quad's texture coordinates to `rect`, given in points from the top-left corner. A rotated picture
    /// lies turned a quarter clockwise in the texture; `rect` then still has the size of the upright picture.
    void mapQuad(Quad& quad, const Rect& rect, bool rotated = false) const;

    /// Whether every pixel that drawing the part between these texture coordinates may read is known to be opaque,
    /// as it is of a picture's pixels once they are decoded or given. A target's are never known.
    bool isOpaqueBetween(const Vec2& lowUv, const Vec2& highUv) const;

    void setFilter(Filter filter);
    Filter getFilter() const { return _filter; }
    void setWrap(Wrap wrap);
    Wrap getWrap() const { return _wrap; }

    /// Whether the pixels have reached the graphics card.
    bool isUploaded() const { return _surface != nullptr; }

    // Decoding ahead of the first drawing.
    /// Starts decoding the packed pictures among these on the worker threads and returns at once. A picture that is
    /// drawn before its decoding is done waits for it, or decodes it there when no worker has begun yet.
    static void decodeInBackground(std::span<Texture* const> textures);
    /// A decoding begun in the background has not ended yet.
    bool isDecodingInBackground() const;
    /// Off, a decoding asked for in the background is done at once, side by side on the workers and the calling
    /// thread, so that what the frames after it do does not hang on how fast the workers are. It is on unless the
    /// tests turn it off.
    static void setDecodingInBackground(bool inBackground);

private:
    friend class Device;
    friend class Renderer;

    /// Makes the drawing now, or keeps it until the texture is first looked at.
    void receive(const DrawList& drawing);
    struct Decoded {
        Image pixels;
        OpaqueAreas opaqueAreas;
    };
    struct BackgroundDecoding;

    /// A picture file's pixels are still packed.
    bool waitsForDecoding() const { return !_fileData.empty() || !_filePath.empty() || _backgroundDecoding; }
    /// Decodes the waiting pictures side by side on the worker threads; the damaged ones are reported.
    static void decodeAll(std::span<Texture* const> textures);
    /// A picture file's pixels, given by its content or else by its path, when they are of the size that it had when
    /// it was loaded.
    static std::optional<Decoded> decode(std::string_view content, const std::string& path, const ImageInfo& loaded);
    /// The pixels of a waiting picture, from its decoding in the background or decoded here; none when damaged.
    std::optional<Decoded> decodeNow() const;
    void keepDecoded(std::optional<Decoded> decoded);
    /// Hands over the pixels that wait for their upload, decoding them first if need be; a target has none.
    Image takePixels();

    ImageInfo _info;
    Filter _filter = Filter::eLinear;
    Wrap _wrap = Wrap::eClamp;
    bool _samplingChanged = true;
    bool _isTarget = false;

    // What waits for the graphics context: a file's content or the file, pixels, or a drawing into a target.
    std::string _name;
    std::string _fileData;
    std::string _filePath;
    std::size_t _fileSize = 0;
    /// Holds the file's content instead while a worker may be decoding it.
    std::shared_ptr<BackgroundDecoding> _backgroundDecoding;
    Image _image;
    std::unique_ptr<DrawList> _pendingDrawing;
    OpaqueAreas _opaqueAreas;

    std::unique_ptr<Surface> _surface;
};

} // namespace engine
