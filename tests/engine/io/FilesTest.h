/*
 * Points the process-wide file object at a new temporary folder before each test and deletes that
 * folder afterwards.
 */
#pragma once

#include "engine/io/FileUtils.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace engine {

/// Gives a test an empty asset root and an empty save folder.
class FilesTest : public testing::Test {
protected:
    FilesTest()
    {
        // Replaces the X's in the string itself, so the paths below must be built after it.
        EXPECT_NE(mkdtemp(_folder.data()), nullptr);
        files.setAssetRoot(_folder + "/assets");
        files.setWritablePath(_folder + "/saves");
    }
    ~FilesTest() override { files.removeDirectory(_folder); }

    void addAsset(const std::string& relativePath, std::string_view content)
    {
        const std::string path = files.getAssetRoot() + relativePath;
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(files.createDirectory(FileUtils::getFolderOf(path)));
        ASSERT_TRUE(files.writeFile(path, content));
    }

    std::string savePath(const std::string& name) const { return files.getWritablePath() + name; }

    FileUtils& files = *FileUtils::getInstance();

private:
    std::string _folder = testing::TempDir() + "wren-files-XXXXXX";
};

} // namespace engine
