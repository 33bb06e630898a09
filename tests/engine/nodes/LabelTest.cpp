/*
 * Measures and draws labels in a tiny bitmap font that is written to disk along with its picture.
 * The advances are round numbers, so sizes and pixels can be worked out by hand. The tests cover
 * line breaking, scaling, alignment, tinting and fonts that cannot be used.
 */
#include "engine/nodes/Label.h"

#include "engine/io/AssetProblems.h"
#include "engine/nodes/WidgetTest.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFontCache.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// At its own size of 20 points, "r" is a red block and "é" a blue one; they and a blank advance by 10 points.
const std::string kFont = "info face=\"Two Blocks\" size=40\r\n"
                          "common lineHeight=40 pages=1\r\n"
                          "page id=0 file=\"two blocks.png\"\r\n"
                          "char id=32   x=0  y=0 width=0  height=0  xoffset=0 yoffset=0  xadvance=20\r\n"
                          "char id=114  x=0  y=0 width=20 height=20 xoffset=0 yoffset=0  xadvance=20\r\n"
                          "char id=233  x=20 y=0 width=20 height=20 xoffset=0 yoffset=20 xadvance=20\r\n"
                          "kerning first=233 second=233 amount=-4\r\n";

class LabelTest : public WidgetTest {
protected:
    // The font names this picture as its page, so it has to be on disk, beside the font, before a
    // label loads it.
    LabelTest() { EXPECT_TRUE(paint({"RB"}).savePng(savePath("two blocks.png"))); }

    Label* makeLabel(const std::string& text, const std::string& font = kFont, const std::string& file = "blocks.fnt")
    {
        EXPECT_TRUE(files.writeFile(savePath(file), font));
        return Label::createWithBMFont(savePath(file), text);
    }
};

TEST_F(LabelTest, HasTheSizeOfItsTextAtOnce)
{
    // Font numbers are halved, so the kerning of -4 takes 2 points: 10 + 10 - 2 = 18. Characters
    // that cannot be shown take no width. With a limit of 45, "r rr" fills 40, the three blanks go
    // with the wrap and "rr" follows. The no-break space is as wide as a blank, although the font
    // does not list it, so its text needs 50 and wraps at 40. With a limit of 1, each line still
    // takes one character.
    const struct {
        const char* text;
        float maxLineWidth;
        Size expected;
    } cases[] = {
        {"", 0, {0, 0}},
        {" ", 0, {10, 20}},
        {"ré ", 0, {30, 20}},
        {"éé", 0, {18, 20}},      // kerned
        {"r?\xFFr", 0, {20, 20}}, // unknown and malformed characters
        {"r\n\nrrr", 0, {30, 60}},
        {"rr rr", 50, {50, 20}},
        {"rr rr", 49, {20, 40}}, // the blank goes with the wrap
        {"r rr   rr", 45, {40, 40}},
        {"r r\u00A0r", 40, {30, 40}},
        {"rrrrr", 25, {20, 60}}, // one long word is cut
        {"rr", 1, {10, 40}},
    };
    Label* label = makeLabel("r");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        label->setString(c.text);
        label->setMaxLineWidth(c.maxLineWidth);
        EXPECT_EQ(label->getContentSize(), c.expected);
    }
}

TEST_F(LabelTest, FontSizeScalesTheTextButNotTheWrapWidth)
{
    Label* label = makeLabel("rr rr");
    EXPECT_EQ(label->getFontSize(), 20.0f);
    label->setMaxLineWidth(30);
    label->setFontSize(10);
    // Half the size makes 50 points into 25, which fits into 30. Had the limit shrunk to 15 as
    // well, the text would wrap.
    EXPECT_EQ(label->getContentSize(), Size(25, 10));

    label->setMaxLineWidth(0);
    // Odd sizes bring rounding into the widths; a line must not wrap at exactly the width it
    // reported.
    for (float size = 5.0f; size < 30.0f; size += 0.7f) {
        label->setFontSize(size);
        const Size oneLine = label->getContentSize();
        label->setMaxLineWidth(oneLine.width);
        EXPECT_EQ(label->getContentSize(), oneLine) << "its own width must fit, at size " << size;
        label->setMaxLineWidth(0);
    }
}

TEST_F(LabelTest, DrawsAlignedLinesInItsParentsColourAndOutlivesTheCaches)
{
    Node* parent = show(Node::create());
    Label* label = makeLabel("rré\nr");
    label->setAnchorPoint(kAnchorBottomLeft);
    label->setAlignment(TextHAlignment::eRight);
    parent->addChild(label);
    // The label has to hold its font and texture itself, since the caches let go of them before
    // the first drawing.
    BitmapFontCache::getInstance()->removeAllFonts();
    TextureCache::getInstance()->removeAllTextures();
    // One letter stands for 10 x 10 points. The blue block sits in the lower half of its line
    // because of its yoffset.
    EXPECT_EQ(look({0, 0, 30, 40}), (Rows{"RR.", "..B", "..R", "..."}));

    label->setAlignment(TextHAlignment::eCenter);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 0});
    // The red tint leaves nothing of the blue block. The second line is 10 wide in a label of 30,
    // so it starts at 10.
    EXPECT_EQ(look({0, 0, 30, 40}), (Rows{"RR.", "...", ".R.", "..."}));
}

TEST_F(LabelTest, ABadFontIsReportedAndShowsNothing)
{
    const std::pair<const char*, std::string> cases[] = {
        {"empty.fnt", ""},
        {"noise.fnt", "char = \"=== \n= \n char id=\""},
        {"outside.fnt", kFont + "char id=65 x=30 y=0 width=20 height=20"},
        {"pictureless.fnt", kFont + "page id=0 file=\"nothing.png\""},
    };
    // One bad entry spoils the whole font: the glyph added in outside.fnt is never used by the
    // text "r", and the second page line in pictureless.fnt names a picture that does not exist.
    for (const auto& [file, font] : cases) {
        SCOPED_TRACE(file);
        Label* label = show(makeLabel("r", font, file));
        // Resizing a label without a font must not give it a size either.
        label->setFontSize(12);
        EXPECT_FALSE(label->hasFont());
        EXPECT_EQ(label->getContentSize(), Size());
        EXPECT_THAT(AssetProblems::getNames(), testing::Contains(savePath(file)));
    }
    EXPECT_FALSE(show(Label::createWithBMFont("absent.fnt", "r"))->hasFont());
    EXPECT_EQ(look({0, 0, 10, 10}), Rows{"."});
}

} // namespace
} // namespace engine
