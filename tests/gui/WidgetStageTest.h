#pragma once

#include "engine/nodes/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace game {

/// The started game, with its sheets loaded, on an empty night-blue stage. No asset may go missing.
class WidgetStageTest : public support::GameTest {
protected:
    void SetUp() override
    {
        startGame();
        runScene(engine::Scene::create());
        show(engine::LayerColor::create({40, 36, 90, engine::kOpaque}));
    }

    void TearDown() override { EXPECT_EQ(missingAssets(), std::vector<std::string>()); }

    template <class T>
    static T* showAt(T* node, engine::Vec2 position)
    {
        node->setPosition(position);
        return show(node);
    }
};

} // namespace game
