// The detailed help files 4 to 11: each is a data file the program loads without a fault,
// within the limits of a cell and of a file, and start-up copies the missing ones into the
// data directory without ever replacing one that is there.
#include "files/data_file.h"
#include "files/file_test_dir.h"
#include "files/files_state.h"
#include "files/help_files.h"
#include "program_state.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

const std::string SOURCE = std::string(QUORBEL_SOURCE_DIR) + "/help";

std::vector<std::uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(HelpFiles, EachLoadsAsADataFileOfCellLines) {
    for (int n = files::FIRST_HELP_FILE; n <= files::LAST_HELP_FILE; ++n) {
        const std::string name = files::dataFileName(n);
        const std::vector<std::uint8_t> bytes = bytesOf(SOURCE + "/" + name);
        ASSERT_FALSE(bytes.empty()) << name;
        auto loaded = files::decodeDataFile(bytes);
        ASSERT_TRUE(std::holds_alternative<files::LoadedFile>(loaded)) << name;
        EXPECT_LE(files::countLines(bytes).count, files::MAX_FILE_LINES) << name;
        // CR LF after every line, and the cells hold text.
        int lines = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ++lines;
                EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " byte " << i;
            }
        }
        EXPECT_GT(lines, 5) << name;
        const auto& rows = std::get<files::LoadedFile>(loaded).rows;
        EXPECT_NE(rows[1][2], 0) << name; // the first line is a title
    }
}

class HelpFilesInstall : public file_test::TestDir {
  protected:
    ProgramState st;
    void SetUp() override {
        file_test::TestDir::SetUp();
        st.files.dataDirectory = dir.string();
    }
};

TEST_F(HelpFilesInstall, CopiesWhatIsMissingAndKeepsTheUsersFiles) {
    write(path("qrb005.txt"), "  m1: my own notes\r\n");
    write(path("qrb009.txt"), "");
    EXPECT_EQ(files::installHelpFiles(st, SOURCE), 6);
    EXPECT_EQ(read(path("qrb005.txt")), "  m1: my own notes\r\n");
    EXPECT_EQ(read(path("qrb009.txt")), "");
    for (int n : {4, 6, 7, 8, 10, 11}) {
        const std::string name = files::dataFileName(n);
        EXPECT_EQ(read(path(name)), read(SOURCE + "/" + name)) << name;
    }
    EXPECT_EQ(names().size(), 8u);
    // A second start finds them all there.
    EXPECT_EQ(files::installHelpFiles(st, SOURCE), 0);
}

TEST_F(HelpFilesInstall, ALinkOfTheSameNameIsNotFollowed) {
    std::filesystem::create_symlink(path("elsewhere.txt"), path("qrb004.txt"));
    files::installHelpFiles(st, SOURCE);
    EXPECT_FALSE(std::filesystem::exists(path("elsewhere.txt")));
    EXPECT_TRUE(std::filesystem::is_symlink(path("qrb004.txt")));
}

TEST_F(HelpFilesInstall, NothingWithoutASourceOrADirectory) {
    EXPECT_EQ(files::installHelpFiles(st, (dir / "none").string()), 0);
    EXPECT_TRUE(names().empty());
    ProgramState noFiles;
    EXPECT_EQ(files::installHelpFiles(noFiles, SOURCE), 0);
}

TEST(HelpFilesSource, TheBuildFindsTheSourceTree) {
    // The test binary is not installed, so the folder of the source tree is the source.
    EXPECT_EQ(files::helpFilesSource(), SOURCE);
}

} // namespace
