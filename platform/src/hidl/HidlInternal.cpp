#include <hidl/HidlInternal.h>

#include <utility>

#include "host/InstrumentationConfig.h"

namespace android {
namespace hardware {
namespace details {

HidlInstrumentor::HidlInstrumentor(const std::string& package, const std::string& insterface)
    : mInstrumentationCallbacks(nullptr), mInstrumentationLibPackage(package), mInterfaceName(insterface) {
    // Construction takes the configuration without counting as a reconfiguration.
    host::internal::InstrumentationConfig config = host::internal::currentInstrumentation();
    install(config.enabled, std::move(config.callbacks));
}

HidlInstrumentor::~HidlInstrumentor() = default;

void HidlInstrumentor::configureInstrumentation(bool /*log_load*/) {
    host::internal::configureInstrumentationCounter().fetch_add(1, std::memory_order_relaxed);
    host::internal::InstrumentationConfig config = host::internal::currentInstrumentation();
    install(config.enabled, std::move(config.callbacks));
}

void HidlInstrumentor::install(bool enabled, std::vector<InstrumentationCallback> callbacks) {
    std::lock_guard<std::mutex> guard(mLock);
    // Earlier lists stay alive: a reader may still hold a reference to one.
    mLists.push_back(std::make_unique<const std::vector<InstrumentationCallback>>(std::move(callbacks)));
    mInstrumentationCallbacks.store(mLists.back().get(), std::memory_order_release);
    mEnableInstrumentation.store(enabled, std::memory_order_release);
}

}  // namespace details
}  // namespace hardware
}  // namespace android
