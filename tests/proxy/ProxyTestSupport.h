#pragma once

// The proxy suite's harness: a scripted binder that stands for the remote object in a process of
// its own, two simulated processes around it, readers of what arrived and writers of replies,
// and the rows of the request tables (one per method and case) that several tests share.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <hidl/HidlBinderSupport.h>
#include <hidl/Status.h>
#include <host/Instrumentation.h>
#include <host/ParcelRecorder.h>
#include <host/Process.h>
#include <host/Seams.h>
#include <cutils/trace.h>
#include <host/Trace.h>
#include <hwbinder/Binder.h>
#include <hwbinder/BpHwBinder.h>
#include <hwbinder/IInterface.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>

#include "support/Describe.h"
#include "support/Factories.h"
#include "support/Fakes.h"

namespace proxytest {

using namespace ::vendor::zol::hardware::wifidisplaysession::V1_0;
using ::android::OK;
using ::android::sp;
using ::android::status_t;
using ::android::wp;
using ::android::hardware::BHwBinder;
using ::android::hardware::hidl_handle;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::IBinder;
using ::android::hardware::IInterface;
using ::android::hardware::Parcel;
using ::android::hardware::ProcessState;
using ::android::hardware::Return;
using ::android::hardware::Status;
using ::android::hardware::details::InstrumentationEvent;
using ::host::ParcelOp;

constexpr std::chrono::seconds kBound{10};

// ---- Parcel operations as the tables spell them ------------------------------------------------

// One operation: its kind and size and, for a child buffer, the index (among the operations on
// the same parcel, the interface token or the status read being 0) of the operation that made or
// read its parent, and the offset in the parent. Handle numbers are the platform's; indices are not.
struct Op {
    ParcelOp op;
    size_t size = 0;
    int parent = -1;
    size_t offset = 0;

    bool operator==(const Op& o) const {
        return op == o.op && size == o.size && parent == o.parent && offset == o.offset;
    }
};
std::ostream& operator<<(std::ostream& os, const Op& op);

inline Op token(const char* descriptor) { return {ParcelOp::WriteInterfaceToken, std::strlen(descriptor) + 1}; }
inline Op buffer(size_t size) { return {ParcelOp::WriteBuffer, size}; }
inline Op embedded(size_t size, int parent, size_t offset) { return {ParcelOp::WriteEmbeddedBuffer, size, parent, offset}; }
inline Op readBuffer(size_t size) { return {ParcelOp::ReadBuffer, size}; }
inline Op readNullableEmbedded(size_t size, int parent, size_t offset) {
    return {ParcelOp::ReadNullableEmbeddedBuffer, size, parent, offset};
}
inline Op readEmbedded(size_t size, int parent, size_t offset) { return {ParcelOp::ReadEmbeddedBuffer, size, parent, offset}; }
// A native handle of `size` bytes (0 for a null one), by itself or tied to a parent buffer.
inline Op nativeHandle(size_t size) { return {ParcelOp::WriteNativeHandle, size}; }
inline Op embeddedHandle(size_t size, int parent, size_t offset) {
    return {ParcelOp::WriteEmbeddedNativeHandle, size, parent, offset};
}
const Op kWriteI64{ParcelOp::WriteInt64, 8};
const Op kWriteU64{ParcelOp::WriteUint64, 8};
const Op kWriteI32{ParcelOp::WriteInt32, 4};
const Op kWriteU32{ParcelOp::WriteUint32, 4};
const Op kWriteU8{ParcelOp::WriteUint8, 1};
const Op kWriteBool{ParcelOp::WriteBool, 1};
const Op kWriteBinder{ParcelOp::WriteStrongBinder, 0};
const Op kReadI32{ParcelOp::ReadInt32, 4};
const Op kReadI64{ParcelOp::ReadInt64, 8};
// The exception code of an OK status is all that an OK reply's status takes.
const Op kReadStatus = kReadI32;

// What a recorder saw, parcel by parcel in the order the parcels were first touched (a call's
// data parcel, then its reply).
std::vector<std::vector<Op>> opsByParcel(const host::ParcelRecorder& recorder);

// The objects that the operations put in a parcel, as describeObjects should find them on the
// other side ("buffer(56)", "buffer(13, parent 0 @0)", "binder", "handle").
std::vector<std::string> objectsOf(const std::vector<Op>& ops);
std::string objectText(const host::ParcelObjectInfo& info);

// ---- The remote object -------------------------------------------------------------------------

// A binder that records every request it receives (its code and flags, whether the token was
// right, the objects it holds, the arguments as read by the scripted decoder, the process it
// ran in) and answers as scripted. Its death-link answers are scripted too, for proxies built
// around it in its own process.
class ScriptedBinder : public BHwBinder {
  public:
    using Decoder = std::function<std::string(const Parcel&)>;
    // Writes the reply (or not) and gives onTransact's result.
    using Responder = std::function<status_t(const Parcel& data, Parcel* reply)>;

