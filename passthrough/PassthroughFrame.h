#pragma once

// What every passthrough wrapper shares beyond the call procedure: the one-way queue and the one
// queued call, the base interface's notifySyspropsChanged.

#include <functional>
#include <utility>
#include <vector>

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/HidlInternal.h>
#include <hidl/Status.h>
#include <hidl/TaskRunner.h>

#include "interfaces/Instrumentation.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

// The most calls that may wait in a wrapper's one-way queue.
inline constexpr size_t kOnewayQueueLimit = 3000;

::android::hardware::Return<void> pushOnewayTask(::android::hardware::details::TaskRunner& queue,
                                                 std::function<void(void)> task);

// Begins the section and reports the entry on the caller's thread; the queued task calls the
// implementation, ends the section and reports the exit with the instrumentation of the moment
// it was queued.
template <typename M, typename Wrapper>
::android::hardware::Return<void> queueSyspropsChanged(Wrapper& wrapper,
                                                       const ::android::sp<typename M::Interface>& impl) {
    traceBegin(M::passthroughSection);
    const bool instrument = wrapper.isInstrumentationEnabled();
    if (instrument) {
        report(wrapper, InstrumentationEvent::PASSTHROUGH_ENTRY, M::reportInterface, M::name, {}, M::reportPackage);
    }
    return wrapper.addOnewayTask(
        [impl, instrument, callbacks = wrapper.getInstrumentationCallbacks()] {
            (void)impl->notifySyspropsChanged();
            traceEnd();
            if (instrument) {
                std::vector<void*> none;
                for (const auto& callback : callbacks) {
                    callback(InstrumentationEvent::PASSTHROUGH_EXIT, M::reportPackage, kVersion, M::reportInterface,
                             M::name, &none);
                }
            }
        });
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
