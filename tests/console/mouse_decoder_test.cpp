// Mouse reports through the key decoder: SGR reports and the older CSI M form, the wheel,
// what is no report, and what a report cut short or broken off leaves behind.
#include "console/key_decoder.h"

#include "key_printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace console;

namespace {

constexpr double BYTE_GAP = 0.001;
constexpr double LONG_PAUSE = 0.2; // past the ESC timeout

std::vector<Key> decode(std::string_view bytes, bool oneByOne) {
    DecoderState st;
    std::vector<Key> keys;
    double now = 100.0;
    if (oneByOne) {
        for (char c : bytes) {
            feedByte(st, static_cast<std::uint8_t>(c), now, keys);
            now += BYTE_GAP;
        }
    } else {
        feedBytes(st, bytes, now, keys);
    }
    feedTimeout(st, now + LONG_PAUSE, keys);
    return keys;
}

Key click(int column, int line) { return mouseKey(MouseAction::Click, column, line); }
const Key WHEEL_UP = mouseKey(MouseAction::WheelUp, 40, 10);
const Key WHEEL_DOWN = mouseKey(MouseAction::WheelDown, 40, 10);

// The legacy form: each of button, column and line as one byte, plus 32.
std::string legacy(int button, int column, int line) {
    return std::string("\x1b[M") + static_cast<char>(button + 32) + static_cast<char>(column + 32) +
           static_cast<char>(line + 32);
}

struct Case {
    std::string bytes;
    std::vector<Key> keys;
};

void expectDecoded(const Case& c) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(decode(c.bytes, false), c.keys);
    EXPECT_EQ(decode(c.bytes, true), c.keys);
}

TEST(MouseDecoder, PressesOfTheLeftButtonAndWheelStepsAreReportsWhateverModifiersAreHeld) {
    const Case cases[] = {
        {"\x1b[<0;30;25M", {click(30, 25)}},
        {"\x1b[<0;1;1M", {click(1, 1)}},
        {"\x1b[<0;80;25M", {click(80, 25)}},
        {"\x1b[<0;6;9M\x1b[<0;6;9m", {click(6, 9)}}, // the release is no second click
        {"\x1b[<64;40;10M", {WHEEL_UP}},
        {"\x1b[<65;40;10M", {WHEEL_DOWN}},
        // Shift 4, Alt 8, Ctrl 16.
        {"\x1b[<4;30;25M", {click(30, 25)}},
        {"\x1b[<16;30;25M", {click(30, 25)}},
        {"\x1b[<28;30;25M", {click(30, 25)}},
        {"\x1b[<68;40;10M", {WHEEL_UP}},
        {"\x1b[<81;40;10M", {WHEEL_DOWN}},
        // The older form, where SGR reports are not to be had.
        {legacy(0, 30, 25), {click(30, 25)}},
        {legacy(0, 30, 25) + legacy(3, 30, 25), {click(30, 25)}},
        {legacy(64, 40, 10), {WHEEL_UP}},
        {legacy(65 + 16, 40, 10), {WHEEL_DOWN}},
    };
    for (const Case& c : cases)
        expectDecoded(c);
}

TEST(MouseDecoder, OtherButtonsMotionAndPlacesOutsideTheScreenAreNoReports) {
    const std::string cases[] = {
        "\x1b[<1;30;25M",  // middle button
        "\x1b[<2;30;25M",  // right button
        "\x1b[<32;30;25M", // motion with the left button held
        "\x1b[<35;30;25M", // motion, no button
        "\x1b[<66;30;25M", // the wheel sideways
        "\x1b[<67;30;25M",
        "\x1b[<128;30;25M", // extra buttons
        "\x1b[<0;81;25M",   // outside 80x25
        "\x1b[<0;30;26M",   "\x1b[<0;0;25M",   "\x1b[<0;30;0M",   "\x1b[<64;200;100M",
        "\x1b[<0;99999;1M", // numbers out of all measure
        legacy(0, 81, 25),  legacy(0, 30, 26), legacy(1, 30, 25), legacy(32, 30, 25),
    };
    for (const std::string& bytes : cases)
        expectDecoded({bytes, {}});
}

TEST(MouseDecoder, AReportCutShortOrMalformedLeavesNothingAndTheNextKeyComesThrough) {
    const std::string cases[] = {
        "\x1b[<0;30;25",                       // no final: dropped at the time-out
        "\x1b[<0;30",                          // and shorter
        "\x1b[<",                              //
        "\x1b[<0;30M",                         // a number missing
        "\x1b[<0;;25M",                        // an empty number
        "\x1b[<;30;25M",                       //
        "\x1b[<0;30;25;1M",                    // one number too many
        "\x1b[<0;3:0;25M",                     // not a number
        "\x1b[<0;30;25~",                      // the wrong final
        "\x1b[M !",                            // the older form cut short
        "\x1b[<" + std::string(40, '1') + "M", // longer than any report
    };
    for (const std::string& bytes : cases) {
        expectDecoded({bytes, {}});
        expectDecoded({bytes + "\x1b[<0;5;5M"
                               "z",
                       {click(5, 5), charKey('z')}});
    }
    // A key that breaks into a report is the key alone.
    expectDecoded({"\x1b[<0;30\x1b[A", {extKey(scan::UP)}});
    expectDecoded({"\x1b[<0;30\r", {charKey(code::ENTER)}});
    expectDecoded({"\x1b[M \x1b[B", {extKey(scan::DOWN)}});
}

TEST(MouseDecoder, ReportsLeaveTheLatchWaitingAndAPasteTyped) {
    // The latch waits for its key through a click and a wheel step.
    DecoderState st;
    std::vector<Key> keys;
    feedBytes(st,
              "\x06"
              "a\x1b[<0;30;25M\x1b[<64;1;1M",
              1.0, keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(latchText(st), "Ctrl+F A _");
    feedBytes(st, "4", 1.0, keys);
    EXPECT_EQ(keys, std::vector<Key>{extKey(static_cast<std::uint8_t>(scan::ALT_F1 + 3))});
    // Keys and reports together keep their order.
    expectDecoded({"1\x1b[<0;3;25M+\x1b[<65;1;1M\x1bOP",
                   {charKey('1'), click(3, 25), charKey('+'),
                    mouseKey(MouseAction::WheelDown, 1, 1), extKey(scan::F1)}});
    // Inside a paste nothing is a report, and pasted text that looks like the older form
    // stays text.
    std::vector<Key> pasted = decode("\x1b[200~a\x1b[<0;3;25Mb\x1b[MXYZc\x1b[201~", false);
    std::string text;
    for (const Key& k : pasted) {
        EXPECT_TRUE(k.pasted);
        EXPECT_FALSE(isMouse(k));
        text += static_cast<char>(k.code);
    }
    EXPECT_EQ(text, "abXYZc");
}

} // namespace
