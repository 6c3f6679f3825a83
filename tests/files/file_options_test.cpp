// Alt+F2 on a fixture directory: the active file rewritten in the option typed, the new
// files' option and pipes, the autosave interval, and ESC changing nothing.
#include "file_commands_support.h"
#include "files/autosave.h"

#include <gtest/gtest.h>

namespace {

using namespace file_commands_test;

class FileOptions : public FileCommands {};

TEST_F(FileOptions, TheActiveFileIsRewrittenInTheOptionTyped) {
    // run gives false while the program has not ended. A script that stops at a question leaves it
    // there, so each longer script starts again from Alt+F2.
    EXPECT_FALSE(run("<M-F2>"));
    EXPECT_EQ(h.line(23),
              "to check and change options of the active file press  ENTER, the same for");
    EXPECT_FALSE(run("<M-F2><Enter>"));
    EXPECT_EQ(h.line(23),
              "in active file prohibition signs can be saved; to remain so -ENTER, otherwise -");
    EXPECT_EQ(message24(), "digit 2 (cell numbers only) or 3 (even no numbers) and - ENTER:");
    // The x after the last ENTER shows that the keys go to the formula line again once the file is
    // rewritten.
    EXPECT_FALSE(run("<M-F2><Enter>3<Enter>x"));
    // Option 3 blanks the six columns of the label and leaves the text in place: "  m1: a" becomes
    // six spaces and "a".
    EXPECT_EQ(read(dataFile(1)), fileOf({"      a\0"s, "      b|c\0"s}));
    EXPECT_EQ(h.line(23),
              "file number   1 is rewritten using 3 option. Now type formula and -ENTER");
    EXPECT_EQ(h.st.files.saveOption, 3);
    EXPECT_EQ(h.workingText(), "x");
    // An empty answer, or ESC anywhere, changes nothing.
    const std::string now = read(dataFile(1));
    // The scripts run one after another on the same state, so each is compared with the rewritten
    // file and option 3, not with the fixture's first contents.
    for (const char* keys :
         {"<M-F2><Enter><Enter>", "<M-F2><Esc>", "<M-F2><Enter><Esc>", "<M-F2>4<Enter>"}) {
        SCOPED_TRACE(keys);
        run(keys);
        EXPECT_EQ(read(dataFile(1)), now);
        EXPECT_EQ(h.st.files.saveOption, 3);
    }
}

TEST_F(FileOptions, NewFilesAndTheAutosaveTakeTheirAnswers) {
    struct Case {
        const char* keys;
        int newOption;
        bool newPipesKept;
        int interval;
    };
    // Each row gives the keys and the three values expected from a start of option 1, pipes kept
    // and 15 minutes. An option counts from its own ENTER: in the third row ESC at the pipes
    // question leaves the 3 in force. The row ending in 7 switches the autosave off and then on
    // again with a new interval.
    const Case cases[] = {
        {"<M-F2><Space>2<Enter><Space>", 2, false, 15},
        {"<M-F2><Space><Enter><Enter>", 1, true, 15},
        {"<M-F2><Space>3<Enter><Esc>", 3, true, 15},
        {"<M-F2><M-s><Enter>40<Enter>", 1, true, 40},
        {"<M-F2><M-s><Enter><Enter>", 1, true, 15},
        {"<M-F2><M-s><Space>", 1, true, files::AUTOSAVE_OFF},
        {"<M-F2><M-s><Space><M-F2><M-s><Space>7<Enter>", 1, true, 7},
        {"<M-F2><M-s><Enter><Esc>", 1, true, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // All rows share one program state, so the values are put back before each; otherwise the
        // 40 of one row would show up in the next.
        h.st.files.newFileSaveOption = 1;
        h.st.files.newFilePipesKept = true;
        h.st.files.autosaveInterval = 15;
        h.st.files.autosaveOn = true;
        run(c.keys);
        EXPECT_EQ(h.st.files.newFileSaveOption, c.newOption);
        EXPECT_EQ(h.st.files.newFilePipesKept, c.newPipesKept);
        EXPECT_EQ(h.st.files.autosaveInterval, c.interval);
        // The flag and the interval must agree: AUTOSAVE_OFF as the interval goes with a false
        // flag, any other value with a true one.
        EXPECT_EQ(h.st.files.autosaveOn, c.interval != files::AUTOSAVE_OFF);
        // These answers concern new files and the autosave, so the active file must not be
        // rewritten.
        EXPECT_EQ(read(dataFile(1)), FILE_1);
        EXPECT_EQ(h.line(23), INPUT_HINT);
    }
}

TEST_F(FileOptions, TheQuestionsNameTheValuesInForce) {
    h.st.files.newFilePipesKept = false;
    EXPECT_FALSE(run("<M-F2><Space><Enter>"));
    EXPECT_EQ(h.line(23),
              "when recording data into new file  pipes | will be deleted; to remain so");
    EXPECT_FALSE(run("<M-F2><M-s><Enter>"));
    EXPECT_EQ(h.line(23), "data automatically are saved in file every  15 min; to remain so,");
    EXPECT_EQ(message24(), "press ESC, or specify new minutes number (1-100) and - ENTER:");
    // With the autosave off the first question has its own wording, without a number of minutes.
    h.st.files.autosaveInterval = files::AUTOSAVE_OFF;
    EXPECT_FALSE(run("<M-F2><M-s>"));
    EXPECT_EQ(h.line(23),
              "data are saved in active file only at exit to DOS; if you want to remain so,");
}

} // namespace
