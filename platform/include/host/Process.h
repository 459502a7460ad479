#pragma once

// Simulated processes: several hwbinder processes inside one OS process. Each has its own
// thread pool, its own binder handles and its own ProcessState; a transaction from one to another
// crosses as a flattened parcel rebuilt in the receiver.

#include <utils/RefBase.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {
class IBinder;
class ProcessState;
}  // namespace hardware
}  // namespace android

namespace host {

class Process {
  public:
    // A new process, alive until kill() or until its last handle is dropped. The object itself
    // stays valid for the rest of the run, so that anything that refers to it may still ask.
    // Pids are unique and count up from 1000, which is the default process's.
    static std::shared_ptr<Process> create(const std::string& name);
    // The process the calling thread runs as: the one entered last, or the default process.
    static Process& current();
    // The process of every thread that has entered none.
    static Process& defaultProcess();

    const std::string& name() const { return mName; }
    int32_t pid() const { return mPid; }
    bool isAlive() const;

    // Runs fn on the calling thread as this process.
    template <typename F>
    decltype(auto) run(F&& fn);

    // Ends the process: its pending and later transactions fail with DEAD_OBJECT, its thread
    // pool stops, and every death recipient linked to one of its objects is told, once per link.
    // Runs the death notices on the calling thread before it returns. Killing a dead process
    // does nothing. Threads still inside a call it was serving finish on their own; their late
    // replies go nowhere.
    void kill();

    android::sp<android::hardware::ProcessState> state();

    // Transaction limits, as a device's kernel keeps them per process. The buffer space holds the
    // wire blocks of the requests delivered to this process and of the replies to its own calls,
    // each from delivery until the parcel it was rebuilt into is released; one-way requests
    // together hold at most half of it. The descriptor limit bounds the descriptors that those
    // blocks carry. A transaction that does not fit fails at its sender with FAILED_TRANSACTION
    // (a reply that does not fit: at the caller): nothing is delivered, and every descriptor
    // duplicated for it is closed. Calls between objects of one process are not counted.
    // Defaults: 1 MiB less two pages (1,040,384 bytes) and 1,024 descriptors. A new value
    // applies to the transactions delivered after it.
    void setBufferSpace(size_t bytes);
    size_t bufferSpace() const;
    void setDescriptorLimit(size_t count);
    size_t descriptorLimit() const;

    // The binder that this process sees for a binder held by any process: the local object itself
    // when this process serves it, else this process's proxy for it (the same proxy every time
    // while it lives). What a parcel's binders become when the parcel is received here.
    android::sp<android::hardware::IBinder> translate(const android::sp<android::hardware::IBinder>& binder);

    struct Impl;
    Impl& impl() { return *mImpl; }

    ~Process();

  private:
    Process(std::string name, int32_t pid);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    const std::string mName;
    const int32_t mPid;
    std::unique_ptr<Impl> mImpl;

    friend struct ProcessRegistry;
};

// Makes the calling thread run as a process for its lifetime.
class ScopedProcess {
  public:
    explicit ScopedProcess(Process& process);
    ~ScopedProcess();
    ScopedProcess(const ScopedProcess&) = delete;
    ScopedProcess& operator=(const ScopedProcess&) = delete;

  private:
    Process* mPrevious;
};

template <typename F>
decltype(auto) Process::run(F&& fn) {
    ScopedProcess scope(*this);
    return std::forward<F>(fn)();
}

}  // namespace host

#pragma GCC visibility pop
