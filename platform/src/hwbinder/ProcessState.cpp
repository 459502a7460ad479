/*
 * Keeps no pool state of its own: the started flag and the thread limit live in the Impl of the
 * host::Process given at construction, and are read and written here under its mutex m.
 */
#include <hwbinder/ProcessState.h>

#include <mutex>

#include "host/Transport.h"

namespace android {
namespace hardware {

ProcessState::ProcessState(host::Process& process) : mProcess(process) {}

ProcessState::~ProcessState() = default;

// Looked up through the current host::Process on each call; no static instance is cached here.
sp<ProcessState> ProcessState::self() { return host::Process::current().state(); }

void ProcessState::startThreadPool() { host::Transport::startPool(mProcess); }

bool ProcessState::isThreadPoolStarted() const {
    host::Process::Impl& im = mProcess.impl();
    std::lock_guard<std::mutex> lk(im.m);
    // Copied out under the lock, so the answer can be stale once the caller has it.
    return im.poolStarted;
}

status_t ProcessState::setThreadPoolConfiguration(size_t maxThreads, bool /*callerJoinsPool*/) {
    // A joining caller counts as one of the pool's threads while it serves.
    host::Process::Impl& im = mProcess.impl();
    std::lock_guard<std::mutex> lk(im.m);
    // Zero is raised to 1, so getMaxThreads() then reports 1; a request for 4 stays 4.
    im.maxThreads = maxThreads == 0 ? 1 : maxThreads;
    return OK;
}

size_t ProcessState::getMaxThreads() const {
    host::Process::Impl& im = mProcess.impl();
    std::lock_guard<std::mutex> lk(im.m);
    return im.maxThreads;
}

}  // namespace hardware
}  // namespace android
