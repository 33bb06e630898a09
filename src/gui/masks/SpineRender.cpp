/*
 * Draws a skeleton into a texture the size of the window, with the skeleton's own start and
 * complete events switching the automatic redraw.
 */
#include "gui/masks/SpineRender.h"

#include "animations/Spine_Animation.h"
#include "engine/scene/Director.h"

namespace game {

using namespace engine;

SpineRender* SpineRender::create(Spine_Animation* animation, const Size& size)
{
    return make<SpineRender>(animation, size);
}

SpineRender::~SpineRender()
{
    // The skeleton may be a cached one that lives on.
    if (_animation) {
        _animation->setStartListener(nullptr);
        _animation->setCompleteListener(nullptr);
    }
}

bool SpineRender::init(Spine_Animation* animation, const Size&)
{
    const Size window = Director::getInstance()->getWinSize();
    if (!animation || !initWithWidthAndHeight(static_cast<int>(window.width), static_cast<int>(window.height)))
        return false;

    // Set only after the checks, so a failed init leaves it null and the destructor touches no
    // listeners.
    _animation = animation;
    // The callbacks hold a bare pointer to this object, which is why the destructor clears them.
    animation->setStartListener(std::bind_front(&SpineRender::onAnimationStarted, this));
    animation->setCompleteListener(std::bind_front(&SpineRender::onAnimationCompleted, this));
    animation->setBlendFunc(kBlendPremultiplied);
    addChild(animation);
    return true;
}

} // namespace game
