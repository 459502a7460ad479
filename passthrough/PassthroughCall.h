#pragma once

// The passthrough call procedure: every method of every passthrough wrapper (the package's own
// and the base interface's) is one instantiation of PassthroughCall for its method table row.

#include <hidl/HidlPassthroughSupport.h>
#include <hidl/HidlSupport.h>
#include <hidl/Status.h>
#include <log/log.h>

#include <atomic>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "interfaces/Instrumentation.h"
#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

// An argument on its way to the implementation: unchanged, except a callback object of this
// process, which reaches the implementation inside its own passthrough wrapper.
template <typename A, typename = void>
struct PassedOn {
    explicit PassedOn(A arg) : value(arg) {}
    bool ok() const { return true; }
    A get() const { return value; }
    A value;
};

template <typename I>
struct PassedOn<const ::android::sp<I>&, std::enable_if_t<std::is_base_of_v<::android::hidl::base::V1_0::IBase, I>>> {
    explicit PassedOn(const ::android::sp<I>& arg) {
        if (arg == nullptr || arg->isRemote()) {
            value = arg;
            wrapped = true;
        } else {
            value = ::android::hardware::details::wrapPassthrough(::android::sp<I>(arg));
            wrapped = value != nullptr;
        }
    }
    bool ok() const { return wrapped; }
    const ::android::sp<I>& get() const { return value; }
    ::android::sp<I> value;
    bool wrapped = false;
};

template <typename M, typename Args = typename SignatureOf<M>::Args, MethodKind Kind = SignatureOf<M>::kind>
struct PassthroughCall;

template <typename M, typename... A, MethodKind Kind>
struct PassthroughCall<M, TypeList<A...>, Kind> {
    using Interface = typename M::Interface;
    using Info = InterfaceInfo<Interface>;
    using Signature = SignatureOf<M>;
    using ReturnType = ::android::hardware::Return<typename Signature::ReturnType>;

    // No exception leaves a call: whatever would throw ends the process instead.
    template <typename... Cb>
    static ReturnType call(const HidlInstrumentor& wrapper, Interface* impl, A... args, Cb... cb) noexcept {
        static_assert(sizeof...(Cb) == (Kind == MethodKind::Callback ? 1 : 0), "a callback method takes _hidl_cb last");
        traceBegin(M::passthroughSection);
        if (wrapper.isInstrumentationEnabled()) {
            report(wrapper, Info::logTag, InstrumentationEvent::PASSTHROUGH_ENTRY, M::reportInterface, M::name,
                   {addressOf(&args)...}, M::reportPackage);
        }
        // Prepared after the entry report, which lists the caller's own objects.
        const std::tuple<PassedOn<A>...> passed(PassedOn<A>(std::forward<A>(args))...);
        const bool allPassed = std::apply([](const auto&... p) { return (p.ok() && ...); }, passed);
        if (!allPassed) {
            traceEnd();
            return ::android::hardware::Status::fromExceptionCode(::android::hardware::Status::EX_TRANSACTION_FAILED,
                                                                  "Cannot wrap passthrough interface.");
        }
        if constexpr (Kind == MethodKind::Callback) {
            return callBack(wrapper, impl, passed, cb...);
        } else {
            ReturnType ret = std::apply([&](const auto&... p) { return (impl->*M::fn)(p.get()...); }, passed);
            if constexpr (Kind == MethodKind::Value) {
                const typename Signature::ReturnType value = ret;
                traceEnd();
                if (wrapper.isInstrumentationEnabled()) {
                    report(wrapper, Info::logTag, InstrumentationEvent::PASSTHROUGH_EXIT, M::reportInterface, M::name,
                           {addressOf(&value)}, M::reportPackage);
                }
            } else {
                traceEnd();
                if (wrapper.isInstrumentationEnabled()) {
                    report(wrapper, Info::logTag, InstrumentationEvent::PASSTHROUGH_EXIT, M::reportInterface, M::name,
                           {}, M::reportPackage);
                }
            }
            return ret;
        }
    }

  private:
    // What the forwarding callback refers to: one reference, so that it needs no heap memory.
    template <typename Cb>
    struct Forwarding {
        const HidlInstrumentor& wrapper;
        Cb& cb;
        std::atomic<bool> called{false};
    };

    // The implementation must deliver its results exactly once before it returns. One that never
    // does has broken the call, as a service that dies does across processes: the call fails and
    // its section ends. A second delivery is not passed on.
    template <typename Passed, typename Cb>
    static ReturnType callBack(const HidlInstrumentor& wrapper, Interface* impl, const Passed& passed, Cb& cb) {
        Forwarding<Cb> state{wrapper, cb};
        ReturnType ret = std::apply(
            [&](const auto&... p) {
                return (impl->*M::fn)(p.get()..., forwarding(state, typename ResultsOf<M>::type{}));
            },
            passed);
        if (state.called.load(std::memory_order_acquire)) return ret;
        (void)ret.isOk();  // superseded by the failure below
        traceEnd();
        return ::android::hardware::Status::fromExceptionCode(::android::hardware::Status::EX_TRANSACTION_FAILED,
                                                              M::notCalled);
    }

    // Ends the section and reports the exit when the implementation delivers its results, then
    // hands them on to the caller's _hidl_cb.
    template <typename Cb, typename... R>
    static std::function<void(R...)> forwarding(Forwarding<Cb>& state, TypeList<R...>) {
        return [&state](R... results) {
            if (state.called.exchange(true, std::memory_order_acq_rel)) {
                __android_log_print(ANDROID_LOG_ERROR, Info::logTag, "%s", M::calledTwice);
                return;
            }
            traceEnd();
            if (state.wrapper.isInstrumentationEnabled()) {
                report(state.wrapper, Info::logTag, InstrumentationEvent::PASSTHROUGH_EXIT, M::reportInterface, M::name,
                       {addressOf(&results)...}, M::reportPackage);
            }
            callChecked(state.cb, Info::logTag, M::emptyCallback, results...);
        };
    }
};

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
