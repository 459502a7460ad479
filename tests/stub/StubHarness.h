#pragma once

// Drives one stub handler at a time: requests written as a proxy writes them (optionally cut
// short), the handler called directly on a received copy, and everything it did recorded: the
// parcel operations on request and reply, the reply callback, the trace sections on this thread
// and the instrumentation reports, with each report's addresses read back as the types they
// stand for.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <cutils/trace.h>
#include <hidl/HidlBinderSupport.h>
#include <host/Instrumentation.h>
#include <host/ParcelRecorder.h>
#include <host/Trace.h>
#include <host/Wire.h>
#include <hwbinder/Parcel.h>

#include "support/Describe.h"
#include "support/Fakes.h"
#include "support/ParcelUtil.h"

namespace stubtest {

using namespace ::wfdtest;
using ::android::OK;
using ::android::status_t;
using ::android::hardware::Parcel;
using ::android::hidl::base::V1_0::BnHwBase;
using host::ParcelOp;
using Handler = status_t (*)(BnHwBase*, const Parcel&, Parcel*, ::android::hardware::IBinder::TransactCallback);

// One expected parcel operation. parent is the index, in the same list, of the operation whose
// buffer is the parent (-1: none), so that the check does not depend on handle numbering.
struct Want {
    ParcelOp op;
    size_t size;
    int parent = -1;
    size_t offset = 0;
};
using Wants = std::vector<Want>;

inline int push(Wants& w, Want op) {
    w.push_back(op);
    return static_cast<int>(w.size()) - 1;
}

// How the tests write each type to a request, and which reads and writes a stub is to make for
// it. Written from the wire forms of the package, independently of the library's own.
template <typename T>
struct TestWire;

template <typename T, status_t (Parcel::*Write)(T), ParcelOp ReadOp, ParcelOp WriteOp>
struct ScalarWire {
    static status_t write(Parcel& p, const T& v) { return (p.*Write)(v); }
    static void reads(Wants& w, const T&) { push(w, {ReadOp, sizeof(T)}); }
    static void writes(Wants& w, const T&) { push(w, {WriteOp, sizeof(T)}); }
};
template <>
struct TestWire<int64_t> : ScalarWire<int64_t, &Parcel::writeInt64, ParcelOp::ReadInt64, ParcelOp::WriteInt64> {};
template <>
struct TestWire<uint64_t> : ScalarWire<uint64_t, &Parcel::writeUint64, ParcelOp::ReadUint64, ParcelOp::WriteUint64> {};
template <>
struct TestWire<int32_t> : ScalarWire<int32_t, &Parcel::writeInt32, ParcelOp::ReadInt32, ParcelOp::WriteInt32> {};
template <>
struct TestWire<uint8_t> : ScalarWire<uint8_t, &Parcel::writeUint8, ParcelOp::ReadUint8, ParcelOp::WriteUint8> {};
template <>
struct TestWire<bool> : ScalarWire<bool, &Parcel::writeBool, ParcelOp::ReadBool, ParcelOp::WriteBool> {};

template <>
struct TestWire<WFDRuntimeCommands> {
    static status_t write(Parcel& p, WFDRuntimeCommands v) { return p.writeInt32(static_cast<int32_t>(v)); }
    static void reads(Wants& w, WFDRuntimeCommands) { push(w, {ParcelOp::ReadInt32, 4}); }
};
template <>
struct TestWire<WFDMediaTrackType> {
    static status_t write(Parcel& p, WFDMediaTrackType v) { return p.writeUint32(static_cast<uint32_t>(v)); }
    static void reads(Wants& w, WFDMediaTrackType) { push(w, {ParcelOp::ReadUint32, 4}); }
};

// A string's characters, as the child of the buffer that holds the string.
inline status_t writeChars(Parcel& p, const hidl_string& s, size_t parent, size_t offset) {
    size_t handle;
    return p.writeEmbeddedBuffer(s.c_str(), s.size() + 1, &handle, parent, offset);
}
inline void readsChars(Wants& w, const hidl_string& s, int parent, size_t offset) {
    push(w, {ParcelOp::ReadEmbeddedBuffer, s.size() + 1, parent, offset});
}

template <>
struct TestWire<hidl_string> {
    static status_t write(Parcel& p, const hidl_string& s) {
        size_t handle;
        status_t err = p.writeBuffer(&s, sizeof(s), &handle);
        return err != OK ? err : writeChars(p, s, handle, 0);
    }
    static void reads(Wants& w, const hidl_string& s) { readsChars(w, s, push(w, {ParcelOp::ReadBuffer, 16}), 0); }
};

template <typename E>
struct TestWire<hidl_vec<E>> {
    static constexpr bool kStrings = std::is_same_v<E, hidl_string>;
    static status_t write(Parcel& p, const hidl_vec<E>& v) {
        size_t handle, elements;
        status_t err = p.writeBuffer(&v, sizeof(v), &handle);
        if (err == OK) err = p.writeEmbeddedBuffer(v.data(), v.size() * sizeof(E), &elements, handle, 0);
        if constexpr (kStrings) {
            for (size_t i = 0; err == OK && i < v.size(); ++i) err = writeChars(p, v[i], elements, i * 16);
        }
        return err;
    }
    static void reads(Wants& w, const hidl_vec<E>& v) {
        const int header = push(w, {ParcelOp::ReadBuffer, 16});
        const int elements = push(w, {ParcelOp::ReadNullableEmbeddedBuffer, v.size() * sizeof(E), header, 0});
        if constexpr (kStrings) {
            for (size_t i = 0; i < v.size(); ++i) readsChars(w, v[i], elements, i * 16);
        }
    }
    static void writes(Wants& w, const hidl_vec<E>& v) {
        const int header = push(w, {ParcelOp::WriteBuffer, 16});
        const int elements = push(w, {ParcelOp::WriteEmbeddedBuffer, v.size() * sizeof(E), header, 0});
        if constexpr (kStrings) {
            for (size_t i = 0; i < v.size(); ++i) push(w, {ParcelOp::WriteEmbeddedBuffer, v[i].size() + 1, elements, i * 16});
        }
    }
};

template <>
struct TestWire<deviceInfo> {
    static status_t write(Parcel& p, const deviceInfo& d) {
        size_t handle;
        status_t err = p.writeBuffer(&d, sizeof(d), &handle);
        if (err == OK) err = writeChars(p, d.ipAddress, handle, 0);
        if (err == OK) err = writeChars(p, d.macAddress, handle, 16);
        return err;
    }
    static void reads(Wants& w, const deviceInfo& d) {
        const int buffer = push(w, {ParcelOp::ReadBuffer, 56});
        readsChars(w, d.ipAddress, buffer, 0);
        readsChars(w, d.macAddress, buffer, 16);
    }
};

// The touch vectors lie at 16, 32 and 48 of the 120-byte event.
template <>
struct TestWire<uibc_event_t> {
    static status_t write(Parcel& p, const uibc_event_t& e) {
        const auto& t = e.parms.touch;
        size_t handle, child;
        status_t err = p.writeBuffer(&e, sizeof(e), &handle);
        if (err == OK) err = p.writeEmbeddedBuffer(t.pointerIds.data(), t.pointerIds.size(), &child, handle, 16);
        if (err == OK) err = p.writeEmbeddedBuffer(t.coordX.data(), t.coordX.size() * 8, &child, handle, 32);
        if (err == OK) err = p.writeEmbeddedBuffer(t.coordY.data(), t.coordY.size() * 8, &child, handle, 48);
        return err;
    }
    static void reads(Wants& w, const uibc_event_t& e) {
        const auto& t = e.parms.touch;
        const int buffer = push(w, {ParcelOp::ReadBuffer, 120});
        push(w, {ParcelOp::ReadNullableEmbeddedBuffer, t.pointerIds.size(), buffer, 16});
        push(w, {ParcelOp::ReadNullableEmbeddedBuffer, t.coordX.size() * 8, buffer, 32});
        push(w, {ParcelOp::ReadNullableEmbeddedBuffer, t.coordY.size() * 8, buffer, 48});
    }
};

// A native handle argument, written without duplicating its descriptors. A read reports the
// bytes of the handle it found: its header and its descriptors and integers.
inline size_t handleBytes(const native_handle_t* h) {
    return h == nullptr ? 0 : sizeof(native_handle_t) + static_cast<size_t>(h->numFds + h->numInts) * sizeof(int);
}
template <>
struct TestWire<hidl_handle> {
    static status_t write(Parcel& p, const hidl_handle& h) { return p.writeNativeHandleNoDup(h.getNativeHandle()); }
    static void reads(Wants& w, const hidl_handle& h) {
        push(w, {ParcelOp::ReadNullableNativeHandle, handleBytes(h.getNativeHandle())});
    }
};

// The sample's handle hangs at 16 of the 64-byte structure.
template <>
struct TestWire<sampleInfo> {
    static status_t write(Parcel& p, const sampleInfo& s) {
        size_t handle;
        status_t err = p.writeBuffer(&s, sizeof(s), &handle);
        return err != OK ? err : p.writeEmbeddedNativeHandle(s.buffer.getNativeHandle(), handle, 16);
    }
    static void reads(Wants& w, const sampleInfo& s) {
        const int buffer = push(w, {ParcelOp::ReadBuffer, 64});
        push(w, {ParcelOp::ReadNullableEmbeddedNativeHandle, handleBytes(s.buffer.getNativeHandle()), buffer, 16});
    }
};

// Structures without embedded data: one buffer of their size, read and written.
template <typename T, size_t Size>
struct FlatWire {
    static_assert(sizeof(T) == Size, "wire size of the structure");
    static status_t write(Parcel& p, const T& v) {
        size_t handle;
        return p.writeBuffer(&v, Size, &handle);
    }
    static void reads(Wants& w, const T&) { push(w, {ParcelOp::ReadBuffer, Size}); }
    static void writes(Wants& w, const T&) { push(w, {ParcelOp::WriteBuffer, Size}); }
};
template <>
struct TestWire<mediaInfo> : FlatWire<mediaInfo, 52> {};
template <>
struct TestWire<videoInfo> : FlatWire<videoInfo, 36> {};
template <>
struct TestWire<imageInfo> : FlatWire<imageInfo, 16> {};

// A callback object: null, or the binder that the binder cache gives in the calling process.
template <typename I>
struct TestWire<sp<I>> {
    static status_t write(Parcel& p, const sp<I>& v) {
        if (v == nullptr) return p.writeStrongBinder(nullptr);
        sp<::android::hardware::IBinder> binder = ::android::hardware::getOrCreateCachedBinder(v.get());
        if (binder == nullptr) return ::android::UNKNOWN_ERROR;
        return p.writeStrongBinder(binder);
    }
    static void reads(Wants& w, const sp<I>&) { push(w, {ParcelOp::ReadNullableStrongBinder, 0}); }
};

// Writes values in order; the first failure stops the writing, as in a proxy.
inline status_t writeValues(Parcel&) { return OK; }
template <typename A, typename... Rest>
status_t writeValues(Parcel& p, const A& a, const Rest&... rest) {
    status_t err = TestWire<A>::write(p, a);
    return err != OK ? err : writeValues(p, rest...);
}

// A request in its wire form, received afresh as often as needed.
struct Request {
    host::WireParcel wire;

