// The message texts of the data files with their number fields written in.
#include "files/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace files::text;

TEST(DataFileMessages, FieldsAreWrittenRightAlignedInThreeColumns) {
    struct Case {
        std::string filled, expected;
    };
    // A value shorter than its field gets spaces on the left: 7 becomes "  7" and 42 becomes "
    // 42". The field adds no space of its own, so 999 stands right against the word before it, as
    // in "number999", and 12 against the word after it, as in "12file".
    const Case cases[] = {
        {fillFields(LOAD_TOO_MANY_LINES, {{"file", 7}, {"limit", 500}}),
         "error: after editing file number   7 the number of lines in it exceeds 500"},
        {fillFields(LOAD_FORMAT_ERROR, {{"file", 42}, {"line", 3}}),
         "during editing file number  42 an error was made in line number   3"},
        {fillFields(TOO_FULL_TOO_MANY, {{"file", 999}, {"limit", 500}}),
         "attention: file number999 may not be used -it contains more than500 lines"},
        {fillFields(TOO_FULL_FOR_COPY, {{"file", 12}, {"limit", 498}}),
         "one may not copy to  12file: in it more than 498lines are filled."},
        {fillFields(TOO_FULL_AT_START, {{"limit", 500}}),
         "Press ESC key, then delete in this file lines with numbers greater than 500"},
        {fillFields(SAME_FILE, {}),
         "error: the active file number is typed; cancel the command by pressing ESC "},
        {fillFields(LOAD_AT_START, {}), "press ESC to return to DOS and then correct this error."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.filled, c.expected);
}

TEST(DataFileMessages, FieldsWithoutValuesStayAndWideNumbersAreWrittenWhole) {
    // 1000 has four digits for three columns: it is written whole and the text grows by one. %line
    // got no value and stays as it is.
    EXPECT_EQ(fillFields(LOAD_FORMAT_ERROR, {{"file", 1000}}),
              "during editing file number 1000 an error was made in line number %line");
    // A value whose name the text does not have is ignored, and the minus sign counts as a column:
    // -5 becomes " -5".
    EXPECT_EQ(fillFields(LOAD_FORMAT_ERROR, {{"nothing", 1}, {"line", -5}}),
              "during editing file number %file an error was made in line number  -5");
    // The number beside the field's name is its width: here 2, so 3 becomes " 3" after the space
    // already in the text. "%fil" is no field's name, "%%" is no escape, and the last "%" belongs
    // to no field; all three stay.
    Message odd{"100% %fil %% %file%", {{{"file", 2}}}};
    EXPECT_EQ(fillFields(odd, {{"file", 3}}), "100% %fil %%  3%");
}

TEST(DataFileMessages, EveryTextFitsItsLineOnceFilled) {
    const Message all[] = {LOAD_TOO_MANY_LINES, LOAD_FORMAT_ERROR,
                           LOAD_WRONG_LABEL,    LOAD_AT_START,
                           LOAD_LATER,          SAME_FILE,
                           TOO_FULL_TOO_MANY,   TOO_FULL_FOR_COPY,
                           TOO_FULL_AT_START,   TOO_FULL_LATER,
                           PROTECTION_AUTOSAVE, PROTECTION_1,
                           PROTECTION_2,        SAVED};
    for (const Message& m : all) {
        // The numbers have three digits, so they fill three-column fields. Each message gets all
        // four values, since those it has no field for are ignored.
        std::string filled =
            fillFields(m, {{"file", 999}, {"line", 500}, {"limit", 500}, {"label", 500}});
        // A "%" left over would be a field that none of the four names fills, such as a misspelt
        // one.
        EXPECT_EQ(filled.find('%'), std::string::npos) << m.text;
        EXPECT_LE(filled.size(), 80u) << m.text;
    }
}

// Line 24 keeps its "]" in column 78: what stands there alone must end before it.
TEST(DataFileMessages, TheSecondLinesOfTheSaveAndRecoveryMessagesLeaveTheEdgeFree) {
    const Message all[] = {SAVE_FAILED_GO_ON,       SAVE_FAILED_AT_EXIT,      SETTINGS_FAILED_GO_ON,
                           SETTINGS_FAILED_AT_EXIT, SETTINGS_FAILED_AT_START, NOT_MADE_GO_ON,
                           SAVE_OVER_BAD_FILE,      RECOVERY_CHOICE,          RECOVERY_UNUSED};
    for (const Message& m : all) {
        // These texts are measured unfilled. That is their length on the screen only if they have
        // no fields, so this check comes first.
        EXPECT_EQ(m.text.find('%'), std::string::npos) << m.text;
        EXPECT_LE(m.text.size(), 77u) << m.text;
    }
}

} // namespace