    struct Request {
        uint32_t code;
        uint32_t flags;
        bool tokenOk;
        std::string args;
        std::vector<std::string> objects;
        std::string process;
    };

    struct Link {
        IBinder::DeathRecipient* adapter;
        const void* recipient;  // what the adapter stands for (null for a null recipient)
        void* cookie;
        uint32_t flags;
    };

    void script(const char* descriptor, Decoder decode, Responder respond);
    void respondWith(Responder respond);
    // Answers each code with its own responder (no decoding); codes not in the map get
    // UNKNOWN_TRANSACTION.
    void respondByCode(const char* descriptor, std::map<uint32_t, Responder> responders);
    std::vector<Request> requests() const;
    size_t calls() const;

    std::atomic<status_t> linkAnswer{OK};
    std::atomic<status_t> unlinkAnswer{OK};
    // Runs inside linkToDeath, after the link is recorded (set it before any link is made).
    std::function<void()> duringLink;
    std::vector<Link> links() const;
    std::vector<Link> unlinks() const;

    status_t linkToDeath(const sp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0) override;
    status_t unlinkToDeath(const wp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0,
                           wp<DeathRecipient>* outRecipient = nullptr) override;

  protected:
    status_t onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                        TransactCallback callback) override;

  private:
    mutable std::mutex mLock;
    std::string mDescriptor;
    Decoder mDecode;
    Responder mRespond;
    std::map<uint32_t, Responder> mByCode;
    std::vector<Request> mRequests;
    std::vector<Link> mLinks;
    std::vector<Link> mUnlinks;
};

// ---- Reading requests and writing replies, as the other side does -----------------------------

template <typename T>
struct IsVec : std::false_type {};
template <typename E>
struct IsVec<hidl_vec<E>> : std::true_type {
    using Elem = E;
};
template <typename T>
struct IsSp : std::false_type {};
template <typename I>
struct IsSp<sp<I>> : std::true_type {};
// Package structures without embedded data: one buffer of their bytes.
template <typename T>
inline constexpr bool kIsFlatStruct =
    std::is_same_v<T, mediaInfo> || std::is_same_v<T, videoInfo> || std::is_same_v<T, imageInfo>;

inline status_t readScalar(const Parcel& p, int64_t* v) { return p.readInt64(v); }
inline status_t readScalar(const Parcel& p, uint64_t* v) { return p.readUint64(v); }
inline status_t readScalar(const Parcel& p, int32_t* v) { return p.readInt32(v); }
inline status_t readScalar(const Parcel& p, uint32_t* v) { return p.readUint32(v); }
inline status_t readScalar(const Parcel& p, uint8_t* v) { return p.readUint8(v); }
inline status_t readScalar(const Parcel& p, bool* v) { return p.readBool(v); }

// The text form of an argument as the receiving side reads it: a callback object arrives as a
// binder of the sender's process.
template <typename T>
std::string sentText(const T& v) {
    if constexpr (IsSp<T>::value) {
        return v == nullptr ? "null" : "remote";
    } else {
        return wfdtest::describe(v);
    }
}

