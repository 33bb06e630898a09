#pragma once

#include "core/enums/WorldEnums.h"

#include <map>

namespace game {

struct S_OPENED_LEVEL;

/// What one world's map has to play when it is shown next. The numbers are level indexes.
struct MapMovementData {
    /// The avatar must walk from `iconFrom` to `iconTo`.
    bool walkPending = false;
    /// The map must scroll from `scrollFrom` to `scrollTo`.
    bool scrollPending = false;
    /// The player comes back from a win, so the info screen of the level at `scrollTo` opens.
    bool showNextInfo = false;
    int iconFrom = 0;
    int iconTo = 0;
    int scrollFrom = 0;
    int scrollTo = 0;
    /// As of the last level's end; progress from the backend does not move it.
    int lastOpened = 0;

    bool operator==(const MapMovementData&) const = default;
};

/// Remembers what happened in each world since its map was last shown, so that the map can play it.
class Manager_MapMovements {
public:
    /// Puts every world with a map at its last opened level, with nothing to play.
    void init();
    void initWorldPerType(E_LEVEL_WORLD_TYPE world, const S_OPENED_LEVEL& opened);

    // What happens.
    void levelStarted(E_LEVEL_WORLD_TYPE world, int level);
    void levelEnded(E_LEVEL_WORLD_TYPE world, bool won);
    void levelWorldsUpdatedFromServer();
    void levelUpdatedFromServer(E_LEVEL_WORLD_TYPE world);

    // For the map.
    MapMovementData& getMovementData(E_LEVEL_WORLD_TYPE world) { return _movements[world]; }
    void mapMovementFinished(E_LEVEL_WORLD_TYPE world);
    /// Only for a world with a map; -1 when none of its levels is finished.
    int getLastFinishedLevel(E_LEVEL_WORLD_TYPE world) const;

private:
    std::map<E_LEVEL_WORLD_TYPE, MapMovementData> _movements;
};

} // namespace game
