/*
 * Gives each test a new folder under the system's temporary directory and removes it, with all it
 * holds, when the test object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "runner/files.h"

// A test with an empty folder of its own, to which the names below are relative.
class FolderTest : public testing::Test {
protected:
    using Path = std::filesystem::path;

    FolderTest() {
        std::string pattern = std::filesystem::temp_directory_path() / "vormex-test-XXXXXX";
        // mkdtemp writes the folder's name over the six X's, so it needs a string that it can
        // change.
        folder = mkdtemp(pattern.data());
    }

    ~FolderTest() override { std::filesystem::remove_all(folder); }

    // The stream closes at the end of the statement, before Write returns.
    void Write(const Path& name, const std::string& bytes) const { std::ofstream(folder / name) << bytes; }

    std::string Read(const Path& name) const {
        std::string bytes;
        EXPECT_EQ(standin::ReadFile(folder / name, bytes).Text(), "");
        return bytes;
    }

    std::map<std::string, std::string> Contents(const Path& name) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder / name)) {
            // A subfolder shows up as a name with no bytes, and is not entered.
            files[entry.path().filename()] = entry.is_directory() ? "" : Read(entry.path());
        }
        return files;
    }

    Path folder;
};
