/*
 * Checks property lists in both directions: values written to a save path must read back equal,
 * hand-written XML must give the values its tags name, and broken content must give an empty
 * container and a status that tells damage from absence. The fixture supplies the files, as assets
 * under a bare name or as saves through savePath.
 */
#include "engine/io/PropertyList.h"

#include "engine/io/AssetProblems.h"
#include "engine/io/FilesTest.h"

#include <climits>

namespace engine {
namespace {

using PropertyListTest = FilesTest;
using Status = PropertyList::Status;

TEST_F(PropertyListTest, WhatIsWrittenReadsBackExactly)
{
    const ValueMap written = {
        {"<a & b>", "</string> &amp; \"Žofie\" 🐦"},
        {"blank", " "},
        {"lines", " one\r\n\ttwo\x01 "},
        {"", ""},
        {"lowest", INT_MIN},
        {"unsigned", UINT_MAX},
        {"time", 1798293000.123456},
        {"third", 1.0 / 3.0},
        {"nested", ValueVector{true, false, ValueMap{{"empty", ValueVector()}}, ValueMap()}},
    };
    // The float is compared through asFloat and then erased. The null entry is not erased, so the
    // comparison of the maps expects that it never comes back.
    ValueMap withExtras = written;
    withExtras["float"] = 0.1f;
    withExtras["none"] = Value();
    ASSERT_TRUE(PropertyList::write(savePath("a.plist"), withExtras));

    ValueMap read = PropertyList::readMap(savePath("a.plist"));
    EXPECT_EQ(read["float"].asFloat(), 0.1f);
    read.erase("float");
    EXPECT_TRUE(read == written) << PropertyList::serialize(read);
}

TEST_F(PropertyListTest, ReadsWhatOtherToolsWrite)
{
    addAsset("list.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist SYSTEM "PropertyList.dtd">
        <plist version="1.0"><array>
            <!-- a remark -->
            <integer> 12 </integer> <real>-1.5e2</real> <string/> <data>AAEC</data> <dict> </dict>
        </array></plist>)");
    // Blanks around a number are dropped, -1.5e2 is -150, and data stays the text it was written
    // as.
    EXPECT_TRUE(PropertyList::readVector("list.plist") == (ValueVector{12, -150.0, "", "AAEC", ValueMap()}));
}

TEST_F(PropertyListTest, ADamagedFileReadsAsEmptyAndIsToldFromAMissingOne)
{
    // These 100,000 nested arrays are properly closed, so only their depth makes them damaged.
    std::string bottomless;
    for (int i = 0; i < 100'000; ++i)
        bottomless += "<array>";
    for (int i = 0; i < 100'000; ++i)
        bottomless += "</array>";

    const std::string damaged[] = {
        "",
        "{\"json\": 1}",
        "<plist><dict><key>a</key><integer>1</integer>",
        "<plist><dict><key>a</key><true/><key>lonely</key></dict></plist>",
        "<plist><dict><true/><true/></dict></plist>",
        "<plist><array/></plist>",
        "<plist><dict><key>a</key>" + bottomless + "</dict></plist>",
    };
    // Starts as eRead, so the first case passes only if readMap sets the status.
    Status status = Status::eRead;
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 80));
        addAsset("bad.plist", content);
        EXPECT_TRUE(PropertyList::readMap("bad.plist", &status).empty());
        EXPECT_EQ(status, Status::eDamaged);
    }
    EXPECT_TRUE(PropertyList::readMap(savePath("absent.plist"), &status).empty());
    EXPECT_EQ(status, Status::eMissing);

    EXPECT_FALSE(PropertyList::readAsset("bad.plist"));
    // The name is listed once, however many of the reads above met it.
    EXPECT_EQ(AssetProblems::getNames(), std::vector<std::string>{"bad.plist"});
}

} // namespace
} // namespace engine