// Reads one argument of type T from a received request and gives its text form.
template <typename T>
status_t decodeOne(const Parcel& p, std::string* text) {
    status_t st = OK;
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        st = readScalar(p, &raw);
        *text = wfdtest::describe(static_cast<T>(raw));
    } else if constexpr (std::is_arithmetic_v<T>) {
        T v{};
        st = readScalar(p, &v);
        *text = wfdtest::describe(v);
    } else if constexpr (IsSp<T>::value) {
        sp<IBinder> binder;
        st = p.readNullableStrongBinder(&binder);
        *text = binder == nullptr ? "null" : (binder->remoteBinder() != nullptr ? "remote" : "local");
    } else if constexpr (IsVec<T>::value) {
        using E = typename IsVec<T>::Elem;
        size_t handle = 0;
        const void* header = nullptr;
        st = p.readBuffer(sizeof(hidl_vec<E>), &handle, &header);
        if (st != OK) return st;
        const auto& vec = *static_cast<const hidl_vec<E>*>(header);
        size_t child = 0;
        const void* elements = nullptr;
        st = p.readNullableEmbeddedBuffer(vec.size() * sizeof(E), &child, handle, 0, &elements);
        if constexpr (std::is_same_v<E, hidl_string>) {
            for (size_t i = 0; st == OK && i < vec.size(); ++i) {
                st = ::android::hardware::readEmbeddedFromParcel(vec[i], p, child, i * sizeof(hidl_string));
            }
        }
        if (st == OK) *text = wfdtest::describe(vec);
    } else if constexpr (std::is_same_v<T, hidl_string>) {
        size_t handle = 0;
        const void* ptr = nullptr;
        st = p.readBuffer(sizeof(hidl_string), &handle, &ptr);
        if (st != OK) return st;
        const auto& s = *static_cast<const hidl_string*>(ptr);
        st = ::android::hardware::readEmbeddedFromParcel(s, p, handle, 0);
        if (st == OK) *text = wfdtest::describe(s);
    } else if constexpr (std::is_same_v<T, hidl_handle>) {
        const native_handle_t* handle = nullptr;
        st = p.readNullableNativeHandleNoDup(&handle);
        if (st == OK) *text = wfdtest::describe(hidl_handle(handle));
    } else if constexpr (kIsFlatStruct<T>) {
        size_t handle = 0;
        const void* ptr = nullptr;
        st = p.readBuffer(sizeof(T), &handle, &ptr);
        if (st == OK) *text = wfdtest::describe(*static_cast<const T*>(ptr));
    } else {
        // A package structure with embedded data.
        size_t handle = 0;
        const void* ptr = nullptr;
        st = p.readBuffer(sizeof(T), &handle, &ptr);
        if (st != OK) return st;
        const T& obj = *static_cast<const T*>(ptr);
        st = ::vendor::zol::hardware::wifidisplaysession::V1_0::readEmbeddedFromParcel(obj, p, handle, 0);
        if (st == OK) *text = wfdtest::describe(obj);
    }
    return st;
}

template <typename Tuple, size_t... I>
ScriptedBinder::Decoder decoderFor(std::string method, std::index_sequence<I...>) {
    return [method](const Parcel& p) {
        using Fn = status_t (*)(const Parcel&, std::string*);
        const Fn readers[] = {&decodeOne<std::tuple_element_t<I, Tuple>>...};
        std::string out = method + "(";
        status_t st = OK;
        for (size_t i = 0; i < sizeof...(I) && st == OK; ++i) {
            std::string text;
            st = readers[i](p, &text);
            out += (i ? ", " : "") + text;
        }
        out += ")";
        if (st != OK) out += " read error " + std::to_string(st);
        if (p.dataAvail() != 0) out += " and " + std::to_string(p.dataAvail()) + " bytes left";
        return out;
    };
}

