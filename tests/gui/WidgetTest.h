#pragma once

#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "rules/LogicManager.h"
#include "rules/RunningRulesTest.h"
#include "rules/offers/Logic_SpecialOffers.h"

namespace support {

/// The started game on an empty scene, onto which a test lays widgets out in rows.
class WidgetTest : public RunningRulesTest {
protected:
    void SetUp() override
    {
        startGame();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Menu.plist");
        runScene(engine::Scene::create());
        show(engine::LayerColor::create({60, 50, 120, engine::kOpaque}));
        _menu = show(engine::Menu::create());
        _menu->setPosition({});
    }

    /// Adds the node after the previous one, where it can be seen and tapped.
    template <class T>
    T* lay(T* node)
    {
        constexpr float kGap = 5.0f;
        const engine::Rect box = node->getBoundingBox();
        if (_pen.x + box.size.width > winSize().width)
            _pen = {0.0f, _bottom + kGap};
        const engine::Vec2 corner(_pen.x, winSize().height - _pen.y - box.size.height);
        node->setPosition(node->getPosition() + corner - box.origin);
        _pen.x += box.size.width + kGap;
        _bottom = std::max(_bottom, _pen.y + box.size.height);
        _menu->addChild(node);
        return node;
    }

    static void expectCompletePicture(const std::string& name)
    {
        saveScreenshot(name);
        EXPECT_EQ(missingAssets(), std::vector<std::string>());
    }

    static bool shows(const engine::Sprite* sprite, const std::string& frame)
    {
        return sprite->hasPicture() &&
               sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }

    /// Puts the welcome basket on sale, for 72 hours.
    static void startWelcomeOffer()
    {
        reachLevel(20);
        ASSERT_TRUE(rules().specialOffers->checkOffers(nullptr));
    }

private:
    engine::Menu* _menu = nullptr;
    /// From the top left corner of the screen.
    engine::Vec2 _pen;
    float _bottom = 0.0f;
};

} // namespace support
