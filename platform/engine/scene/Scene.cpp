/*
 * Creates autoreleased scenes, which add no behaviour to a layer.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::create()
{
    return makeAutoreleased<Scene>();
}

} // namespace engine
