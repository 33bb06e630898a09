#include "engine/scene/DecodeAhead.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <string>

namespace engine {

std::vector<RefPtr<Texture>> packedPicturesShownBy(Node& node)
{
    Renderer& renderer = *Renderer::getInstance();
    renderer.beginFrame();
    node.visit(renderer, node.getParent() ? node.getParent()->getNodeToWorldTransform() : Transform(),
               /*parentMoved=*/false);
    const std::vector<Texture*> packed = renderer.endFrameUndrawn();
    return {packed.begin(), packed.end()};
}

void decodeThen(Node& owner, std::vector<RefPtr<Texture>> pictures, std::function<void()> then)
{
    const std::vector<Texture*> textures(pictures.begin(), pictures.end());
    Texture::decodeInBackground(textures);
    const auto decoding = [](const RefPtr<Texture>& picture) { return picture->isDecodingInBackground(); };
    if (std::ranges::none_of(pictures, decoding)) {
        then();
        return;
    }

    // Each call waits on its own, so that a second one does not take the place of the first.
    static unsigned calls = 0;
    const std::string key = "decoding pictures " + std::to_string(++calls);
    owner.schedule(
        [&owner, key, pictures = std::move(pictures), then = std::move(then), decoding](float) {
            if (std::ranges::any_of(pictures, decoding))
                return;
            // Unscheduling drops this function, and what it holds with it.
            const std::function<void()> next = then;
            owner.unschedule(key);
            next();
        },
        0.0f, key);
}

} // namespace engine
