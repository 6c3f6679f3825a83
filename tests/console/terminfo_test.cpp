/*
 * Checks how the terminfo reader decides whether a terminal erases with its current background
 * colour. One group of tests builds compiled entries in memory and hands the bytes straight to the
 * parser. Another writes such entries into a temporary directory tree and looks terminals up by
 * name, which exercises the search order and the names it refuses. The last tests check the
 * directory list derived from the environment, then compare the whole lookup with what infocmp
 * prints. The environment test has to put its variables back, because that comparison reads the
 * real environment in the same process.
 */
#include "console/terminfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace console;

namespace {

// A compiled entry as the terminfo compiler lays it out: the header's six 16-bit counts
// (little-endian), the names with their NUL, then one byte per boolean.
std::string entry(int magic, std::string_view names, const std::string& booleans) {
    std::string e;
    auto put16 = [&](int v) {
        // Low byte first: 0432 is 0x11A, so it is stored as 0x1A, 0x01.
        e += static_cast<char>(v & 0xFF);
        e += static_cast<char>((v >> 8) & 0xFF);
    };
    // The size counts the terminating NUL, so the booleans start at offset 12 + namesBytes.
    int namesBytes = static_cast<int>(names.size()) + 1;
    // The last three counts are zero, so the entry ends with its booleans and needs no padding
    // after them.
    for (int v : {magic, namesBytes, static_cast<int>(booleans.size()), 0, 0, 0})
        put16(v);
    e += names;
    e += '\0';
    e += booleans;
    return e;
}

// Everything but the chosen boolean is zero, so a reader that looks one place off gets a different
// answer.
std::string booleansWith(int count, int index, char value) {
    std::string b(static_cast<std::size_t>(count), '\0');
    if (index < count) b[static_cast<std::size_t>(index)] = value;
    return b;
}

TEST(Terminfo, BackgroundEraseIsReadFromTheBooleanAtItsPlace) {
    const std::string names = "fixture|a terminal for the test";
    struct Case {
        const char* what;
        std::string bytes;
        bool bce;
    };
    std::string withBce = entry(0432, names, booleansWith(38, 28, 1));
    std::string badNames = withBce;
    // Offset 3 is the high byte of the names size: 32 (0x0020) becomes 0x8020, which is -32736 as
    // a signed 16-bit number.
    badNames[3] = static_cast<char>(0x80); // a names size below zero
    const Case cases[] = {
        {"legacy format, bce set", withBce, true},
        {"32-bit numbers format, bce set", entry(01036, names, booleansWith(38, 28, 1)), true},
        {"bce clear", entry(0432, names, booleansWith(38, 28, 0)), false},
        {"only the booleans before bce", entry(0432, names, booleansWith(28, 27, 1)), false},
        {"the boolean just before bce set", entry(0432, names, booleansWith(38, 27, 1)), false},
        {"the boolean just after bce set", entry(0432, names, booleansWith(38, 29, 1)), false},
        {"bce cancelled", entry(0432, names, booleansWith(38, 28, static_cast<char>(0xFE))), false},
        {"another magic", entry(0433, names, booleansWith(38, 28, 1)), false},
        {"cut short before bce", withBce.substr(0, 12 + names.size() + 1 + 28), false},
        {"cut short in the header", withBce.substr(0, 7), false},
        {"empty", "", false},
        {"names size below zero", badNames, false},
    };
    // The truncated case keeps 12 + 31 + 1 + 28 = 72 bytes, offsets 0 to 71, while bce sits at
    // offset 72. The header still promises 38 booleans, so the reader must check the real length
    // as well as the count.
    for (const Case& c : cases)
        EXPECT_EQ(entryHasBackgroundErase(c.bytes), c.bce) << c.what;
}

class TerminfoFiles : public ::testing::Test {
  protected:
    std::filesystem::path root;
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "terminfo.XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string dir(const std::string& name) { return (root / name).string(); }
    // The names inside the entry are always "fixture", so a lookup can succeed only through the
    // file's path, not its contents.
    void write(const std::string& path, bool bce) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary)
            << entry(0432, "fixture", booleansWith(40, 28, bce ? 1 : 0));
    }
};

