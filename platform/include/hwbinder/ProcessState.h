#pragma once

#include <cstddef>

#include <utils/Errors.h>
#include <utils/RefBase.h>

#pragma GCC visibility push(default)

namespace host {
class Process;
}  // namespace host

namespace android {
namespace hardware {

// The hwbinder state of the calling thread's simulated process.
class ProcessState : public virtual RefBase {
  public:
    static sp<ProcessState> self();

    // Starts the process's pool of threads that serve incoming transactions; later calls do
    // nothing. Until it is started, a transaction from another process fails at once with
    // WOULD_BLOCK, except a call back into a thread of this process that is waiting for its own
    // call to return (a nested call), which that thread serves.
    void startThreadPool();
    bool isThreadPoolStarted() const;
    // The most threads the pool grows to (at least 1; 0 counts as 1). Threads are added one at a
    // time, when work arrives while every thread is busy. A thread that joins the pool
    // (joinRpcThreadpool) counts as one of them, so callerJoinsPool changes nothing here.
    status_t setThreadPoolConfiguration(size_t maxThreads, bool callerJoinsPool);
    size_t getMaxThreads() const;

    host::Process& process() const { return mProcess; }

  private:
    friend class host::Process;
    explicit ProcessState(host::Process& process);
    ~ProcessState() override;

    host::Process& mProcess;
};

}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
