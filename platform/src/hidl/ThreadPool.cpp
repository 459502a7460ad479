/*
 * Passes pool sizing to the process state, and lends the calling thread to the current process's
 * pool until it dies.
 */
#include <hidl/HidlTransportSupport.h>
#include <hwbinder/ProcessState.h>

#include "host/Transport.h"

namespace android {
namespace hardware {

void configureRpcThreadpool(size_t maxThreads, bool callerWillJoin) {
    ProcessState::self()->setThreadPoolConfiguration(maxThreads, callerWillJoin);
}

void joinRpcThreadpool() { host::Process::current().impl().pool.join(); }

}  // namespace hardware
}  // namespace android