// Writes one result of a reply.
template <typename T>
status_t encodeOne(Parcel* p, const T& v) {
    if constexpr (std::is_same_v<T, int32_t>) {
        return p->writeInt32(v);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return p->writeInt64(v);
    } else if constexpr (std::is_same_v<T, hidl_string>) {
        size_t handle = 0;
        status_t st = p->writeBuffer(&v, sizeof(v), &handle);
        return st == OK ? ::android::hardware::writeEmbeddedToParcel(v, p, handle, 0) : st;
    } else if constexpr (kIsFlatStruct<T>) {
        size_t handle = 0;
        return p->writeBuffer(&v, sizeof(v), &handle);
    } else {
        static_assert(IsVec<T>::value, "replies hold 32- and 64-bit values, strings, vectors and flat structures");
        using E = typename IsVec<T>::Elem;
        size_t handle = 0;
        status_t st = p->writeBuffer(&v, sizeof(v), &handle);
        if (st != OK) return st;
        size_t child = 0;
        st = p->writeEmbeddedBuffer(v.data(), v.size() * sizeof(E), &child, handle, 0);
        if constexpr (std::is_same_v<E, hidl_string>) {
            for (size_t i = 0; st == OK && i < v.size(); ++i) {
                st = ::android::hardware::writeEmbeddedToParcel(v[i], p, child, i * sizeof(hidl_string));
            }
        }
        return st;
    }
}

template <typename... T>
status_t encodeAll(Parcel* p, const std::tuple<T...>& values) {
    status_t st = OK;
    std::apply([&](const auto&... v) { ((st = st == OK ? encodeOne(p, v) : st), ...); }, values);
    return st;
}

template <typename... T>
std::string joinTexts(const char* prefix, const T&... v) {
    std::string out = std::string(prefix) + "(";
    size_t i = 0;
    ((out += (i++ ? ", " : "") + wfdtest::describe(v)), ...);
    return out + ")";
}

// ---- Rows ---------------------------------------------------------------------------------------

// What a call gave back: its status, the value or the results handed to _hidl_cb, and how
// many times _hidl_cb ran.
struct Outcome {
    Status status;
    std::string results;  // "= 7" for a value, "cb(11, [...])" for results, empty otherwise
    int cbCalls = 0;
};

// One case of a request table: a method called with sample arguments and answered with sample
// results, what the proxy must do to the parcels, and what the other side must receive.
template <typename I>
struct Row {
    std::string label;  // the method's name, with the case after an underscore
    std::string method;
    uint32_t code;
    bool callback;          // results through _hidl_cb
    bool startsPool;        // the method takes a callback object
    size_t argCount;
    size_t resultCount;
    std::vector<Op> request;  // the data parcel: the interface token first
    std::vector<Op> reply;    // the reads of the reply: the status first
    std::string sent;         // the arguments as the other side must read them
    ScriptedBinder::Decoder decode;
    ScriptedBinder::Responder respond;  // an OK status, then the results
    std::function<Outcome(I&)> invoke;
    std::string expected;  // Outcome::results of the call
};

template <typename F>
struct MethodTraits;
template <typename C, typename R, typename... P>
struct MethodTraits<Return<R> (C::*)(P...)> {
    using Class = C;
    using Params = std::tuple<std::decay_t<P>...>;
    static constexpr size_t arity = sizeof...(P);
};

template <typename Tuple, typename Seq>
struct Front;
template <typename Tuple, size_t... I>
struct Front<Tuple, std::index_sequence<I...>> {
    using type = std::tuple<std::tuple_element_t<I, Tuple>...>;
};

template <typename F>
struct FunctionArgs;
template <typename... R>
struct FunctionArgs<std::function<void(R...)>> {
    using type = std::tuple<std::decay_t<R>...>;
};

