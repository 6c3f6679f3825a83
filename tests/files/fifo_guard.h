// Running code that must not wait on a FIFO. Should it wait after all, the test opens the
// FIFO as a writer and closes it again, so that the reader gets its end of file and the
// test fails instead of hanging.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <future>
#include <string>
#include <unistd.h>

namespace fifo_guard {

constexpr auto PATIENCE = std::chrono::seconds(2);

// True when `body` came back by itself within the patience.
template <typename Body> bool finishesWithoutWaitingOn(const std::string& fifo, Body body) {
    std::future<void> done = std::async(std::launch::async, body);
    if (done.wait_for(PATIENCE) == std::future_status::ready) {
        done.get();
        return true;
    }
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    }
    done.get();
    return false;
}

} // namespace fifo_guard
