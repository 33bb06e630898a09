/*
 * Maps each hidden-object type to its footprint; x is the width, so eHidden2 is one cell wide and
 * two high.
 */
#include "data/levels/Data_LevelHiddenObject.h"

namespace game {

Vec2I Data_LevelHiddenObject::getSize() const
{
    switch (type) {
    case E_GAME_OBJECT_TYPE::eHidden1: return {1, 1};
    case E_GAME_OBJECT_TYPE::eHidden2: return {1, 2};
    case E_GAME_OBJECT_TYPE::eHidden3: return {2, 2};
    case E_GAME_OBJECT_TYPE::eHidden4: return {2, 3};
    default: return {0, 0};
    }
}

} // namespace game
