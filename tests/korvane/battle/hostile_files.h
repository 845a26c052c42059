#pragma once
// Things that are not regular files, placed where the game's files belong, for the tests
// of hostile surroundings. POSIX only: pipes and devices.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace korvane::test {

inline void makeFifo(const std::filesystem::path& p) {
    if (::mkfifo(p.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo " + p.string());
}

// Opening a FIFO for reading waits for a writer. While a watch lives, any FIFO it knows
// that somebody opens for reading gets a writer that closes at once: the reader sees an
// empty file instead of hanging, and the watch records that it was opened, which the
// tests then report as the fault it is.
class FifoWatch {
public:
    FifoWatch() : thread_([this] { run(); }) {}
    ~FifoWatch() {
        stop_ = true;
        thread_.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    void add(const std::filesystem::path& fifo) {
        std::lock_guard lock(mutex_);
        fifos_.push_back(fifo);
    }
    // A FIFO was opened for reading by the code under test.
    bool opened() const { return opened_; }

private:
    void run() {
        while (!stop_) {
            {
                std::lock_guard lock(mutex_);
                for (const auto& f : fifos_) {
                    // Succeeds only when a reader has the FIFO open.
                    const int fd = ::open(f.c_str(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        opened_ = true;
                        ::close(fd);
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::mutex mutex_;
    std::vector<std::filesystem::path> fifos_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

} // namespace korvane::test
#endif
