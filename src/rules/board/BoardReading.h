#pragma once

#include <vector>

// How the board and its rules class a cell, and the lines that the rules walk.
namespace game {

class GameObject_Tile;

/// A colour, power tile, bomb or flask on a plain cell, goo or stone.
bool isMatchingOnOpenCell(const GameObject_Tile* cell);
/// The same, or under ice.
bool isMatchingOnMatchingCell(const GameObject_Tile* cell);
bool isPlainColourOnOpenCell(const GameObject_Tile* cell);
bool isIceCell(const GameObject_Tile* cell);
/// Its tile moves with the line.
bool isSlidingCell(const GameObject_Tile* cell);
/// Sliding tiles pass over it.
bool isPassingCell(const GameObject_Tile* cell);
bool haveSameColour(const GameObject_Tile* a, const GameObject_Tile* b);

/// A column or row of the board in play, with its ring cells.
std::vector<GameObject_Tile*> getBoardLine(int index, bool column);
std::vector<std::vector<GameObject_Tile*>> getBoardLines(bool columns);

} // namespace game
