#pragma once

// The stub handler procedure and the dispatch by code: every handler of every stub is one
// instantiation of StubCall for its method table row.

#include <android/hidl/base/1.0/BnHwBase.h>
#include <hidl/Status.h>
#include <hwbinder/Parcel.h>
#include <log/log.h>

#include <cstdint>
#include <tuple>
#include <utility>

#include "interfaces/Instrumentation.h"
#include "interfaces/MethodTable.h"
#include "proxy/ProxyCall.h"
#include "types/WireForm.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

using ::android::hidl::base::V1_0::BnHwBase;
using TransactCallback = ::android::hardware::IBinder::TransactCallback;

// Hands the finished reply to the transaction. An empty reply callback ends the process.
inline void sendReply(const TransactCallback& callback, Parcel& reply, const char* tag, const char* method) noexcept {
    if (!callback)
        __android_log_assert(nullptr, tag, "%s: the reply callback is empty, so no reply can be sent.", method);
    callback(reply);
}

// Every reply begins with the OK status; what the write answers is not looked at, since any
// later write that fails is.
inline void writeOkStatus(Parcel* reply) { (void)writeToParcel(Status::ok(), reply); }

template <typename M, typename Args = typename SignatureOf<M>::Args, MethodKind Kind = SignatureOf<M>::kind>
struct StubCall;

template <typename M, typename... A, MethodKind Kind>
struct StubCall<M, TypeList<A...>, Kind> {
    using Interface = typename M::Interface;
    using Info = InterfaceInfo<Interface>;
    using Forms = std::tuple<FormOf<A>...>;
    using Holders = std::tuple<typename FormOf<A>::Holder...>;

    // No exception leaves a handler: whatever would throw ends the process instead.
    static status_t handle(BnHwBase* stub, const Parcel& data, Parcel* reply, TransactCallback replyCallback) noexcept {
        const bool instrument = stub->isInstrumentationEnabled();
        if (!data.enforceInterface(Interface::descriptor)) return ::android::BAD_TYPE;

        Holders args{};
        status_t err = readAll<Forms>(data, args, std::index_sequence_for<A...>{});
        if (err != OK) return err;

        traceBegin(M::serverSection);
        if (instrument) {
            std::apply(
                [&](const auto&... held) {
                    report(*stub, Info::logTag, InstrumentationEvent::SERVER_API_ENTRY, Info::name, M::name,
                           {FormOf<A>::address(held)...});
                },
                args);
        }
        if constexpr (Kind == MethodKind::Value) {
            return finishValue(stub, args, reply, replyCallback, instrument);
        } else if constexpr (Kind == MethodKind::Void) {
            return finishVoid(stub, args, reply, instrument);
        } else {
            return finishCallback(stub, args, reply, replyCallback, instrument, typename ResultsOf<M>::type{});
        }
    }

  private:
    static sp<Interface> implOf(BnHwBase* stub) { return static_cast<Interface*>(stub->getImpl().get()); }

    template <typename... Extra>
    static auto callImpl(BnHwBase* stub, const Holders& args, Extra&&... extra) {
        sp<Interface> impl = implOf(stub);
        return std::apply(
            [&](const auto&... held) {
                return (impl.get()->*M::fn)(FormOf<A>::get(held)..., std::forward<Extra>(extra)...);
            },
            args);
    }

    // Value methods: the value, through the platform's check, then the OK status and the value.
    static status_t finishValue(BnHwBase* stub, const Holders& args, Parcel* reply,
                                const TransactCallback& replyCallback, bool instrument) {
        int32_t value;
        {
            ::android::hardware::Return<int32_t> ret = callImpl(stub, args);
            value = ret;
        }
        writeOkStatus(reply);
        const status_t err = reply->writeInt32(value);
        traceEnd();
        if (instrument) {
            report(*stub, Info::logTag, InstrumentationEvent::SERVER_API_EXIT, Info::name, M::name,
                   {addressOf(&value)});
        }
        if (err != OK) return err;
        sendReply(replyCallback, *reply, Info::logTag, M::name);
        return OK;
    }

    // Void methods: the reply holds only the OK status and goes back as it was left; the reply
    // callback is not used.
    static status_t finishVoid(BnHwBase* stub, const Holders& args, Parcel* reply, bool instrument) {
        ::android::hardware::Return<void> ret = callImpl(stub, args);
        traceEnd();
        if (instrument) report(*stub, Info::logTag, InstrumentationEvent::SERVER_API_EXIT, Info::name, M::name, {});
        ret.assertOk();
        writeOkStatus(reply);
        return OK;
    }

    // Callback methods: the results are written by the result callback that the implementation
    // must call exactly once before it returns. The callback holds only a pointer to this, so that
    // it fits the callback's own room.
    struct ResultWriter {
        BnHwBase* stub;
        Parcel* reply;
        const TransactCallback& replyCallback;
        bool instrument;
        bool called = false;
        status_t err = OK;

        template <typename... R>
        void write(R... results) {
            if (called) __android_log_assert(nullptr, Info::logTag, "%s", M::calledTwice);
            called = true;
            writeOkStatus(reply);
            err = writeAll(*reply, results...);
            traceEnd();
            if (instrument) {
                report(*stub, Info::logTag, InstrumentationEvent::SERVER_API_EXIT, Info::name, M::name,
                       {addressOf(&results)...});
            }
            if (err == OK) sendReply(replyCallback, *reply, Info::logTag, M::name);
        }
    };

    template <typename... R>
    static status_t finishCallback(BnHwBase* stub, const Holders& args, Parcel* reply,
                                   const TransactCallback& replyCallback, bool instrument, TypeList<R...>) {
        ResultWriter writer{stub, reply, replyCallback, instrument};
        {
            ::android::hardware::Return<void> ret = callImpl(
                stub, args,
                typename ResultsOf<M>::Function([w = &writer](R... results) { w->template write<R...>(results...); }));
            ret.assertOk();
        }
        if (!writer.called) __android_log_assert(nullptr, Info::logTag, "%s", M::notCalled);
        return writer.err;
    }
};

using StubHandler = status_t (*)(BnHwBase*, const Parcel&, Parcel*, TransactCallback);

// Codes 1 to N go to the handlers of the stub's table; any other code to the base interface. A
// handler's unexpected null becomes the null-pointer exception in the reply.
template <size_t N>
status_t dispatch(BnHwBase* stub, const StubHandler (&handlers)[N], uint32_t code, const Parcel& data, Parcel* reply,
                  uint32_t flags, TransactCallback replyCallback) noexcept {
    if (code >= 1 && code <= N) {
        const status_t err = handlers[code - 1](stub, data, reply, std::move(replyCallback));
        if (err != ::android::UNEXPECTED_NULL) return err;
        return writeToParcel(Status::fromExceptionCode(Status::EX_NULL_POINTER), reply);
    }
    return stub->BnHwBase::onTransact(code, data, reply, flags, std::move(replyCallback));
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
