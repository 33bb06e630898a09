/*
 * Lets a test state a board as text and read it back in the same letters. define() turns the
 * picture into level JSON, which defineFromJson() writes to a scratch file and loads through the
 * game's own level classes. build() then starts that level, creates the view and fills the grid,
 * so it has to come after a definition. In the other direction, picture() turns the live cells
 * into letters.
 */
#pragma once

#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "engine/base/Log.h"
#include "level/Manager_Level.h"
#include "level/board/GameGrid.h"
#include "level/board/Manager_Grid.h"
#include "support/GameTest.h"

#include <algorithm>

namespace support {

/// Builds the real board from a picture: one text to a row, the top row first, one of kSymbols to a cell.
class BoardTest : public GameTest {
public:
    using Picture = std::vector<std::string>;
    using Tile = game::E_GAME_TILE;
    using Object = game::E_GAME_OBJECT_TYPE;

    struct Symbol {
        char letter;
        Tile tile;
        Object object;
    };
    // Letters occur once, and so do pairs of tile and object, since define() searches by letter
    // and picture() by pair. The character @ stays free for cells that match nothing.
    static constexpr Symbol kSymbols[] = {
        {'p', Tile::ePink, Object::eNil},           {'g', Tile::eGreen, Object::eNil},
        {'b', Tile::eBlue, Object::eNil},           {'y', Tile::eYellow, Object::eNil},
        {'o', Tile::eOrange, Object::eNil},         {'B', Tile::eBluePower, Object::eNil},
        {'!', Tile::eOrangeBomb, Object::eNil},     {'.', Tile::eBlack, Object::eNil},
        {'?', Tile::eRandom, Object::eNil},         {'#', Tile::eGear, Object::eNil},
        {'i', Tile::ePink, Object::eIce1},          {'~', Tile::ePink, Object::eGoo1},
        {'s', Tile::ePink, Object::eStone1},        {'*', Tile::eNil, Object::eTeleport3},
        {'d', Tile::eNil, Object::eDeliveryPlace},  {'_', Tile::eNil, Object::eNoTile},
        {'P', Tile::ePinkPower, Object::eNil},      {'G', Tile::eGreenPower, Object::eNil},
        {'Y', Tile::eYellowPower, Object::eNil},    {'O', Tile::eOrangePower, Object::eNil},
        {'x', Tile::ePinkBomb, Object::eNil},       {'f', Tile::eFlask, Object::eNil},
        {'D', Tile::ePink, Object::eDeliveryPlace}, {'I', Tile::eBlue, Object::eIce1},
    };

    void SetUp() override { startGame(); }

    /// Chooses a level with that grid, whose other details a test may fill in before build().
    game::Data_LevelDetail& define(const Picture& picture)
    {
        std::string rows;
        for (const std::string& row : picture) {
            std::string cells;
            for (const char letter : row) {
                // A picture may hold only letters of kSymbols, as the search has no entry for
                // others.
                const Symbol& symbol = *std::ranges::find(kSymbols, letter, &Symbol::letter);
                // Cells and rows are added with a comma in front, and substr(1) drops the first
                // one. That needs at least one row, and one cell in each.
                cells += engine::format(R"(,{"T":%d,"P":%d})", toInt(symbol.tile), toInt(symbol.object));
            }
            rows += ",[" + cells.substr(1) + "]";
        }
        // The number of columns comes from the first row, so the rows must be equally long.
        return defineFromJson(
            engine::format(R"({"Q":{},"G":{"R":%zu,"C":%zu,"T":[)", picture.size(), picture[0].size()) +
            rows.substr(1) + "]}}");
    }

    game::Data_LevelDetail& defineFromJson(const std::string& json)
    {
        const auto level = engine::makeRef<game::Data_Level>();
        level->setLevelDetail(game::Data_LevelDetail::createWithFile(
            writeScratchFile("level.json", json), 0, /*pathIsFull=*/true, game::E_LEVEL_WORLD_TYPE::eMap));
        cmain().managerLevel->loadDataForLevel(level);
        // The caller gets the level's own detail and no copy, so its changes are in place when
        // build() starts the level.
        return *level->getLevelDetail();
    }

    void build()
    {
        cmain().managerLevel->start();
        view = game::GameGrid::createWithSize({640.0f, 568.0f});
        // The board has a ring of one cell around the picture: a picture 5 wide makes a board 7
        // wide, and the view takes 7 - 2 = 5.
        view->setGridSize(board().getWidth() - 2, board().getHeight() - 2);
        board().setGameGrid(view);
        board().initTilesFromCurrentDefinition();
    }

    void build(const Picture& picture)
    {
        define(picture);
        build();
    }

    /// The board inside its ring, drawn as build() takes it; a cell without a symbol shows as '@'.
    static Picture picture()
    {
        Picture rows;
        // Rows count from the bottom, so the loop starts with the highest row inside the ring, at
        // getHeight() - 2, and ends with row 1.
        for (int y = board().getHeight() - 2; y > 0; --y) {
            std::string row;
            for (int x = 1; x < board().getWidth() - 1; ++x) {
                const game::GameObject_Tile* cell = at(x, y);
                const auto symbol = std::ranges::find_if(kSymbols, [cell](const Symbol& s) {
                    return s.tile == cell->getTileType() && s.object == cell->getObjectType();
                });
                row += symbol == std::end(kSymbols) ? '@' : symbol->letter;
            }
            rows.push_back(row);
        }
        return rows;
    }

    /// Where the cell's centre lies on the screen.
    engine::Vec2 screenPointOf(int x, int y) const { return view->convertToWorldSpace(view->getCellCentre(x, y)); }

    static game::Manager_Grid& board() { return game::Manager_Grid::current(); }
    static game::GameObject_Tile* at(int x, int y) { return board().getTile(x, y); }

    /// The cells as "x,y x,y".
    static std::string places(const game::Manager_Grid::Cells& cells)
    {
        // Cells at 1,2 and 3,2 give "1,2 3,2"; no cells give an empty text.
        std::string text;
        for (const game::GameObject_Tile* cell : cells)
            text += engine::format("%s%d,%d", text.empty() ? "" : " ", cell->getX(), cell->getY());
        return text;
    }

    // Set by build(), which must have run before screenPointOf() is called.
    engine::RefPtr<game::GameGrid> view;
};

} // namespace support
