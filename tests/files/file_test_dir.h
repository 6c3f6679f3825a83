// A fresh directory for each file-system test, removed afterwards, and whole-file reads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace file_test {

class TestDir : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X's in place, so it needs a writable string,
        // and `dir` is taken from it afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorbel-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // A file that is missing or cannot be opened reads as an empty string, the same as an empty
    // file.
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Replaces what the file held. The temporary stream is closed at the end of the statement, so
    // a read that follows sees the bytes.
    static void write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The names in the directory, sorted.
    std::vector<std::string> names() const { return names(dir); }
    static std::vector<std::string> names(const std::filesystem::path& of) {
        std::vector<std::string> result;
        for (const auto& e : std::filesystem::directory_iterator(of))
            result.push_back(e.path().filename().string());
        // directory_iterator gives no fixed order; sorting lets tests compare with a literal list.
        std::sort(result.begin(), result.end());
        return result;
    }

    std::filesystem::path dir;
};

} // namespace file_test