TEST_F(TerminfoFiles, TheFirstEntryFoundInTheDirectoriesAnswers) {
    write(dir("a") + "/b/bce-only-in-b", false);
    write(dir("b") + "/b/bce-only-in-b", true);
    write(dir("b") + "/x/xfixture", true);
    write(dir("a") + "/68/hexfixture", true); // 'h' is 0x68
    write(dir("b") + "/./.hidden", true);
    write(dir("b") + "/x/xnone", false);
    write(dir("b") + "/s/sub/deep", true);
    // A directory that does not exist comes first, so the search must pass over it and go on.
    const std::vector<std::string> dirs = {dir("missing"), dir("a"), dir("b")};
    struct Case {
        const char* term;
        bool bce;
    };
    // The refused names all lead to real entries with bce set, so false proves the refusal. For
    // example, "../b/x/xfixture" under a's "." subdirectory would resolve to b/x/xfixture.
    const Case cases[] = {
        {"bce-only-in-b", false}, // the entry in a hides b's
        {"xfixture", true},
        {"hexfixture", true},
        {"xnone", false},
        {"absent", false},
        {"", false},
        {".hidden", false},  // a name with a leading '.' is not looked up
        {"sub/deep", false}, // nor one with a '/'
        {"../b/x/xfixture", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(terminalHasBackgroundErase(c.term, dirs), c.bce) << c.term;
}

TEST_F(TerminfoFiles, ACorruptEntryMeansNoBackgroundErase) {
    std::filesystem::create_directories(dir("a") + "/c");
    std::ofstream(dir("a") + "/c/corrupt", std::ios::binary) << "not an entry at all, at all";
    std::filesystem::create_directories(dir("a") + "/d/directory-entry");
    // A valid entry further along the list: the corrupt one found first must still settle the
    // answer, without falling back to this one.
    write(dir("b") + "/c/corrupt", true);
    // A FIFO nobody writes to: opening it for reading would wait for a writer for ever.
    std::filesystem::create_directories(dir("a") + "/f");
    ASSERT_EQ(mkfifo((dir("a") + "/f/fifo-entry").c_str(), 0600), 0);
    const std::vector<std::string> dirs = {dir("a"), dir("b")};
    EXPECT_FALSE(terminalHasBackgroundErase("corrupt", dirs));
    EXPECT_FALSE(terminalHasBackgroundErase("directory-entry", dirs));
    EXPECT_FALSE(terminalHasBackgroundErase("fifo-entry", dirs));
}

TEST(Terminfo, DirectoriesFollowTheEnvironmentThenTheSystem) {
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::array<Saved, 3> saved{
        {{"TERMINFO", "", false}, {"HOME", "", false}, {"TERMINFO_DIRS", "", false}}};
    // The value is copied into a string because the setenv calls below may invalidate what getenv
    // returned; the flag tells an unset variable from an empty one.
    for (Saved& s : saved)
        if (const char* v = std::getenv(s.name)) s = {s.name, v, true};
    setenv("TERMINFO", "/own", 1);
    setenv("HOME", "/home/user", 1);
    setenv("TERMINFO_DIRS", "/first::/second", 1);
    std::vector<std::string> got = terminfoDirectories();
    for (const Saved& s : saved)
        if (s.set)
            setenv(s.name, s.value.c_str(), 1);
        else
            unsetenv(s.name);
    // The empty element between the two colons of TERMINFO_DIRS stands for /usr/share/terminfo,
    // which therefore appears twice: repeats are kept.
    const std::vector<std::string> want = {
        "/own",    "/home/user/.terminfo", "/first",        "/usr/share/terminfo",
        "/second", "/etc/terminfo",        "/lib/terminfo", "/usr/share/terminfo"};
    EXPECT_EQ(got, want);
}

// The reader agrees with the system's own terminfo tools on the entries installed here.
TEST(Terminfo, AgreesWithInfocmpOnInstalledEntries) {
    int checked = 0;
    for (const char* term : {"xterm-256color", "linux", "screen", "tmux-256color", "vt100",
                             "screen-bce", "rxvt-unicode"}) {
        std::string command = std::string("infocmp -1 ") + term + " 2>/dev/null";
        FILE* p = popen(command.c_str(), "r");
        if (p == nullptr) continue;
        std::string text;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p))
            text += buffer;
        if (pclose(p) != 0 || text.empty()) continue; // no infocmp, or no such entry
        // With -1 infocmp prints one capability per line, so the tab, comma and newline match bce
        // alone and not part of a longer name or value.
        bool listed = text.find("\tbce,\n") != std::string::npos;
        EXPECT_EQ(terminalHasBackgroundErase(term, terminfoDirectories()), listed) << term;
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "no terminfo entries or no infocmp here";
}

} // namespace
