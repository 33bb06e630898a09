/*
 * Loads sprite sheets from property lists and checks the frames they yield, by size and by the
 * pixels a sprite draws. The fixture writes one sheet picture, and each test adds property lists
 * that cut the same flag from it or are wrong in some way. Sheets go into the shared
 * SpriteFrameCache, and sprites then ask for a frame by name, where a frame goes before a file of
 * that name.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/io/AssetProblems.h"
#include "engine/io/PropertyList.h"
#include "engine/render/PixelTest.h"
#include "engine/render/TextureCache.h"
#include "engine/render/formats/Png.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// The sheet holds one 3 x 2 picture, "RGB" over "WWY", turned on its side and trimmed from 5 x 3.
class SpriteSheetTest : public PixelTest {
protected:
    // The picture was turned clockwise: its top row "RGB" runs down the right column and "WWY"
    // down the middle one. The left column is empty, so a wrong origin shows.
    SpriteSheetTest() { addAsset("art/sheet.png", *png::encode(imageOf({" WR", " WG", " YB"}))); }

    // Writes a property list with a single frame called flag.png. The texture's name has no folder
    // although both files lie in art, so it is looked up beside the list.
    void addSheet(const std::string& name, int format, const ValueMap& frame)
    {
        addAsset("art/" + name, PropertyList::serialize(ValueMap{
                                    {"frames", ValueMap{{"flag.png", frame}}},
                                    {"metadata", ValueMap{{"format", format}, {"textureFileName", "sheet.png"}}}}));
    }

    static ValueMap format2(const std::string& rect = "{{1,0},{3,2}}")
    {
        // The rectangle gives the size upright, 3 x 2; on the sheet it takes 2 columns and 3 rows.
        // Centred in 5 x 3 the picture would start at (1, 0.5), and the offset moves that to (2,
        // 0), as the flag below shows.
        return {{"frame", rect}, {"rotated", true}, {"offset", "{1,-0.5}"}, {"sourceSize", "{5,3}"}};
    }

    SpriteFrameCache& frames = *SpriteFrameCache::getInstance();
    const Rows flag{"......", "..RGB.", "..WWY."};
};

TEST_F(SpriteSheetTest, RotatedAndTrimmedFramesStandUprightAndOutliveTheirSheet)
{
    addSheet("2.plist", 2, format2());
    // Format 3 says the same as format 2 under other keys, so both must draw alike.
    addSheet("3.plist", 3,
             {{"textureRect", "{{1, 0}, {3, 2}}"},
              {"textureRotated", true},
              {"spriteOffset", "{1, -0.5}"},
              {"spriteSourceSize", "{5, 3}"}});

    for (const char* sheet : {"art/2.plist", "art/3.plist"}) {
        SCOPED_TRACE(sheet);
        root->removeAllChildren();
        ASSERT_TRUE(frames.addSpriteFramesWithFile(sheet));
        Sprite* sprite = put(root, Sprite::create("flag.png"));
        // With the sheet, the cached textures and the pool's references gone, the sprite itself
        // has to keep its frame and texture alive.
        frames.removeSpriteFramesFromFile(sheet);
        TextureCache::getInstance()->removeAllTextures();
        drainAutoreleasePool();

        EXPECT_EQ(frames.getSpriteFrameByName("flag.png"), nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(5, 3));
        EXPECT_EQ(frame(), flag);
        // Flipping mirrors the trimmed margin as well. The picture starts at column 1 - 1 = 0
        // instead of 2, and after the vertical flip at row 0.5 + 0.5 = 1 instead of 0.
        sprite->setFlippedX(true);
        EXPECT_EQ(frame(), (Rows{"......", "BGR...", "YWW..."}));
        sprite->setFlippedY(true);
        EXPECT_EQ(frame(), (Rows{"YWW...", "BGR...", "......"}));
    }
}

TEST_F(SpriteSheetTest, FramesAreInPointsAndComeBeforeFiles)
{
    view.setContentScaleFactor(2);
    // Three points over six pixels make two pixels to a point, which cancels the content scale, so
    // the flag covers the same pixels as before.
    view.setDesignResolutionSize({3, 1.5f});
    addAsset("flag.png", *png::encode(imageOf({"BB", "BB"})));
    addSheet("2.plist", 2, format2());
    // Before the sheet is loaded the name leads to the file, whose 2 x 2 pixels are one point each
    // way.
    EXPECT_EQ(Sprite::create("flag.png")->getContentSize(), Size(1, 1));

    frames.addSpriteFramesWithFile("art/2.plist");
    EXPECT_EQ(put(root, Sprite::create("flag.png"))->getContentSize(), Size(2.5f, 1.5f));
    EXPECT_EQ(frame(), flag);
}

TEST_F(SpriteSheetTest, ASheetIsReadOnceAndASharedNameOutlastsOneOfItsSheets)
{
    addSheet("a.plist", 2, format2());
    addSheet("b.plist", 2, format2("{{0,0},{1,1}}"));
    frames.addSpriteFramesWithFile("art/a.plist");
    frames.addSpriteFramesWithFile("art/b.plist");
    // Overwriting the file would make a second reading fail, so success here means the loaded
    // sheet was recognised by name.
    addAsset("art/a.plist", "not read again");
    EXPECT_TRUE(frames.addSpriteFramesWithFile("art/a.plist"));
    EXPECT_EQ(frames.getSpriteFrameByName("flag.png")->getRect().size, Size(3, 2));

    // Both sheets define flag.png. Taking away the one that answered so far must uncover the
    // other's 1 x 1 frame instead of losing the name.
    frames.removeSpriteFramesFromFile("art/a.plist");
    EXPECT_EQ(frames.findPicture("flag.png")->getRect().size, Size(1, 1));
    frames.removeSpriteFrames();
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("art/b.plist"));
}

TEST_F(SpriteSheetTest, BadSheetsAreRefusedAndReported)
{
    addAsset("art/broken.plist", "<plist><dict>");
    addSheet("format.plist", 1, format2());
    addSheet("numbers.plist", 2, format2("{{1,0},{3"));
    // Turned on its side this frame is 2 wide, so from x = 2 it would reach 4 on a sheet that is 3
    // wide.
    addSheet("outside.plist", 2, format2("{{2,0},{3,2}}"));

    // These names are in alphabetical order as well as in loading order, and the report is
    // compared with the list as it stands.
    const std::vector<std::string> sheets{"art/absent.plist", "art/broken.plist", "art/format.plist",
                                          "art/numbers.plist", "art/outside.plist"};
    for (const std::string& sheet : sheets)
        EXPECT_FALSE(frames.addSpriteFramesWithFile(sheet)) << sheet;
    EXPECT_EQ(AssetProblems::getNames(), sheets);
    EXPECT_EQ(frames.getSpriteFrameByName("flag.png"), nullptr);
}

} // namespace
} // namespace engine
