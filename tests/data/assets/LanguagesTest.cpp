/*
 * Writes small language files and checks how a dotted id is resolved to a text, and that a file
 * which is cut short or absent gives no language object.
 */
#include "data/ContentTest.h"
#include "data/assets/Data_Languages.h"
#include "engine/io/PropertyList.h"

namespace game {
namespace {

using namespace engine;
using LanguagesTest = support::ContentTest;

TEST_F(LanguagesTest, FindsTheFirstTextOnThePath)
{
    const ValueMap root{{"Various", ValueMap{{"FREE", "Free"}, {"LINES", "a\\b\\c"}, {"COUNT", 3}}}, {"TOP", "Top"}};
    put(assets + "Language_en.plist", PropertyList::serialize(root));
    const Data_Languages* language = Data_Languages::createWithFile("Language_en.plist");
    ASSERT_NE(language, nullptr);

    // An id without a text comes back unchanged, as does one that leads to a number. TOP.FREE ends
    // at the text already found at TOP, and Missing.TOP passes over the unknown first part.
    const std::pair<const char*, const char*> cases[] = {
        {"Various.FREE", "Free"},
        {"Various.LINES", "a\nb\nc"},
        {"Various.NONE", "Various.NONE"},
        {"Various.COUNT", "Various.COUNT"},
        {"TOP.FREE", "Top"},
        {"Missing.TOP", "Top"},
        {"", ""},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(language->getTranslation(id), text) << id;
}

TEST_F(LanguagesTest, AMissingOrDamagedFileDoesNotLoad)
{
    put(assets + "Language_de.plist", "<plist><dict><key>Various");
    EXPECT_EQ(Data_Languages::createWithFile("Language_de.plist"), nullptr);
    EXPECT_EQ(Data_Languages::createWithFile("Language_fr.plist"), nullptr);
}

} // namespace
} // namespace game
