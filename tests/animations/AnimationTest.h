#pragma once

#include "animations/Spine_Animation.h"
#include "core/sound/Manager_Sound.h"
#include "support/GameTest.h"

namespace support {

/// An empty stage on which the sample skeletons can be found and heard; the game itself is not started.
class AnimationTest : public GameTest {
public:
    AnimationTest()
    {
        launch();
        runScene(engine::Scene::create());
        game::Manager_Sound::getInstance()->setSoundEnabled(true, /*save=*/false);
    }

    /// The name of the animation on the track; empty for none.
    static std::string playing(const game::Spine_Animation* node)
    {
        return node->getCurrent() ? node->getCurrent()->animation->name : "";
    }
};

} // namespace support
