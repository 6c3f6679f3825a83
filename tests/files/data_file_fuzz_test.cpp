// Inputs the data-file fuzz target found (tests/files/fuzz_regressions/*), its seeds, and
// hostile files made by hand, each held to what the fuzz target checks.
#include "../../fuzz/data_file_round_trip.h"
#include "data_file_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

using namespace std::string_literals;
using data_file_test::bytesOf;

// The inputs the fuzzer found and the seeds it starts from.
TEST(DataFileFuzzRegressions, EveryFoundInputAndSeedHoldsTheRoundTrip) {
    const std::filesystem::path source(QUORBEL_SOURCE_DIR);
    int files = 0;
    for (const char* dir : {"tests/files/fuzz_regressions", "fuzz/seeds/data_file"})
        for (const auto& entry : std::filesystem::directory_iterator(source / dir)) {
            if (!entry.is_regular_file() || entry.path().filename() == "README") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), {});
            SCOPED_TRACE(entry.path().filename().string());
            const char* fault = data_file_check::roundTripFault(bytesOf(bytes));
            EXPECT_EQ(fault, nullptr) << fault;
            ++files;
        }
    EXPECT_GT(files, 0);
}

TEST(DataFileFuzzRegressions, HostileFilesHoldTheRoundTrip) {
    const std::string full(73, '#');
    const std::string hostile[] = {
        "",
        "\x1a",
        "\r",
        "\n\r",
        "\0"s,
        "  m1: " + full,
        "  m1: " + full + "\r\n  m2! " + full,
        "  m1:|\r\n|\r\n",
        "  m1: a\r\n  m2! \r\n  m3:\r\n\x1a  m4!",
        "1\r\n\r\n\r\n",
        "\0\0\0\0\0\0\0\0\0\0\r\n"s,
        "      \x80\x81\xff\t\x01\x7f\r\n\x1a\x1a",
        "  m1: a\r",
        "  m1: a\r\r\r\r",
        std::string(499, '\n'),
        std::string(500, '\n'),
        std::string(1000, '\r'),
        "  m1! " + std::string(5000, 'x'),
    };
    for (const std::string& file : hostile) {
        SCOPED_TRACE(file.substr(0, 20));
        const char* fault = data_file_check::roundTripFault(bytesOf(file));
        EXPECT_EQ(fault, nullptr) << fault;
    }
}

// Lines of a valid file in each format, mangled at random: the checks hold for each.
TEST(DataFileFuzzRegressions, RandomlyEditedFilesHoldTheRoundTrip) {
    std::mt19937 random(20240611);
    const std::string alphabet = " |:!m1\0\r\n\x1a\x80\xff-"s;
    for (int round = 0; round < 300; ++round) {
        std::string file;
        int lines = static_cast<int>(random() % 12);
        const int format = static_cast<int>(random() % 3) + 1;
        for (int n = 1; n <= lines; ++n) {
            // The label of its line mostly, now and then that of another line.
            int labelled = random() % 8 == 0 ? n + 1 : n;
            char label[16]; // room for any int, so the compiler sees no truncation
            if (format == 1)
                std::snprintf(label, sizeof label,
                              "%4s:", ("m" + std::to_string(labelled)).c_str());
            else if (format == 2)
                std::snprintf(label, sizeof label, "%-5d", labelled);
            else
                std::snprintf(label, sizeof label, "%5s", "");
            file += label;
            int length = static_cast<int>(random() % 85);
            for (int i = 0; i < length; ++i)
                file.push_back(random() % 4 == 0 ? alphabet[random() % alphabet.size()]
                                                 : static_cast<char>('a' + random() % 26));
            file += "\r\n";
        }
        if (random() % 2) file += "\x1a";
        SCOPED_TRACE(round);
        const char* fault = data_file_check::roundTripFault(bytesOf(file));
        ASSERT_EQ(fault, nullptr) << fault;
    }
}

} // namespace
