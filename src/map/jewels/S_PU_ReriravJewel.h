#pragma once

#include "gui/text/AniNodes.h"

namespace game {

class Data_UserStateJewel;
class ReriravJewel;

/// A jewel picture of the detail panels that cross-fades when the jewel or its level changes.
class S_PU_ReriravJewel : public AniNodes {
public:
    static S_PU_ReriravJewel* create(ReriravJewel* first, ReriravJewel* second);
    /// Over two pictures of no jewel yet, each with its back and front.
    static S_PU_ReriravJewel* createEmpty();

    /// Nothing when that jewel at that level is shown already.
    void updateWithJewel(Data_UserStateJewel* jewel, int level, bool animated);

private:
    Data_UserStateJewel* _jewel = nullptr;
    int _level = -1;
};

} // namespace game
