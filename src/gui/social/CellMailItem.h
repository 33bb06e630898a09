#pragma once

#include "core/enums/OnlineEnums.h"
#include "gui/scrolling/DT_Cell.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Menu;
} // namespace engine

namespace game {

class PlayerIcon;
class UB_Icon;
class UB_Value;
struct S_NETWORK_MESSAGE;

/// One message of the mailbox: the sender's picture, the text, and a button that sends or accepts. Its buttons live in
/// the dialog's menu and follow the row.
class CellMailItem : public DT_Cell {
public:
    using Callback = std::function<void(CellMailItem* row, long index)>;

    static CellMailItem* create(const engine::Size& size, engine::Menu* menu, Callback onAction, Callback onDelete);
    ~CellMailItem() override;
    bool init(const engine::Size& size, engine::Menu* menu, Callback onAction, Callback onDelete);

    void updateWithMessage(const S_NETWORK_MESSAGE& message);
    /// A text key; empty for a type that has no button.
    static std::string getButtonText(E_MAIL_MESSAGE_TYPE type);
    const std::string& getText() const;
    const PlayerIcon* getPicture() const { return _picture.get(); }

    using DT_Cell::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void onCellWillRecycle() override;

private:
    engine::MenuCallback pressHandler(Callback callback);
    void measureActionButton();
    void placeButtons();

    /// That of the widest action, measured by the first row for all.
    static inline engine::Size _actionButtonSize;

    engine::RefPtr<engine::Label> _text;
    engine::RefPtr<PlayerIcon> _picture;
    engine::RefPtr<UB_Value> _actionButton;
    engine::RefPtr<UB_Icon> _deleteButton;
};

} // namespace game
