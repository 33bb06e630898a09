#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace support {

/// Taps away the notice that the desktop shows where a phone would open a page, as a player who comes back does.
inline void closePageNotice()
{
    engine::Node* notice = engine::Director::getInstance()->getRunningScene()->getChildByName("device notice");
    if (!notice)
        return;
    EngineTest::tap(notice);
    EngineTest::step();
}

} // namespace support
