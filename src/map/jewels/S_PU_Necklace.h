#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/events/IGeneralNotification.h"
#include "gui/scrolling/DynamicTable.h"

namespace game {

class AniNodes_Label;
class Data_UserStateJewel;
class IReriravScene;
class ReriravJewel;
class S_PU_Progressbar;

/// One jewel on the necklace. Its two pictures are children of the table, so that the rope passes between the
/// front and the back; the cell moves, turns and scales them with itself.
class S_PU_NecklaceCell : public DT_Cell, public IGeneralNotification {
public:
    static S_PU_NecklaceCell* create(const engine::Size& cellSize, float scale, engine::Node* table);
    S_PU_NecklaceCell();
    bool init(const engine::Size& cellSize, float scale, engine::Node* table);

    void updateWithJewel(Data_UserStateJewel* jewel);
    /// Reads its jewel again.
    void update();
    using DT_Cell::update;
    /// The time bar and the flame for a running or finished upgrade.
    void showProgress(E_JEWEL_UPGRADE_STATE state, bool jewelChanged);
    bool isActiveJewel(const Data_UserStateJewel* jewel) const;
    /// Gives one picture the jewel's graphics at its level, hung at its designed point on the rope.
    void updateJewelVisual(ReriravJewel* picture, Data_UserStateJewel* jewel);
    void updateJewelPositions();

    using DT_Cell::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void setRotation(float degrees) override;
    using DT_Cell::setScale;
    void setScale(float scaleX, float scaleY) override;
    void onCellWillRecycle() override;
    void onJewelStateChanged(Notification* event) override;

    // What it shows. The jewel is null while the cell waits to be used again.
    Data_UserStateJewel* getJewel() const { return _jewel; }
    ReriravJewel* getFrontPart() const { return _front.get(); }
    ReriravJewel* getBackPart() const { return _back.get(); }
    S_PU_Progressbar* getUpgradeBar() const { return _upgradeBar.get(); }
    bool isBarShown() const { return _barShown; }

private:
    void initGUI();

    engine::Node* _table = nullptr;
    engine::RefPtr<ReriravJewel> _front;
    engine::RefPtr<ReriravJewel> _back;
    engine::RefPtr<S_PU_Progressbar> _upgradeBar;
    /// The rope's scale, which every jewel picture takes.
    float _scale = 1.0f;
    bool _barShown = false;
    Data_UserStateJewel* _jewel = nullptr;
};

/// The top of the jewel screen: all the player's jewels hanging on a rope that sags in the middle. The jewel nearest
/// the middle snaps there, hangs lowest, largest and upright, and becomes the screen's current jewel; its name
/// stands above the rope.
class S_PU_Necklace : public engine::Node, public IDynamicTableDelegate, public IDynamicTableDataSource {
public:
    static S_PU_Necklace* create(const engine::Size& size, const engine::Vec2& position, IReriravScene* scene);
    /// Remembers the centred jewel for the next visit.
    ~S_PU_Necklace() override;
    bool init(const engine::Size& size, const engine::Vec2& position, IReriravScene* scene);

    /// Shows the jewel's name and tells the controller.
    void updateWithJewel(Data_UserStateJewel* jewel, bool animated);
    /// After an upgrade: the cell of that jewel and its name read it again.
    void reloadWithJewel(Data_UserStateJewel* jewel, bool animated);
    void isTouchEnabled(bool enabled);
    /// Where the middle jewel hangs, in the parent's space.
    engine::Vec2 getJewelCenterPosition() const;
    /// Nothing for a jewel the player does not own.
    void scrollToJewelID(int id);
    /// Places a cell on the curve by its place in the view.
    void updateCell(DynamicTable* table, DT_Cell* cell);

    long dynamicTablenumberOfCells(DynamicTable* table) override;
    engine::Size dynamicTableCellSizeForTable(DynamicTable* table) override;
    DT_Cell* dynamicTableCellAtIndex(DynamicTable* table, long index) override;
    void onDynamicTableAutoAlignIndexChanged(DynamicTable* table, long index) override;
    void onDynamicTableCellTouched(DynamicTable* table, DT_Cell* cell) override;

    DynamicTable* getTable() const { return _table.get(); }
    AniNodes_Label* getNameLabel() const { return _nameLabel.get(); }
    /// The cell in sight that shows this jewel, or null.
    S_PU_NecklaceCell* getCellOf(const Data_UserStateJewel* jewel) const;

private:
    void initGUI();

    engine::RefPtr<AniNodes_Label> _nameLabel;
    float _curveLeft = 0.0f;
    /// The height of the curve's lowest point, in the middle.
    float _curveBase = 0.0f;
    float _curveWidth = 0.0f;
    /// How much higher the ends are than the middle.
    float _curveDepth = 0.0f;
    engine::Size _cellSize;
    /// Degrees at the ends.
    float _tilt = 0.0f;
    /// The rope's scale, also that of every jewel picture.
    float _ropeScale = 1.0f;
    engine::RefPtr<DynamicTable> _table;
    IReriravScene* _scene = nullptr;
    bool _built = false;
    /// The index last reported as centred.
    long _selectedIndex = 0;
};

} // namespace game