template <typename Args>
std::string sentOf(const std::string& method, const Args& args) {
    std::string out = method + "(";
    size_t i = 0;
    std::apply([&](const auto&... a) { ((out += (i++ ? ", " : "") + sentText(a)), ...); }, args);
    return out + ")";
}

inline ScriptedBinder::Responder okReply(std::function<status_t(Parcel*)> results) {
    return [results](const Parcel&, Parcel* reply) {
        status_t st = ::android::hardware::writeToParcel(Status::ok(), reply);
        return st == OK ? results(reply) : st;
    };
}

// A method with one 32-bit result. Arguments are converted to the method's own parameter types.
template <auto M, typename... A>
Row<typename MethodTraits<decltype(M)>::Class> valueRow(std::string label, uint32_t code, std::vector<Op> request,
                                                        int32_t result, A&&... given) {
    using Traits = MethodTraits<decltype(M)>;
    using I = typename Traits::Class;
    using Args = typename Traits::Params;
    auto args = std::make_shared<const Args>(std::forward<A>(given)...);
    Row<I> row;
    row.label = label;
    row.method = label.substr(0, label.find('_'));
    row.code = code;
    row.callback = false;
    row.startsPool = false;
    row.argCount = std::tuple_size_v<Args>;
    row.resultCount = 1;
    row.request = std::move(request);
    row.reply = {kReadStatus, kReadI32};
    row.sent = sentOf(row.method, *args);
    row.decode = decoderFor<Args>(row.method, std::make_index_sequence<std::tuple_size_v<Args>>{});
    row.respond = okReply([result](Parcel* reply) { return reply->writeInt32(result); });
    row.invoke = [args](I& iface) {
        Outcome o;
        Return<int32_t> r = std::apply([&](const auto&... a) { return (iface.*M)(a...); }, *args);
        o.status = ::android::hardware::details::statusOf(r);
        if (r.isOk()) o.results = "= " + std::to_string(static_cast<int32_t>(r));
        return o;
    };
    row.expected = "= " + std::to_string(result);
    return row;
}

// A method whose results go to _hidl_cb. The results are kept for the life of the row, since a
// reply refers to them until it has been sent.
template <auto M, typename Res, typename... A>
Row<typename MethodTraits<decltype(M)>::Class> callbackRow(std::string label, uint32_t code, std::vector<Op> request,
                                                           std::vector<Op> reply, Res&& givenResults, A&&... given) {
    using Traits = MethodTraits<decltype(M)>;
    using I = typename Traits::Class;
    using All = typename Traits::Params;
    using Args = typename Front<All, std::make_index_sequence<Traits::arity - 1>>::type;
    using Results = typename FunctionArgs<std::tuple_element_t<Traits::arity - 1, All>>::type;
    auto args = std::make_shared<const Args>(std::forward<A>(given)...);
    auto results = std::make_shared<const Results>(std::forward<Res>(givenResults));
    Row<I> row;
    row.label = label;
    row.method = label.substr(0, label.find('_'));
    row.code = code;
    row.callback = true;
    row.startsPool = false;
    std::apply([&](const auto&... a) { row.startsPool = (IsSp<std::decay_t<decltype(a)>>::value || ...); }, *args);
    row.argCount = std::tuple_size_v<Args>;
    row.resultCount = std::tuple_size_v<Results>;
    row.request = std::move(request);
    row.reply = std::move(reply);
    row.sent = sentOf(row.method, *args);
    row.decode = decoderFor<Args>(row.method, std::make_index_sequence<std::tuple_size_v<Args>>{});
    row.respond = okReply([results](Parcel* reply) { return encodeAll(reply, *results); });
    row.invoke = [args](I& iface) {
        Outcome o;
        Return<void> r = std::apply(
            [&](const auto&... a) {
                return (iface.*M)(a..., [&o](const auto&... res) {
                    ++o.cbCalls;
                    o.results = joinTexts("cb", res...);
                });
            },
            *args);
        o.status = ::android::hardware::details::statusOf(r);
        return o;
    };
    row.expected = std::apply([](const auto&... r) { return joinTexts("cb", r...); }, *results);
    return row;
}

