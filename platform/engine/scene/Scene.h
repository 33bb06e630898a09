#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of one screen's tree. The director runs one scene at a time.
class Scene : public Layer {
public:
    static Scene* create();
};

} // namespace engine
