#pragma once

// Test seams of the host platform: switches that make platform pieces answer as a test needs,
// and counters of what they were asked. resetSeams() puts every switch back and zeroes the
// counters.

#include <android/hidl/base/1.0/IBase.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#pragma GCC visibility push(default)

namespace host {

struct Seams {
    // getOrCreateCachedBinder answers null.
    std::atomic<bool> binderCacheAnswersNull{false};
    // details::wrapPassthrough answers null for a local object (null and remote ones come back
    // as they are).
    std::atomic<bool> wrapPassthroughAnswersNull{false};
    // details::canCastInterface answers this status as a failure when it is not OK.
    std::atomic<int32_t> canCastInterfaceFails{0};
    // defaultServiceManager() answers null.
    std::atomic<bool> noServiceManager{false};
    // details::debuggable().
    std::atomic<bool> debuggable{false};
    // How long a look-up with retry waits for a registration.
    std::atomic<int64_t> serviceWaitMillis{1000};

    // Calls made: of defaultServiceManager(), of the service manager's methods, of
    // canCastInterface, of getOrCreateCachedBinder, of wrapPassthrough.
    std::atomic<uint64_t> serviceManagerCalls{0};
    std::atomic<uint64_t> canCastInterfaceCalls{0};
    std::atomic<uint64_t> binderCacheCalls{0};
    std::atomic<uint64_t> wrapPassthroughCalls{0};
};

Seams& seams();
// Puts every switch back, zeroes the counters and drops the death-adapter observer.
void resetSeams();

// Told, while a death-recipient adapter (hidl_binder_death_recipient) is being destroyed, of the
// recipient it was made for: the order of the calls is the order of release. Null: nobody is told.
using DeathAdapterObserver = std::function<void(const void* recipient)>;
void observeDeathAdapterRelease(DeathAdapterObserver observer);
void deathAdapterReleased(const void* recipient);

// Passthrough implementations available in the calling simulated process: what
// details::getRawServiceInternal falls back to when no binderized service is registered.
// A factory is called with the instance name looked up and may answer null (nothing for that
// name). A later registration for the same descriptor in the same process replaces the earlier.
using PassthroughFactory = std::function<android::sp<android::hidl::base::V1_0::IBase>(const std::string& name)>;
void registerPassthroughImplementation(const std::string& descriptor, PassthroughFactory factory);
// Forgets the passthrough implementations of every process.
void clearPassthroughImplementations();

// Forgets every binderized registration and notification (between tests).
void resetServiceManager();

}  // namespace host

#pragma GCC visibility pop
