/*
 * Passes thread pool set-up to the process's ProcessState, and lets the calling thread join the
 * current host process's pool.
 */
#include <hidl/HidlTransportSupport.h>
#include <hwbinder/ProcessState.h>

#include "host/Transport.h"

namespace android {
namespace hardware {

void configureRpcThreadpool(size_t maxThreads, bool callerWillJoin) {
    ProcessState::self()->setThreadPoolConfiguration(maxThreads, callerWillJoin);
}

void joinRpcThreadpool() { host::Transport::joinPool(host::Process::current()); }

}  // namespace hardware
}  // namespace android
