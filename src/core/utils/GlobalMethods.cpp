/*
 * Places and scales nodes, cuts and formats text, and packs notification ids, without keeping any
 * state between calls. The corner methods all end in `positionNodeToCornerPosSize`, which takes
 * anchor and position from `cornerPlacement`. The two snapping methods share `shiftToSide` and
 * differ in the anchor they measure from. The even scalings end in `sizeToFitWidth` or
 * `sizeToFitHeight`, and they replace a node's scale instead of multiplying it. Apart from the
 * list of `sizeToMaxOfSet`, node pointers must not be null.
 */
#include "core/utils/GlobalMethods.h"

#include "core/constants/GuiConstants.h"
#include "core/constants/TimeUnits.h"
#include "core/sound/Manager_Sound.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace game {

using namespace engine;

namespace {

/// Screens taller than this, in widths, are taken to have a notch.
constexpr float kTallScreenRatio = 2.16f;

// Sub-ids must stay from 0 to 999, or they spill into the category when the id is unpacked.
constexpr int kNotificationIdsPerCategory = 1000;

struct Placement {
    Vec2 anchor;
    Vec2 position;
};

// Tests the window and not the rectangle being filled, so on a tall screen a node at the top of a
// small parent is lowered too.
float topOffset(float offset)
{
    return GlobalMethods::isTallScreen() ? offset + C_GUI_DEFAULT_EDGE_OFFSET : offset;
}

// The anchor is the node's own matching corner, so the node lies inside the rectangle and `offset`
// is the distance between the edges. In a 200 by 100 box with offset 10, `eBottomRight` puts the
// bottom right anchor at (190, 10). The middle placements use the offset on one axis only.
Placement cornerPlacement(Size size, E_CORNER corner, float offset)
{
    const float left = offset;
    const float right = size.width - offset;
    const float bottom = offset;
    const float top = size.height - topOffset(offset);
    const Vec2 middle = size.center();

    switch (corner) {
    case E_CORNER::eBottomRight: return {kAnchorBottomRight, {right, bottom}};
    case E_CORNER::eBottomLeft: return {kAnchorBottomLeft, {left, bottom}};
    case E_CORNER::eTopRight: return {kAnchorTopRight, {right, top}};
    case E_CORNER::eTopLeft: return {kAnchorTopLeft, {left, top}};
    case E_CORNER::eMiddleLeft: return {kAnchorLeft, {left, middle.y}};
    case E_CORNER::eMiddleTop: return {kAnchorTop, {middle.x, top}};
    case E_CORNER::eMiddleRight: return {kAnchorRight, {right, middle.y}};
    case E_CORNER::eMiddleBottom: return {kAnchorBottom, {middle.x, bottom}};
    default: return {};
    }
}

// Measured on the unscaled content size: a node 100 wide that is anchored at its right edge gives
// x = 50.
Vec2 centerToAnchor(const Node* node)
{
    const Vec2 fraction = node->getAnchorPoint() - kAnchorCenter;
    const Size size = node->getContentSize();
    return {fraction.x * size.width, fraction.y * size.height};
}

/// The way from `anchor` of the other box to the same anchor of a box that stands beside it.
Vec2 shiftToSide(Size own, Size other, Vec2 anchor, E_SIDE side, float gap)
{
    // With widths 100 for the other and 40 for its own, anchor 0.5 and gap 10, `eLeft` gives -(50
    // + 20 + 10) = -80. The box then ends at -60, which is 10 short of the other's left edge at
    // -50.
    switch (side) {
    case E_SIDE::eLeft: return {-(other.width * anchor.x + own.width * (1.0f - anchor.x) + gap), 0.0f};
    case E_SIDE::eRight: return {own.width * anchor.x + other.width * (1.0f - anchor.x) + gap, 0.0f};
    case E_SIDE::eAbove: return {0.0f, own.height * anchor.y + other.height * (1.0f - anchor.y) + gap};
    case E_SIDE::eBelow: return {0.0f, -(other.height * anchor.y + own.height * (1.0f - anchor.y) + gap)};
    default: return {};
    }
}

float scaledHeightBelowAnchor(const Node* node)
{
    return node->getContentSize().height * node->getScale() * node->getAnchorPoint().y;
}

Size differenceTo(const Node* node, Size target)
{
    const Size difference = node->getContentSize() - target;
    return {std::abs(difference.width), std::abs(difference.height)};
}

std::string formatTwoUnits(int major, char majorUnit, int minor, char minorUnit, bool twoDigits)
{
    // Two hours exactly read "02h 00m" with two digits and "2h" without, where a minor unit of
    // zero is dropped.
    if (twoDigits)
        return format("%02d%c %02d%c", major, majorUnit, minor, minorUnit);
    if (minor > 0)
        return format("%d%c %d%c", major, majorUnit, minor, minorUnit);
    return format("%d%c", major, majorUnit);
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

bool GlobalMethods::isTallScreen()
{
    const Size window = Director::getInstance()->getWinSize();
    // A window of 1080 by 2400 has a ratio of about 2.22 and counts as tall; 1080 by 1920, at
    // about 1.78, does not.
    return window.height / window.width > kTallScreenRatio;
}

void GlobalMethods::positionNodeToCornerPosSize(Node* node, Vec2 origin, Size size, E_CORNER corner, float offset)
{
    const Placement placement = cornerPlacement(size, corner, offset);
    node->setAnchorPoint(placement.anchor);
    node->setPosition(origin + placement.position);
}

void GlobalMethods::positionNodeToCornerScreen(Node* node, E_CORNER corner, float offset)
{
    positionNodeToCornerSize(node, Director::getInstance()->getWinSize(), corner, offset);
}

void GlobalMethods::positionNodeToCornerSize(Node* node, Size size, E_CORNER corner, float offset)
{
    positionNodeToCornerPosSize(node, Vec2(), size, corner, offset);
}

void GlobalMethods::positionNodeToCornerParent(Node* node, const Node* parent, E_CORNER corner, float offset)
{
    positionNodeToCornerSize(node, parent->getContentSize(), corner, offset);
}

void GlobalMethods::positionNodeSnapToNodeCenter(Node* node, const Node* other, E_SIDE side, float gap)
{
    const Vec2 shift = shiftToSide(node->getContentSize(), other->getContentSize(), kAnchorCenter, side, gap * 0.5f);
    // The shift runs from centre to centre, so `centerToAnchor` is added to get the position of
    // the node's own anchor. Both nodes need the same parent, as positions are relative to it.
    node->setPosition(positionGetNodeCenter(other) + centerToAnchor(node) + shift);
}

void GlobalMethods::positionNodeSnapToNodeAnchor(Node* node, const Node* other, E_SIDE side, float gap)
{
    const Vec2 anchor = other->getAnchorPoint();
    // `shiftToSide` measures both boxes from one common anchor, so the node has to take over the
    // other's.
    node->setAnchorPoint(anchor);
    node->setPosition(other->getPosition() +
                      shiftToSide(node->getContentSize(), other->getContentSize(), anchor, side, gap));
}

// Keeps the x of `node`. From y = 500, with heights 100 and 60, scale 1 and anchors at 0.5, the
// result is 500 - 50 - 30 = 420, less the inner offset and `gap`.
Vec2 GlobalMethods::positionNextInColumn(const Node* node, const Node* next, float gap)
{
    // The dialogs' columns are tuned to the part of `next` below its anchor counting here, not the part above.
    return {node->getPositionX(), node->getPositionY() - scaledHeightBelowAnchor(node) - scaledHeightBelowAnchor(next) -
                                      C_GUI_DEFAULT_IN_OFFSET - gap};
}

Vec2 GlobalMethods::positionGetNodeCenter(const Node* node)
{
    return node->getPosition() - centerToAnchor(node);
}

void GlobalMethods::sizeToFit(Node* node, Size size)
{
    const Size content = node->getContentSize();
    // Skipping an empty axis avoids a division by zero. The content size does not include the
    // scale, so a repeated call gives the same result.
    if (content.width != 0.0f)
        node->setScaleX(size.width / content.width);
    if (content.height != 0.0f)
        node->setScaleY(size.height / content.height);
}

void GlobalMethods::sizeToFitSmallestDiff(Node* node, Size size)
{
    const Size difference = differenceTo(node, size);
    // Content of 100 by 50 with a target of 120 by 200 differs by 20 and 150. The width is nearer,
    // so the scale becomes 1.2; `sizeToFitBiggesttDiff` takes the height and gets 4.
    if (difference.width > difference.height)
        sizeToFitHeight(node, size.height);
    else
        sizeToFitWidth(node, size.width);
}

void GlobalMethods::sizeToFitBiggesttDiff(Node* node, Size size)
{
    const Size difference = differenceTo(node, size);
    if (difference.width < difference.height)
        sizeToFitHeight(node, size.height);
    else
        sizeToFitWidth(node, size.width);
}

void GlobalMethods::sizeToFitWidth(Node* node, float width)
{
    if (const float content = node->getContentSize().width; content != 0.0f)
        node->setScale(width / content);
}

void GlobalMethods::sizeToFitHeight(Node* node, float height)
{
    if (const float content = node->getContentSize().height; content != 0.0f)
        node->setScale(height / content);
}

void GlobalMethods::sizeToFitHeightIfItsBigger(Node* node, float height)
{
    // Compares the unscaled height, so a node that is low enough keeps whatever scale it already
    // has.
    if (node->getContentSize().height > height)
        sizeToFitHeight(node, height);
}

void GlobalMethods::sizeToMaxOfSet(std::initializer_list<Node*> nodes)
{
    // Without a null pointer `find` returns the end and the whole list counts. All sizes are
    // measured before the first one is changed.
    const std::ranges::subrange set(nodes.begin(), std::ranges::find(nodes, nullptr));
    Size largest;
    for (const Node* node : set) {
        largest.width = std::max(largest.width, node->getContentSize().width);
        largest.height = std::max(largest.height, node->getContentSize().height);
    }
    for (Node* node : set) {
        if (node->getContentSize() != largest)
            node->setContentSize(largest);
    }
}

std::vector<std::string>& GlobalMethods::split(const std::string& text, char separator,
                                               std::vector<std::string>& pieces)
{
    for (std::size_t start = 0; start < text.size();) {
        // `min` turns a failed search into the end of the text, which makes the rest the last
        // piece. "a,,b," yields "a", "" and "b", and an empty text yields nothing.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> GlobalMethods::split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

std::string& GlobalMethods::replaceString(std::string& text, const std::string& from, const std::string& to)
{
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty())
        return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string GlobalMethods::stripName(const std::string& name, int maxChars)
{
    // Without a space the whole name is taken; a leading space gives an empty word.
    std::u16string word = utf::toUtf16(name.substr(0, name.find(' ')));
    if (maxChars > 0 && std::ssize(word) > maxChars) {
        word.resize(static_cast<std::size_t>(maxChars));
        // The cut may fall inside a surrogate pair, and a lone first half is not valid UTF-16. The
        // word cannot be empty here, because `maxChars` is above 0.
        if (isHighSurrogate(word.back()))
            word.pop_back();
        word += u"...";
    }
    return utf::fromUtf16(word);
}

std::string GlobalMethods::formatTimeRemaining(int seconds, const std::string& whenDone, bool twoDigits)
{
    if (seconds < 1)
        return whenDone;

    // Each call removes its units from `seconds`, so the order must run from large to small. 93784
    // s split into 1 day, 2 hours, 3 minutes and a rest of 4, and read "1d 2h".
    const int days = getAndSupstractTime(seconds, kSecondsPerDay);
    const int hours = getAndSupstractTime(seconds, kSecondsPerHour);
    const int minutes = getAndSupstractTime(seconds, kSecondsPerMinute);
    if (days > 0)
        return formatTwoUnits(days, 'd', hours, 'h', twoDigits);
    if (hours > 0)
        return formatTwoUnits(hours, 'h', minutes, 'm', twoDigits);
    if (minutes > 0)
        return formatTwoUnits(minutes, 'm', seconds, 's', twoDigits);
    return format("%ds", seconds);
}

std::string GlobalMethods::convertTimeToDisplayString(long seconds)
{
    // A time that has passed reads 00:00, not "00:0-5".
    seconds = std::max(seconds, 0L);
    const long hours = seconds / kSecondsPerHour;
    const long minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    const long rest = seconds % kSecondsPerMinute;
    // 3725 s read "01:02:05" and 125 s read "02:05". Hours are not split into days and may grow
    // beyond two digits.
    return hours > 0 ? format("%02ld:%02ld:%02ld", hours, minutes, rest) : format("%02ld:%02ld", minutes, rest);
}

int GlobalMethods::getAndSupstractTime(int& value, const int& unit)
{
    if (unit == 0)
        return 0;
    // In float, so beyond 2^24 seconds a time may round up to the next whole unit: 17 279 999 s are 200 days.
    const int units = truncateTo<int>(static_cast<float>(value) / static_cast<float>(unit));
    // A value of 3725 with a unit of 3600 returns 1 and leaves 125 for the next smaller unit.
    value -= units * unit;
    return units;
}

float GlobalMethods::adjustSpeed(float speed, float limit)
{
    // Expects a limit that is not negative: with a limit of 5, -8 becomes -5 and 3 stays 3.
    if (std::abs(speed) > limit)
        return speed >= 0.0f ? limit : -limit;
    return speed;
}

void GlobalMethods::soundButton()
{
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eButtonPress);
}

int GlobalMethods::createLocalNotificationId(int category, int subId)
{
    // Category 3 with sub-id 7 gives 3007, which unpacks to 3 and 7 again. Category 0 leaves just
    // the sub-id, which both getters then return.
    return category * kNotificationIdsPerCategory + subId;
}

int GlobalMethods::getLocalNotificationPrimaryId(int id)
{
    return id < kNotificationIdsPerCategory ? id : id / kNotificationIdsPerCategory;
}

int GlobalMethods::getLocalNotificationSecondaryId(int id)
{
    return id < kNotificationIdsPerCategory ? id : id % kNotificationIdsPerCategory;
}

} // namespace game
