#pragma once

#include "gui/scrolling/DynamicTable.h"

namespace engine {
class Scale9Sprite;
} // namespace engine

namespace game {

/// The framed list of the social dialogs: a vertical, clipped table of rows between a background and a shadow.
struct FramedList {
    engine::RefPtr<DynamicTable> table;
    engine::RefPtr<engine::Scale9Sprite> background;
    engine::RefPtr<engine::Scale9Sprite> shadow;

    /// Adds the three to the dialog: the frame is an edge narrower than the dialog's inside, the table half an edge
    /// narrower again; all are `listHeight` high.
    static FramedList addTo(engine::Node* dialog, IDynamicTableDelegate* delegate, IDynamicTableDataSource* source,
                            float innerWidth, float listHeight);
    /// Puts each of the three below the node, centred on it.
    void placeBelow(engine::Node* node, float gap) const;
};

} // namespace game
