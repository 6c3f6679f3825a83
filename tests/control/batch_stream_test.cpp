// When the non-interactive mode hands its results over: at once to a program that waits for
// each answer before it sends the next formula, in one write for formulas that are all
// there already.
#include "control/batch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int ANSWER_WAIT_MS = 5000;

control::BatchOptions fromInput() {
    control::BatchOptions options;
    options.formulas = {"-"};
    options.dataDirectory = "/nonexistent/quorbel-batch-stream-test"; // no settings
    return options;
}

// What arrives on `fd` within the wait, up to and including a line end.
std::string answer(int fd) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ANSWER_WAIT_MS);
    while (got.empty() || got.back() != '\n') {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return got + "<no answer>";
        char c;
        if (read(fd, &c, 1) != 1) return got + "<end>";
        got.push_back(c);
    }
    return got;
}

TEST(BatchStream, AProgramFeedingOneFormulaAtATimeGetsEachAnswerBeforeTheNext) {
    int in[2], out[2], err[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(err), 0);
    control::BatchOptions options = fromInput();
    int status = -1;
    std::thread batch([&] { status = control::runBatch(options, in[0], out[1], err[1]); });
    struct Exchange {
        std::string formula;
        std::string result;
    };
    for (const Exchange& e :
         {Exchange{"1+1\n", "2\n"}, Exchange{"2*3\n", "6\n"}, Exchange{"10/4\r\n", "2.500\n"}}) {
        ASSERT_EQ(write(in[1], e.formula.data(), e.formula.size()),
                  static_cast<ssize_t>(e.formula.size()));
        EXPECT_EQ(answer(out[0]), e.result) << e.formula;
    }
    // A refusal comes at once too, and after the results before it.
    std::string bad = "2*\xC0\x33\n";
    ASSERT_EQ(write(in[1], bad.data(), bad.size()), static_cast<ssize_t>(bad.size()));
    EXPECT_EQ(answer(err[0]), "quorbel: line 4: position 3: the formula is not valid UTF-8 here\n");
    close(in[1]);
    batch.join();
    EXPECT_EQ(status, 1);
    for (int fd : {in[0], out[0], out[1], err[0], err[1]})
        close(fd);
}

TEST(BatchStream, FormulasThatAreAllThereGiveTheirResultsInOneWrite) {
    // Packet sockets keep the boundaries: each read takes one line, and each write of the
    // program arrives as one packet to be counted.
    int in[2], out[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, in), 0);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, out), 0);
    constexpr int LINES = 200;
    std::string expected;
    for (int i = 1; i <= LINES; ++i) {
        std::string formula = std::to_string(i) + "*2\n";
        ASSERT_EQ(write(in[1], formula.data(), formula.size()),
                  static_cast<ssize_t>(formula.size()));
        expected += std::to_string(2 * i) + "\n";
    }
    close(in[1]);
    int packets = 0;
    std::string received;
    std::thread reader([&] {
        char buffer[65536];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
            ++packets;
            received.append(buffer, static_cast<std::size_t>(n));
        }
    });
    control::BatchOptions options = fromInput();
    int status = control::runBatch(options, in[0], out[1], STDERR_FILENO);
    close(out[1]);
    reader.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(received, expected);
    EXPECT_EQ(packets, 1);
    close(in[0]);
    close(out[0]);
}

} // namespace
