#pragma once

#include "core/enums/LayoutEnums.h"
#include "engine/base/Geometry.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace game {

/// The small layout, text and time helpers that every screen uses. Sizes are content sizes unless a scale is named.
class GlobalMethods {
public:
    GlobalMethods() = delete;

    static bool isTallScreen();

    // Placing a node in a rectangle, inset by `offset`. These set its anchor too, and on a tall screen they keep
    // further from the top edge.
    static void positionNodeToCornerPosSize(engine::Node* node, engine::Vec2 origin, engine::Size size, E_CORNER corner,
                                            float offset);
    static void positionNodeToCornerScreen(engine::Node* node, E_CORNER corner, float offset);
    static void positionNodeToCornerSize(engine::Node* node, engine::Size size, E_CORNER corner, float offset);
    static void positionNodeToCornerParent(engine::Node* node, const engine::Node* parent, E_CORNER corner,
                                           float offset);

    // Placing a node beside another.
    /// Lines up the centres and leaves half of `gap` between the two; the node keeps its anchor.
    static void positionNodeSnapToNodeCenter(engine::Node* node, const engine::Node* other, E_SIDE side, float gap);
    /// Gives the node the other's anchor, lines up the anchors and leaves all of `gap` between the two.
    static void positionNodeSnapToNodeAnchor(engine::Node* node, const engine::Node* other, E_SIDE side, float gap);
    /// Where `next` goes below `node`, at their scales and with the default inner offset added to `gap`.
    static engine::Vec2 positionNextInColumn(const engine::Node* node, const engine::Node* next, float gap);
    /// In the coordinates of the node's parent.
    static engine::Vec2 positionGetNodeCenter(const engine::Node* node);

    // Scaling to fit. A node with no extent on the deciding axis keeps its scale.
    /// Stretches each axis on its own.
    static void sizeToFit(engine::Node* node, engine::Size size);
    /// Scales evenly by the axis that is nearer to its target; a tie goes to the width.
    static void sizeToFitSmallestDiff(engine::Node* node, engine::Size size);
    /// Scales evenly by the axis that is further from its target; a tie goes to the width.
    static void sizeToFitBiggesttDiff(engine::Node* node, engine::Size size);
    static void sizeToFitWidth(engine::Node* node, float width);
    static void sizeToFitHeight(engine::Node* node, float height);
    static void sizeToFitHeightIfItsBigger(engine::Node* node, float height);
    /// Gives every node the largest width and the largest height among them; a null pointer ends the list early.
    static void sizeToMaxOfSet(std::initializer_list<engine::Node*> nodes);

    // Text.
    /// Appends the pieces; an empty last piece is dropped.
    static std::vector<std::string>& split(const std::string& text, char separator, std::vector<std::string>& pieces);
    static std::vector<std::string> split(const std::string& text, char separator);
    /// Replaces every occurrence, never searching what it has inserted.
    static std::string& replaceString(std::string& text, const std::string& from, const std::string& to);
    /// The first word of a name, cut to `maxChars` UTF-16 units and "..." when it is longer; 0 sets no limit.
    static std::string stripName(const std::string& name, int maxChars);

    // Time.
    /// The two largest units, as in "1d 1h" or "04m 59s"; `whenDone` when no time is left.
    static std::string formatTimeRemaining(int seconds, const std::string& whenDone, bool twoDigits);
    /// MM:SS, or HH:MM:SS from one hour on. A negative time reads as 0.
    static std::string convertTimeToDisplayString(long seconds);
    /// Takes the whole units out of `value` and returns their number.
    static int getAndSupstractTime(int& value, const int& unit);

    /// Limits the speed in either direction.
    static float adjustSpeed(float speed, float limit);
    static void soundButton();

    // Local-notification ids that pack a category and a sub-id. A plain tag unpacks to itself.
    static int createLocalNotificationId(int category, int subId);
    static int getLocalNotificationPrimaryId(int id);
    static int getLocalNotificationSecondaryId(int id);
};

} // namespace game