    void receive(Parcel* out, const host::BinderTranslator& translate = {}) const {
        host::WireParcel copy;
        copy.bytes = host::WireBuffer::copyOf(wire.bytes.data(), wire.bytes.size());
        copy.fds = wire.fds;
        copy.binders = wire.binders;
        ASSERT_EQ(OK, out->rebuild(std::move(copy), translate));
    }
};

inline Request flattened(const Parcel& written) {
    Request r;
    EXPECT_EQ(OK, written.flatten(&r.wire));
    return r;
}

// One method: its sample request and what its handler is to do with it.
struct Case {
    std::string name;
    uint32_t code = 0;
    Handler handler = nullptr;
    bool valueMethod = false;  // else a callback method, or a void one
    bool voidMethod = false;   // the reply holds only the OK status and is not handed over
    // Writes the arguments after the token; cut short when a recorder makes a write fail.
    std::function<status_t(Parcel&)> writeArgs;
    Wants reads;         // after the token check
    Wants replyWrites;   // after the OK status
    std::string call;    // the implementation's call, as the fakes log it
    std::string results; // the results, in the same text form
    // The addresses of a report, read back as the arguments or results they stand for.
    std::function<std::string(const std::vector<void*>&)> describeEntry;
    std::function<std::string(const std::vector<void*>&)> describeExit;
    std::shared_ptr<void> samples;  // owns what writeArgs writes from
};

template <typename... T>
struct Types {};

template <typename Tuple, size_t... I>
auto dropLastImpl(std::index_sequence<I...>) -> Types<std::tuple_element_t<I, Tuple>...>;
template <typename... P>
using LeadingTypes = decltype(dropLastImpl<std::tuple<std::decay_t<P>...>>(std::make_index_sequence<sizeof...(P) - 1>{}));

template <typename F>
struct CallbackOf;
template <typename... R>
struct CallbackOf<std::function<void(R...)>> {
    using Results = Types<std::decay_t<R>...>;
};

template <typename... A, size_t... I>
std::string describeAt(const std::string& name, const std::vector<void*>& addrs, std::index_sequence<I...>) {
    if (addrs.size() != sizeof...(A)) return name + ": " + std::to_string(addrs.size()) + " addresses";
    return describeCall(name.c_str(), *static_cast<const A*>(addrs[I])...);
}
template <typename... A>
std::string describeAddresses(const std::string& name, const std::vector<void*>& addrs) {
    return describeAt<A...>(name, addrs, std::index_sequence_for<A...>{});
}

template <typename... A, typename... R>
Case makeCase(Types<A...>, Types<R...>, const char* name, uint32_t code, Handler handler, std::tuple<A...> args,
              std::tuple<R...> results) {
    Case c;
    c.name = name;
    c.code = code;
    c.handler = handler;
    auto held = std::make_shared<std::tuple<A...>>(std::move(args));
    c.samples = held;
    c.writeArgs = [held](Parcel& p) { return std::apply([&](const A&... a) { return writeValues(p, a...); }, *held); };
    std::apply([&](const A&... a) { (TestWire<A>::reads(c.reads, a), ...); }, *held);
    std::apply([&](const R&... r) { (TestWire<R>::writes(c.replyWrites, r), ...); }, results);
    c.call = std::apply([&](const A&... a) { return describeCall(name, a...); }, *held);
    c.results = std::apply([&](const R&... r) { return describeCall(name, r...); }, results);
    const std::string method = name;
    c.describeEntry = [method](const std::vector<void*>& addrs) { return describeAddresses<A...>(method, addrs); };
    c.describeExit = [method](const std::vector<void*>& addrs) { return describeAddresses<R...>(method, addrs); };
    return c;
}

// A value method: the sample arguments and the value the fake answers.
template <typename I, typename... P, typename... Args>
Case valueCase(const char* name, uint32_t code, Handler handler, Return<int32_t> (I::*)(P...), int32_t value,
               Args&&... args) {
    Case c = makeCase(Types<std::decay_t<P>...>{}, Types<int32_t>{}, name, code, handler,
                      std::tuple<std::decay_t<P>...>(std::forward<Args>(args)...), std::make_tuple(value));
    c.valueMethod = true;
    return c;
}

template <typename... A, typename... R, typename... Args>
Case callbackCaseOf(Types<A...>, const char* name, uint32_t code, Handler handler, std::tuple<R...> results,
                    Args&&... args) {
    return makeCase(Types<A...>{}, Types<R...>{}, name, code, handler, std::tuple<A...>(std::forward<Args>(args)...),
                    std::move(results));
}

// A callback method: the sample arguments and the results the fake hands to _hidl_cb.
template <typename I, typename... P, typename... R, typename... Args>
Case callbackCase(const char* name, uint32_t code, Handler handler, Return<void> (I::*)(P...),
                  std::tuple<R...> results, Args&&... args) {
    using Leading = LeadingTypes<P...>;
    using Last = std::decay_t<std::tuple_element_t<sizeof...(P) - 1, std::tuple<P...>>>;
    static_assert(std::is_same_v<typename CallbackOf<Last>::Results, Types<std::decay_t<R>...>>,
                  "results as the method's _hidl_cb takes them");
    return callbackCaseOf(Leading{}, name, code, handler, std::move(results), std::forward<Args>(args)...);
}
// A void method: the sample arguments; nothing comes back but the OK status.
template <typename I, typename... P, typename... Args>
Case voidCase(const char* name, uint32_t code, Handler handler, Return<void> (I::*)(P...), Args&&... args) {
    Case c = makeCase(Types<std::decay_t<P>...>{}, Types<>{}, name, code, handler,
                      std::tuple<std::decay_t<P>...>(std::forward<Args>(args)...), std::tuple<>());
    c.voidMethod = true;
    return c;
}

// What one handler call did.
struct Report {
    int event;
    std::string package, version, interface, method, args;
};

struct Outcome {
    status_t status = OK;
    int handedOver = 0;
    bool handedOwnReply = true;
    std::vector<host::ParcelOpRecord> dataOps, replyOps, allOps;
    std::vector<std::string> trace;
    std::vector<Report> reports;
    size_t replySize = 0;
};

// Calls the handler on a received copy of the request with a fresh reply. failAt, when given,
// makes that operation (counted from the handler's first) fail with failStatus.
inline Outcome runHandler(const Case& c, BnHwBase* stub, const Request& request, size_t failAt = SIZE_MAX,
                      status_t failStatus = ::android::UNKNOWN_ERROR) {
    Outcome run;
    Parcel data;
    request.receive(&data);
    Parcel reply;
    Outcome* out = &run;
    const Case* method = &c;
    host::InstrumentorAccess::set(
        *stub, true,
        {[out, method](const ::android::hardware::details::InstrumentationEvent event, const char* package,
                       const char* version, const char* interface, const char* name, std::vector<void*>* args) {
            const bool entry = event == ::android::hardware::details::SERVER_API_ENTRY;
            out->reports.push_back({static_cast<int>(event), package, version, interface, name,
                                    entry ? method->describeEntry(*args) : method->describeExit(*args)});
        }});
    host::setTraceTags(ATRACE_TAG_HAL);
    {
        host::TraceCapture trace;
        host::ParcelRecorder recorder;
        if (failAt != SIZE_MAX) recorder.failAt(failAt, failStatus);
        run.status = c.handler(stub, data, &reply, [out, &reply](Parcel& handed) {
            ++out->handedOver;
            out->handedOwnReply = out->handedOwnReply && &handed == &reply;
        });
        run.allOps = recorder.ops();
        for (const auto& op : recorder.ops()) {
            if (op.parcel == &data) run.dataOps.push_back(op);
            if (op.parcel == &reply) run.replyOps.push_back(op);
        }
        run.trace = trace.summaryOn(std::this_thread::get_id());
    }
    host::setTraceTags(0);
    host::InstrumentorAccess::set(*stub, false, {});
    run.replySize = reply.dataSize();
    return run;
}

// Writes the token and the arguments; cutAt, when given, makes that write (0 is the token) fail,
// which stops the writing there.
inline Request writeRequest(const Case& c, const char* token, size_t cutAt = SIZE_MAX, size_t* opsMade = nullptr) {
    Parcel p;
    {
        host::ParcelRecorder recorder;
        if (cutAt != SIZE_MAX) recorder.failAt(cutAt, ::android::NO_MEMORY);
        if (p.writeInterfaceToken(token) == OK) (void)c.writeArgs(p);
        if (opsMade != nullptr) *opsMade = recorder.ops().size();
    }
    return flattened(p);
}

inline std::string describeOp(const host::ParcelOpRecord& r) { return host::toString(r); }

// Compares recorded operations with the wanted ones: kind, size, parent (through the handle that
// the wanted parent operation gave) and offset, and that each one succeeded.
inline void expectOps(const Wants& want, const std::vector<host::ParcelOpRecord>& got) {
    std::string all;
    for (const auto& r : got) all += "\n  " + describeOp(r);
    ASSERT_EQ(want.size(), got.size()) << "recorded:" << all;
    for (size_t i = 0; i < want.size(); ++i) {
        const Want& w = want[i];
        const auto& r = got[i];
        EXPECT_EQ(host::toString(w.op), std::string(host::toString(r.op))) << "op " << i << all;
        EXPECT_EQ(w.size, r.size) << "op " << i << all;
        EXPECT_EQ(OK, r.result) << "op " << i << all;
        if (w.parent < 0) {
            EXPECT_EQ(host::kNoHandle, r.parent) << "op " << i << all;
        } else {
            EXPECT_EQ(got[static_cast<size_t>(w.parent)].handle, r.parent) << "op " << i << all;
            EXPECT_EQ(w.offset, r.parentOffset) << "op " << i << all;
        }
    }
}

// The wanted operations with a leading one: the token check, or the OK status.
inline Wants after(Want first, const Wants& rest) {
    Wants out{first};
    for (Want w : rest) {
        if (w.parent >= 0) ++w.parent;
        out.push_back(w);
    }
    return out;
}

// Codes outside a stub's table go to the base stub: an unknown code is refused there without a
// read, a base code is served there for the implementation.
template <typename S>
void expectOtherCodesGoToTheBaseStub(const S& s) {
    using ::android::UNKNOWN_TRANSACTION;
    using ::android::hardware::Status;
    using ::android::hidl::base::V1_0::IBase;
    using ::wfdtest::transfer;
    const uint32_t past = static_cast<uint32_t>(s.cases.size()) + 1;
    for (uint32_t code : {0u, past, 0x0effffffu}) {
        SCOPED_TRACE(std::string(s.interface) + " code " + std::to_string(code));
        Parcel data;
        writeRequest(s.cases[0], s.descriptor).receive(&data);
        Parcel reply;
        int handed = 0;
        const size_t before = s.state->callCount();
        EXPECT_EQ(UNKNOWN_TRANSACTION, s.stub->onTransact(code, data, &reply, 0, [&](Parcel&) { ++handed; }));
        EXPECT_EQ(0, handed);
        EXPECT_EQ(0u, reply.dataSize());
        EXPECT_EQ(before, s.state->callCount());
    }

    SCOPED_TRACE(std::string(s.interface) + " interfaceDescriptor");
    Parcel written;
    ASSERT_EQ(OK, written.writeInterfaceToken(IBase::descriptor));
    Parcel data;
    flattened(written).receive(&data);
    Parcel reply;
    Parcel received;
    int handed = 0;
    ASSERT_EQ(OK, s.stub->onTransact(::android::hidl::base::V1_0::HIDL_INTERFACE_DESCRIPTOR_TRANSACTION, data,
                                     &reply, 0, [&](Parcel& handedReply) {
                                         ++handed;
                                         transfer(handedReply, &received);
                                     }));
    EXPECT_EQ(1, handed);
    Status status;
    ASSERT_EQ(OK, ::android::hardware::readFromParcel(&status, received));
    EXPECT_TRUE(status.isOk());
    size_t handle = 0;
    const void* text = nullptr;
    ASSERT_EQ(OK, received.readBuffer(16, &handle, &text));
    const auto& descriptor = *static_cast<const hidl_string*>(text);
    ASSERT_EQ(OK, ::android::hardware::readEmbeddedFromParcel(descriptor, received, handle, 0));
    EXPECT_EQ(std::string(s.descriptor), std::string(descriptor.c_str()));
}

}  // namespace stubtest
