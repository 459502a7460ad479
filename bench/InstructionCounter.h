#pragma once

// Instruction counting for the benchmarks that compare two calls by the work they do rather than
// by time, where the kernel lets a program count its own user-space instructions.

#include <dirent.h>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace wfdbench {

// Retired user-space instructions of every thread of this program: one counter per thread, opened
// after the pools have started (a counter follows only its own thread).
class InstructionCounter {
  public:
    InstructionCounter() {
        DIR* dir = opendir("/proc/self/task");
        if (dir == nullptr) {
            mError = errno;
            return;
        }
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            perf_event_attr attr{};
            attr.size = sizeof(attr);
            attr.type = PERF_TYPE_HARDWARE;
            attr.config = PERF_COUNT_HW_INSTRUCTIONS;
            attr.exclude_kernel = 1;
            attr.exclude_hv = 1;
            const long fd = syscall(SYS_perf_event_open, &attr, std::atoi(entry->d_name), -1, -1, 0);
            if (fd < 0) {
                mError = errno;
                break;
            }
            mFds.push_back(static_cast<int>(fd));
        }
        closedir(dir);
        if (mError != 0) close();
    }
    ~InstructionCounter() { close(); }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool available() const { return !mFds.empty(); }
    std::string why() const { return std::strerror(mError); }

    uint64_t read() const {
        uint64_t total = 0;
        for (int fd : mFds) {
            uint64_t value = 0;
            if (::read(fd, &value, sizeof(value)) == static_cast<ssize_t>(sizeof(value))) total += value;
        }
        return total;
    }

  private:
    void close() {
        for (int fd : mFds) ::close(fd);
        mFds.clear();
    }
    std::vector<int> mFds;
    int mError = 0;
};

}  // namespace wfdbench
