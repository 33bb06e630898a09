/*
 * Puts a button over a map gate, with the gate's size and position, and on a press opens the
 * parallel world that belongs to the gate's number.
 */
#include "map/widgets/Button_MapGate.h"

#include "core/translators/EnumTranslators.h"
#include "engine/base/Assert.h"
#include "map/Scene_Map.h"
#include "map/widgets/MapGate.h"

namespace game {

using namespace engine;

Button_MapGate* Button_MapGate::create(MapGate* gate, Scene_Map* scene)
{
    return makeWith<Button_MapGate>(&Button_MapGate::initWithGate, gate, scene);
}

bool Button_MapGate::initWithGate(MapGate* gate, Scene_Map* scene)
{
    WREN_ASSERT(gate);
    if (!initWithCallback([this](Ref*) { onPressed(); }))
        return false;
    _scene = scene;
    // Only values are taken from the gate; its pointer is not kept, so the button does not follow
    // later changes to it.
    _gateNumber = gate->getGateNumber();
    setContentSize(gate->getGateContentSize());
    setPosition(gate->getGatePosition());
    return true;
}

void Button_MapGate::onPressed()
{
    if (_scene)
        _scene->openParallelWord(EnumTranslators::E_PARALLEL_WORLDS_INDEX_TO_TYPE(_gateNumber));
}

} // namespace game
