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
        // The trace tag and the instrumentation flag first: with both off, a value or void call is
        // the implementation's own call between two pairs of tests.
        const bool tracing = (atrace_get_enabled_tags() & ATRACE_TAG_HAL) != 0;
        const bool instrument = wrapper.isInstrumentationEnabled();
        if constexpr (kPlain) {
            if (__builtin_expect(!tracing && !instrument, 1)) return plainCall(wrapper, impl, args...);
        }
        return fullCall(tracing, instrument, wrapper, impl, args..., cb...);
    }

  private:
    // Value and void methods pass every argument on as it came (no callback object to wrap).
    static constexpr bool kPlain = Kind != MethodKind::Callback;

    // The implementation's Return is built in the caller's own (one return of one object all the
    // way), so that a call adds no move or destruction of a Return.
    static ReturnType plainCall(const HidlInstrumentor& wrapper, Interface* impl, A... args) {
        ReturnType ret = (impl->*M::fn)(std::forward<A>(args)...);
        finish(wrapper, ret);
        return ret;
    }

    template <typename... Cb>
    __attribute__((noinline)) static ReturnType fullCall(bool tracing, bool instrument, const HidlInstrumentor& wrapper,
                                                         Interface* impl, A... args, Cb&... cb) {
        if (tracing) atrace_begin_body(M::passthroughSection);
        if (instrument) reportEntry<A...>(wrapper, args...);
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
            return callDirect(wrapper, impl, passed);
        }
    }

    template <typename Passed>
    static ReturnType callDirect(const HidlInstrumentor& wrapper, Interface* impl, const Passed& passed) {
        ReturnType ret = std::apply([&](const auto&... p) { return (impl->*M::fn)(p.get()...); }, passed);
        finish(wrapper, ret);
        return ret;
    }

    // The tail of value and void methods: a value goes through the platform's value retrieval;
    // then the section ends and the exit is reported, the tag and the flag asked anew.
    static void finish(const HidlInstrumentor& wrapper, const ReturnType& ret) {
        if constexpr (Kind == MethodKind::Value) (void)static_cast<typename Signature::ReturnType>(ret);
        const bool tracing = (atrace_get_enabled_tags() & ATRACE_TAG_HAL) != 0;
        const bool instrument = wrapper.isInstrumentationEnabled();
        if (__builtin_expect(tracing || instrument, 0)) finishTracedOrReported(wrapper, ret, tracing, instrument);
    }
    __attribute__((noinline, cold)) static void finishTracedOrReported(const HidlInstrumentor& wrapper,
                                                                       const ReturnType& ret, bool tracing,
                                                                       bool instrument) {
        if (tracing) atrace_end_body();
        if (!instrument) return;
        if constexpr (Kind == MethodKind::Value) {
            const typename Signature::ReturnType value = ret;
            reportExit(wrapper, addressOf(&value));
        } else {
            reportExit(wrapper);
        }
    }

    // The reports are out of line: with instrumentation off, a call is the flag tests alone, and
    // the call path keeps a small frame. Scalars are listed by the address of the wrapper's own
    // copy, which is the report's parameter; everything else by the caller's object.
    template <typename... V>
    __attribute__((noinline, cold)) static void reportEntry(const HidlInstrumentor& wrapper, V... args) {
        report(wrapper, Info::logTag, InstrumentationEvent::PASSTHROUGH_ENTRY, M::reportInterface, M::name,
               {addressOf(&args)...}, M::reportPackage);
    }
    template <typename... P>
    __attribute__((noinline, cold)) static void reportExit(const HidlInstrumentor& wrapper, P... addresses) {
        report(wrapper, Info::logTag, InstrumentationEvent::PASSTHROUGH_EXIT, M::reportInterface, M::name,
               {addresses...}, M::reportPackage);
    }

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
