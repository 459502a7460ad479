#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#pragma GCC visibility push(default)

namespace host {
struct InstrumentorAccess;
}  // namespace host

namespace android {
namespace hardware {
namespace details {

enum InstrumentationEvent {
    SERVER_API_ENTRY = 0,
    SERVER_API_EXIT = 1,
    CLIENT_API_ENTRY = 2,
    CLIENT_API_EXIT = 3,
    SYNC_CALLBACK_ENTRY = 4,
    SYNC_CALLBACK_EXIT = 5,
    ASYNC_CALLBACK_ENTRY = 6,
    ASYNC_CALLBACK_EXIT = 7,
    PASSTHROUGH_ENTRY = 8,
    PASSTHROUGH_EXIT = 9,
};

// event, package, version, interface, method, argument-address list
using InstrumentationCallback = std::function<void(const InstrumentationEvent, const char*, const char*,
                                                   const char*, const char*, std::vector<void*>*)>;

// Instrumentation of one proxy, stub or wrapper: an enable flag and a list of callbacks, taken
// from the process-wide configuration (host/Instrumentation.h) at construction and at every
// configureInstrumentation. The flag and list may be read without a lock while they are
// reconfigured: a list handed out stays valid, unchanged, for the instrumentor's life.
class HidlInstrumentor {
  public:
    HidlInstrumentor(const std::string& package, const std::string& insterface);
    virtual ~HidlInstrumentor();

    bool isInstrumentationEnabled() const { return mEnableInstrumentation.load(std::memory_order_acquire); }
    const std::vector<InstrumentationCallback>& getInstrumentationCallbacks() const {
        return *mInstrumentationCallbacks.load(std::memory_order_acquire);
    }

  protected:
    // Takes the process-wide configuration anew.
    void configureInstrumentation(bool log_load = true);

  private:
    friend struct host::InstrumentorAccess;

    void install(bool enabled, std::vector<InstrumentationCallback> callbacks);

    std::atomic<bool> mEnableInstrumentation{false};
    std::atomic<const std::vector<InstrumentationCallback>*> mInstrumentationCallbacks;
    std::mutex mLock;
    std::vector<std::unique_ptr<const std::vector<InstrumentationCallback>>> mLists;  // every list handed out
    const std::string mInstrumentationLibPackage;
    const std::string mInterfaceName;
};

}  // namespace details
}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
