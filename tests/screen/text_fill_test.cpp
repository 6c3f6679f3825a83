// The one function that writes values into message texts: "%name" placeholders with the
// field width in the text or with the value.
#include "screen/text_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using screen::fillText;
using screen::Value;

TEST(FillText, NumbersAreRightAlignedInTheirFieldAndAWiderOneIsWrittenWhole) {
    struct Case {
        const char* text;
        std::vector<Value> values;
        std::string expected;
    };
    const Case cases[] = {
        {"cell (%5cell) of %3max", {{"cell", 42}, {"max", 500}}, "cell (   42) of 500"},
        {"cell (%5cell)", {{"cell", 123456}}, "cell (123456)"},
        {"[%3n]", {{"n", -5}}, "[ -5]"},
        {"[%3n]", {{"n", -1234}}, "[-1234]"},
        {"[%1n]", {{"n", 0}}, "[0]"},
        {"[%n]", {{"n", 77}}, "[77]"},                 // no width: as many columns as it needs
        {"[%n]", {{"n", 7, 4}}, "[   7]"},             // the value's own width
        {"[%2n]", {{"n", 7, 4}}, "[ 7]"},              // the text's width comes first
        {"%2a%2b%2a", {{"a", 1}, {"b", 2}}, " 1 2 1"}, // fields side by side, one twice
        {"%4limit; cut", {{"limit", 1000}}, "1000; cut"},
        {"%4limit", {{"limit", 10000}}, "10000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillText(c.text, c.values), c.expected) << c.text;
}

TEST(FillText, TextValuesAreRightAlignedAndCutAtTheirLength) {
    EXPECT_EQ(fillText("within %3interval sec.", {{"interval", std::string_view("0.5")}}),
              "within 0.5 sec.");
    EXPECT_EQ(fillText("(%6code)", {{"code", std::string_view("0x1B")}}), "(  0x1B)");
    EXPECT_EQ(fillText("(%2code)", {{"code", std::string_view("0x1B")}}), "(0x1B)");
    const std::string long30(30, 'x');
    EXPECT_EQ(fillText("<%t>", {{"t", std::string_view(long30)}}),
              "<" + std::string(screen::VALUE_TEXT_LENGTH, 'x') + ">");
    EXPECT_EQ(fillText("<%3t>", {{"t", std::string_view("")}}), "<   >");
}

TEST(FillText, APlaceholderTakesTheLongestNameAndTheTextGoesOnAfterIt) {
    // "%filefile" is the field "file" followed by the word, unless a value is named so.
    EXPECT_EQ(fillText("copy to %3filefile:", {{"file", 12}}), "copy to  12file:");
    EXPECT_EQ(fillText("%3lines and %3line", {{"line", 1}, {"lines", 22}}), " 22 and   1");
    EXPECT_EQ(fillText("%3rights,", {{"right", 5}}), "  5s,");
}

TEST(FillText, WhatNamesNoValueStaysAsItStands) {
    EXPECT_EQ(fillText("100% %fil %% %2file%", {{"file", 3}}), "100% %fil %%  3%");
    EXPECT_EQ(fillText("line %3line of %3file", {{"file", 9}}), "line %3line of   9");
    EXPECT_EQ(fillText("no field at all", {{"max", 5}}), "no field at all");
    EXPECT_EQ(fillText("%3cell", {}), "%3cell");
    EXPECT_EQ(fillText("ends with %", {{"x", 1}}), "ends with %");
    EXPECT_EQ(fillText("%12", {{"x", 1}}), "%12"); // digits and no name
    EXPECT_EQ(fillText("", {{"x", 1}}), "");
}

} // namespace