// A method without results: the reply holds only the status, and the exit list is empty.
template <auto M, typename... A>
Row<typename MethodTraits<decltype(M)>::Class> voidRow(std::string label, uint32_t code, std::vector<Op> request,
                                                       A&&... given) {
    using Traits = MethodTraits<decltype(M)>;
    using I = typename Traits::Class;
    using Args = typename Traits::Params;
    auto args = std::make_shared<const Args>(std::forward<A>(given)...);
    Row<I> row;
    row.label = label;
    row.method = label.substr(0, label.find('_'));
    row.code = code;
    row.callback = false;
    row.startsPool = false;
    row.argCount = std::tuple_size_v<Args>;
    row.resultCount = 0;
    row.request = std::move(request);
    row.reply = {kReadStatus};
    row.sent = sentOf(row.method, *args);
    row.decode = decoderFor<Args>(row.method, std::make_index_sequence<std::tuple_size_v<Args>>{});
    row.respond = okReply([](Parcel*) { return OK; });
    row.invoke = [args](I& iface) {
        Outcome o;
        Return<void> r = std::apply([&](const auto&... a) { return (iface.*M)(a...); }, *args);
        o.status = ::android::hardware::details::statusOf(r);
        return o;
    };
    row.expected = "";
    return row;
}

// Every case of the two tables; built once and kept for the whole run.
const std::vector<Row<IWifiDisplaySession>>& sessionRows();
const std::vector<Row<IWifiDisplaySessionCb>>& sessionCbRows();
template <typename I>
const Row<I>& rowNamed(const std::string& label);

// The tables of the three track interfaces and their callback interfaces, one per interface
// (instantiated for those six).
template <typename I>
const std::vector<Row<I>>& trackRows();
template <typename I>
const Row<I>& trackRowNamed(const std::string& label);

// ---- The processes ------------------------------------------------------------------------------

// A service process that serves a ScriptedBinder (its pool started) and a client process that
// holds the binder's proxy binder. Every test gets fresh ones; the client can be renewed, so
// that a test sees a thread pool that no earlier call has started.
class Remote {
  public:
    Remote();
    ~Remote();
    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;

    // A new client process, with its own proxy binder for the scripted binder.
    void renewClient();

    template <typename P>
    sp<P> proxy() {
        return client->run([&] { return sp<P>(new P(remote)); });
    }
    template <typename F>
    decltype(auto) asClient(F&& fn) {
        return client->run(std::forward<F>(fn));
    }
    // Whether the client process's hwbinder thread pool has been started, as it sees itself.
    bool clientPoolStarted() {
        return client->run([] { return ProcessState::self()->isThreadPoolStarted(); });
    }

    std::shared_ptr<host::Process> server;
    std::shared_ptr<host::Process> client;
    sp<ScriptedBinder> binder;  // served by server
    sp<IBinder> remote;         // the client's proxy binder for it
};

// Puts every platform switch back after each test.
class ProxyTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// Instrumentation reports as a test sees them.
struct Report {
    int callback;  // which of the registered callbacks
    InstrumentationEvent event;
    std::string package;
    std::string version;
    std::string interface;
    std::string method;
    const std::vector<void*>* list;
    std::vector<void*> addresses;
    std::string inspected;  // what the test's inspector read through the addresses, during the report
};

class ReportLog {
  public:
    using Inspector = std::function<std::string(InstrumentationEvent, const std::vector<void*>&)>;
    // A callback that appends to this log under the given number.
    ::android::hardware::details::InstrumentationCallback callback(int number, Inspector inspect = nullptr,
                                                                   std::function<void()> also = nullptr);
    std::vector<Report> reports() const;
    // "<callback>:<event>:<method>" for each report.
    std::vector<std::string> summary() const;

  private:
    mutable std::mutex mLock;
    std::vector<Report> mReports;
};

}  // namespace proxytest
