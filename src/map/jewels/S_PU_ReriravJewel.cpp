/*
 * Loads the new graphics into the next of two pictures, then lets the base fade from the current
 * one to it, remembering jewel and level so that repeats are skipped.
 */
#include "map/jewels/S_PU_ReriravJewel.h"

#include "data/profile/Data_UserStateJewel.h"
#include "gui/widgets/ReriravJewel.h"

namespace game {

using namespace engine;

S_PU_ReriravJewel* S_PU_ReriravJewel::create(ReriravJewel* first, ReriravJewel* second)
{
    if (!first || !second)
        return nullptr;
    return make<S_PU_ReriravJewel>(first, second);
}

S_PU_ReriravJewel* S_PU_ReriravJewel::createEmpty()
{
    return create(ReriravJewel::createWithJewel(C_RERIRAV_JEWEL_GRAPHICS_NULL, E_JEWEL_PART::eBackAndFront),
                  ReriravJewel::createWithJewel(C_RERIRAV_JEWEL_GRAPHICS_NULL, E_JEWEL_PART::eBackAndFront));
}

void S_PU_ReriravJewel::updateWithJewel(Data_UserStateJewel* jewel, int level, bool animated)
{
    // The same jewel going from level 2 to 3 passes this test and fades; a null jewel leaves the
    // old picture standing.
    if (!jewel || (jewel == _jewel && level == _level))
        return;
    Node* next = nullptr;
    Node* current = nullptr;
    getNodes(&next, &current);
    // The cast holds because create takes only ReriravJewel pictures.
    static_cast<ReriravJewel*>(next)->updateWithJewel(jewel->getJewelGraphics(level), E_JEWEL_PART::eNil);
    animate(next, current, animated);
    _jewel = jewel;
    _level = level;
}

} // namespace game
