#pragma once

// What every passthrough wrapper shares beyond the call procedure: the one-way queue and the one
// queued call, the base interface's notifySyspropsChanged.

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/HidlInternal.h>
#include <hidl/Status.h>
#include <hidl/TaskRunner.h>

#include <functional>
#include <utility>
#include <vector>

#include "interfaces/Fatal.h"
#include "interfaces/Instrumentation.h"
#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

// The most calls that may wait in a wrapper's one-way queue.
inline constexpr size_t kOnewayQueueLimit = 3000;

// Hands a task to the queue: false when the queue is full. An empty task ends the process (the
// runner would call it) under the wrapper's log tag.
bool pushOnewayTask(::android::hardware::details::TaskRunner& queue, const std::function<void(void)>& task,
                    const char* tag);
// What addOnewayTask answers: OK, or EX_TRANSACTION_FAILED for a refused task.
::android::hardware::Return<void> onewayOutcome(bool pushed);

// Begins the section and reports the entry on the caller's thread; the queued task calls the
// implementation, ends the section and reports the exit with the instrumentation of the moment
// it was queued. A refused call ends its section at once.
template <typename M, typename Wrapper>
::android::hardware::Return<void> queueSyspropsChanged(Wrapper& wrapper,
                                                       const ::android::sp<typename M::Interface>& impl,
                                                       ::android::hardware::details::TaskRunner& queue) noexcept {
    using Info = InterfaceInfo<typename M::Interface>;
    traceBegin(M::passthroughSection);
    const bool instrument = wrapper.isInstrumentationEnabled();
    if (instrument) {
        report(wrapper, Info::logTag, InstrumentationEvent::PASSTHROUGH_ENTRY, M::reportInterface, M::name, {},
               M::reportPackage);
    }
    // The task as addOnewayTask would queue it.
    const bool pushed = pushOnewayTask(
        queue,
        [impl, instrument, callbacks = wrapper.getInstrumentationCallbacks()] {
            (void)impl->notifySyspropsChanged();
            traceEnd();
            if (instrument) {
                reportTo(callbacks, Info::logTag, InstrumentationEvent::PASSTHROUGH_EXIT, M::reportPackage,
                         M::reportInterface, M::name, {});
            }
        },
        Info::logTag);
    if (!pushed) traceEnd();
    return onewayOutcome(pushed);
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

// The members that every passthrough wrapper Bs<N> defines alike: construction, the base
// interface's methods by the passthrough call procedure (rows methods::<N>::base), the
// reconfiguring setHALInstrumentation, and the one-way queue.
#define WFD_PASSTHROUGH_FRAME(N)                                                                                       \
    Bs##N::Bs##N(const sp<I##N> impl)                                                                                  \
        : HidlInstrumentor(details::kPackageWithVersion, "I" #N),                                                      \
          impl(details::requireImpl(impl, details::InterfaceInfo<I##N>::logTag, "Bs" #N)) {                            \
        onewayQueue.start(details::kOnewayQueueLimit);                                                                 \
    }                                                                                                                  \
    Bs##N::~Bs##N() = default;                                                                                         \
    Return<void> Bs##N::interfaceChain(interfaceChain_cb _hidl_cb) {                                                   \
        return details::PassthroughCall<methods::N::base::interfaceChain>::call(*this, impl.get(),                     \
                                                                                std::move(_hidl_cb));                  \
    }                                                                                                                  \
    Return<void> Bs##N::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {                           \
        return details::PassthroughCall<methods::N::base::debug>::call(*this, impl.get(), fd, options);                \
    }                                                                                                                  \
    Return<void> Bs##N::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {                                         \
        return details::PassthroughCall<methods::N::base::interfaceDescriptor>::call(*this, impl.get(),                \
                                                                                     std::move(_hidl_cb));             \
    }                                                                                                                  \
    Return<void> Bs##N::getHashChain(getHashChain_cb _hidl_cb) {                                                       \
        return details::PassthroughCall<methods::N::base::getHashChain>::call(*this, impl.get(), std::move(_hidl_cb)); \
    }                                                                                                                  \
    Return<bool> Bs##N::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {                      \
        return details::PassthroughCall<methods::N::base::linkToDeath>::call(*this, impl.get(), recipient, cookie);    \
    }                                                                                                                  \
    Return<void> Bs##N::ping() { return details::PassthroughCall<methods::N::base::ping>::call(*this, impl.get()); }   \
    Return<void> Bs##N::getDebugInfo(getDebugInfo_cb _hidl_cb) {                                                       \
        return details::PassthroughCall<methods::N::base::getDebugInfo>::call(*this, impl.get(), std::move(_hidl_cb)); \
    }                                                                                                                  \
    Return<bool> Bs##N::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {                                     \
        return details::PassthroughCall<methods::N::base::unlinkToDeath>::call(*this, impl.get(), recipient);          \
    }                                                                                                                  \
    Return<void> Bs##N::setHALInstrumentation() {                                                                      \
        configureInstrumentation(true);                                                                                \
        return ::android::hardware::Void();                                                                            \
    }                                                                                                                  \
    Return<void> Bs##N::notifySyspropsChanged() {                                                                      \
        return details::queueSyspropsChanged<methods::N::base::notifySyspropsChanged>(*this, impl, onewayQueue);       \
    }                                                                                                                  \
    Return<void> Bs##N::addOnewayTask(std::function<void(void)> task) {                                                \
        return details::onewayOutcome(                                                                                 \
            details::pushOnewayTask(onewayQueue, task, details::InterfaceInfo<I##N>::logTag));                         \
    }
