#pragma once

// The proxy call procedure: every marshalling function of every proxy is one instantiation of
// ProxyCall for its method table row.

#include <hidl/HidlBinderSupport.h>
#include <hidl/Status.h>
#include <hwbinder/IInterface.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "interfaces/Instrumentation.h"
#include "interfaces/MethodTable.h"
#include "types/WireForm.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

using ::android::hardware::IInterface;
using ::android::hardware::Parcel;
using ::android::hardware::Status;

// True for a strong pointer to any type. The argument type is decayed before the test, so const
// sp<X>& becomes sp<X> and matches, while int64_t gives false.
template <typename T>
inline constexpr bool kIsCallbackObject = false;
template <typename T>
inline constexpr bool kIsCallbackObject<sp<T>> = true;

// Writes the arguments in order; the first failure stops the writing.
inline status_t writeAll(Parcel&) { return OK; }
template <typename A, typename... Rest>
status_t writeAll(Parcel& p, const A& a, const Rest&... rest) {
    // A parcel holds values by position, so arguments must be written in the order in which the
    // remote side reads them.
    status_t err = FormOf<A>::write(p, a);
    if (err != OK) return err;
    return writeAll(p, rest...);
}

// Reads values in order into their holders; the first failure stops the reading.
template <typename Forms, typename Holders, size_t... I>
status_t readAll(const Parcel& p, Holders& holders, std::index_sequence<I...>) {
    // The comma fold runs left to right, and once err is set the remaining reads are skipped. If
    // the second of three reads gives BAD_VALUE, the third holder keeps its initial value and
    // BAD_VALUE is returned. With no forms the result is OK.
    status_t err = OK;
    ((err = (err == OK ? std::tuple_element_t<I, Forms>::read(p, std::get<I>(holders)) : err)), ...);
    return err;
}

// The primary template has no body. The specialization below unpacks Args so that call() gets the
// method's own parameter types, and a row whose Args is not a TypeList fails to compile.
template <typename M, typename Args = typename SignatureOf<M>::Args, MethodKind Kind = SignatureOf<M>::kind>
struct ProxyCall;

template <typename M, typename... A, MethodKind Kind>
struct ProxyCall<M, TypeList<A...>, Kind> {
    using Interface = typename M::Interface;
    using Info = InterfaceInfo<Interface>;
    static constexpr bool kCallback = Kind == MethodKind::Callback;
    // For an empty argument list the fold gives false, so such a method does not start the thread
    // pool.
    static constexpr bool kStartsThreadPool = (kIsCallbackObject<std::decay_t<A>> || ...);
    using ReturnType = std::conditional_t<Kind == MethodKind::Value, ::android::hardware::Return<int32_t>,
                                          ::android::hardware::Return<void>>;

    // No exception leaves a call: whatever would throw ends the process instead.
    template <typename... Cb>
    static ReturnType call(IInterface* self, HidlInstrumentor* instrumentor, A... args, Cb... cb) noexcept {
        static_assert(sizeof...(Cb) == (kCallback ? 1 : 0), "a callback method takes its _hidl_cb last");
        const bool instrument = instrumentor->isInstrumentationEnabled();
        traceBegin(M::clientSection);
        if (instrument) {
            report(*instrumentor, Info::logTag, InstrumentationEvent::CLIENT_API_ENTRY, Info::name, M::name,
                   {addressOf(&args)...});
        }
        ReturnType result = transactAndRead(self, *instrumentor, instrument, args..., cb...);
        traceEnd();
        return result;
    }

  private:
    // Everything between the entry report and the trace end. The status, then the reply, then the
    // data parcel are destroyed before the caller ends the trace section.
    template <typename... Cb>
    static ReturnType transactAndRead(IInterface* self, const HidlInstrumentor& instrumentor, bool instrument,
                                      const A&... args, Cb&... cb) {
        Parcel data;
        Parcel reply;
        status_t err = OK;
        Status status;

        err = data.writeInterfaceToken(Interface::descriptor);
        if (err == OK) err = writeAll(data, args...);
        if (err != OK) return failed(status, err);
        if constexpr (kStartsThreadPool) {
            ::android::hardware::ProcessState::self()->startThreadPool();
        }

        if constexpr (kCallback) {
            // The reply callback runs inside transact and keeps its own read error.
            status_t readErr = OK;
            const ReplyReader<Cb...> reader{readErr, status, cb..., instrument, instrumentor};
            err = transact(self, data, reply, [r = &reader](Parcel& replyParcel) { r->read(replyParcel); });
            if (err == OK) err = readErr;
            if (err != OK) return failed(status, err);
            return ReturnType(status);
        } else {
            err = transact(self, data, reply, nullptr);
            if (err == OK) err = readFromParcel(&status, reply);
            if (err != OK) return failed(status, err);
            if (!status.isOk()) return ReturnType(status);
            if constexpr (Kind == MethodKind::Value) {
                int32_t value = 0;
                err = reply.readInt32(&value);
                if (err != OK) return failed(status, err);
                if (instrument) {
                    report(instrumentor, Info::logTag, InstrumentationEvent::CLIENT_API_EXIT, Info::name, M::name,
                           {addressOf(&value)});
                }
                return ReturnType(value);
            } else {
                if (instrument)
                    report(instrumentor, Info::logTag, InstrumentationEvent::CLIENT_API_EXIT, Info::name, M::name, {});
                return ReturnType();
            }
        }
    }

    static status_t transact(IInterface* self, const Parcel& data, Parcel& reply,
                             ::android::hardware::IBinder::TransactCallback callback) {
        // The strong pointer keeps the binder alive for the whole transaction. Zero flags make the
        // call two-way, so the thread waits here for the reply.
        sp<::android::hardware::IBinder> binder = IInterface::asBinder(self);
        return binder->transact(M::code, data, &reply, 0 /* flags */, std::move(callback));
    }

    static ReturnType failed(Status& status, status_t err) {
        // Wrapping the code in a Status lets callers test one object for local errors and remote
        // exceptions alike.
        status.setFromStatusT(err);
        return ReturnType(status);
    }

    // Reads the status and the results, hands them to _hidl_cb where they lie in the reply, and
    // reports the exit. A read failure leaves its code in err and _hidl_cb uncalled. The reply
    // callback holds only a pointer to this, so that it fits the callback's own room.
    template <typename Cb>
    struct ReplyReader {
        status_t& err;
        Status& status;
        Cb& cb;
        bool instrument;
        const HidlInstrumentor& instrumentor;

        void read(Parcel& reply) const {
            err = readFromParcel(&status, reply);
            if (err != OK || !status.isOk()) return;
            deliver(reply, err, cb, instrument, instrumentor, typename ResultsOf<M>::type{});
        }
    };

    template <typename Cb, typename... R>
    static void deliver(const Parcel& reply, status_t& err, Cb& cb, bool instrument,
                        const HidlInstrumentor& instrumentor, TypeList<R...>) {
        using Forms = std::tuple<FormOf<R>...>;
        std::tuple<typename FormOf<R>::Holder...> results{};
        err = readAll<Forms>(reply, results, std::index_sequence_for<R...>{});
        if (err != OK) return;
        std::apply(
            [&](const auto&... held) { callChecked(cb, Info::logTag, M::emptyCallback, FormOf<R>::get(held)...); },
            results);
        if (instrument) {
            std::apply(
                [&](const auto&... held) {
                    report(instrumentor, Info::logTag, InstrumentationEvent::CLIENT_API_EXIT, Info::name, M::name,
                           {FormOf<R>::address(held)...});
                },
                results);
        }
    }
};

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
