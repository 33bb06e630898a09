#pragma once

#include "engine/nodes/RenderTexture.h"

namespace game {

/// A picture of a node, taken on request. It gives a SpriteMasked clean transparency, to be faded like any sprite.
class SpriteMaskedOpacity : public engine::RenderTexture {
public:
    /// Null for no node or one without a size. The node is drawn at its own position within the picture.
    static SpriteMaskedOpacity* create(engine::Node* source);
    bool init(engine::Node* source);

    void redraw();

private:
    engine::RefPtr<engine::Node> _source;
};

} // namespace game
