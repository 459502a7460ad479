#include <hwbinder/ProcessState.h>

#include "host/Transport.h"

namespace android {
namespace hardware {

ProcessState::ProcessState(host::Process& process) : mProcess(process) {}

ProcessState::~ProcessState() = default;

// Looked up through the current host::Process on each call; no static instance is cached here.
sp<ProcessState> ProcessState::self() { return host::Process::current().state(); }

void ProcessState::startThreadPool() { mProcess.impl().pool.start(); }

bool ProcessState::isThreadPoolStarted() const { return mProcess.impl().pool.started(); }

status_t ProcessState::setThreadPoolConfiguration(size_t maxThreads, bool /*callerJoinsPool*/) {
    // A joining caller counts as one of the pool's threads while it serves.
    mProcess.impl().pool.setMaxThreads(maxThreads);
    return OK;
}

size_t ProcessState::getMaxThreads() const { return mProcess.impl().pool.maxThreads(); }

}  // namespace hardware
}  // namespace android
