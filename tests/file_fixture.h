#pragma once
// Scratch folders for the tests that go through the file system, on every system.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "korvane/core/file_io.h"

namespace korvane::test {

// UTF-8 text of a u8"" literal, as the program holds names.
inline std::string u8text(std::u8string_view s) {
    return std::string(s.begin(), s.end());
}

// Root may write read-only files and folders, so tests of refusals skip as root.
inline bool isRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// A folder of its own for the running test, straight under the temporary folder: the
// '/' of a parameterized test's name would otherwise nest it in a parent left behind.
inline std::filesystem::path scratchFolderForTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() /
           ("korvane_files_" + std::to_string(::getpid()) + "_" + name);
}

// Removes a scratch folder and all in it; never throws, so it may run after any failure.
inline void removeScratchFolder(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Read-only files and folders that a test left would stop the removal.
    // Links are passed over: the permissions would be those of what they point to.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (!it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
}

// A fresh folder named after the running test, removed when the test ends.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = scratchFolderForTest();
        removeScratchFolder(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { removeScratchFolder(dir_); }

    // The names in a folder, sorted, as UTF-8.
    static std::vector<std::string> entries(const std::filesystem::path& dir) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(utf8Path(e.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> entries() const { return entries(dir_); }

    std::filesystem::path dir_;
};

} // namespace korvane::test
