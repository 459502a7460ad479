#pragma once

// What the stub fuzz targets share. A target feeds one stub requests from another process; one
// input byte chooses how the request is made:
//   0: raw wire bytes for any code (0 and codes past the table included), with up to three
//      descriptors attached for the native handles the bytes may claim;
//   1: a well-formed request written by the real proxy with arguments drawn from the input, sent
//      through the stub's own binder (so the reply goes back through the proxy's reads);
//   2: such a request, captured on its way out, with some of its wire bytes overwritten, sent
//      for its own code or another.
// The same byte turns the stub's instrumentation (whose callback touches every address it is
// given) and the HAL trace tag on or off.
// Every request reaches onTransact on a stub around an implementation that reads all it is
// handed and checks the descriptors it gets; descriptors left open by a request are caught as
// they pile up. Callback objects among the arguments are null, an object of this process, or a
// proxy for an object of a peer process.
//
// WFD_FUZZ_WRITE_SEEDS=DIR writes well-formed inputs into DIR and exits: every method's request
// as raw wire bytes, every method through the proxy, and every method's request patched.
//
// A target names its interface, stub, proxy and implementation in a Target, lists one caller
// per method in code order, and ends with WFD_STUB_FUZZER(Target, callers).

#include <cutils/trace.h>
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <hidl/HidlBinderSupport.h>
#include <host/Instrumentation.h>
#include <host/Process.h>
#include <host/Trace.h>
#include <hwbinder/IBinder.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>
#include <unistd.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/PlainImpls.h"

namespace stubfuzz {

using namespace ::wfdplain;
using ::android::OK;
using ::android::status_t;
using ::android::hardware::IBinder;
using ::android::hardware::Parcel;

// ---- The capture binder ----------------------------------------------------------------------

// A remote binder that keeps the request a proxy sends, in its wire form, and answers nothing.
// The descriptors of the request are its own duplicates, so that they outlive the arguments
// they came from; release() closes them.
class Capture : public IBinder {
  public:
    ~Capture() override { release(); }
    status_t transact(uint32_t code, const Parcel& data, Parcel*, uint32_t, TransactCallback) override {
        release();
        lastCode = code;
        wire = host::WireParcel{};
        captured = data.flatten(&wire) == OK;
        for (int& fd : wire.fds) {
            fd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (fd < 0) captured = false;
            held.push_back(fd);
        }
        return ::android::DEAD_OBJECT;
    }
    void release() {
        for (int fd : held) {
            if (fd >= 0) close(fd);
        }
        held.clear();
    }
    status_t linkToDeath(const sp<DeathRecipient>&, void*, uint32_t) override { return ::android::INVALID_OPERATION; }
    status_t unlinkToDeath(const ::android::wp<DeathRecipient>&, void*, uint32_t,
                           ::android::wp<DeathRecipient>*) override {
        return ::android::INVALID_OPERATION;
    }
    void attachObject(const void*, void*, void*, object_cleanup_func) override {}
    void* findObject(const void*) const override { return nullptr; }
    void detachObject(const void*) override {}

    uint32_t lastCode = 0;
    bool captured = false;
    host::WireParcel wire;

  private:
    std::vector<int> held;
};

// A descriptor that native handles may carry: duplicates of it are made for every handle drawn.
inline int sharedFd() {
    static const int fd = open("/dev/null", O_RDWR | O_CLOEXEC);
    return fd;
}

// Descriptors that requests leave open pile up, and the lowest free one climbs with them.
inline void checkDescriptorsDoNotPileUp() {
    const int probe = fcntl(sharedFd(), F_DUPFD_CLOEXEC, 0);
    if (probe >= 0) close(probe);
    if (probe > 512) {
        std::fprintf(stderr, "descriptors pile up: the lowest free one is %d\n", probe);
        std::abort();
    }
}

// ---- Callback objects ------------------------------------------------------------------------

template <typename I>
struct CallbackKind;
template <>
struct CallbackKind<IWifiDisplaySessionCb> {
    using Impl = PlainSessionCb;
    using Proxy = BpHwWifiDisplaySessionCb;
};
template <>
struct CallbackKind<IWifiDisplaySessionVideoTrackCb> {
    using Impl = PlainVideoTrackCb;
    using Proxy = BpHwWifiDisplaySessionVideoTrackCb;
};
template <>
struct CallbackKind<IWifiDisplaySessionAudioTrackCb> {
    using Impl = PlainAudioTrackCb;
    using Proxy = BpHwWifiDisplaySessionAudioTrackCb;
};
template <>
struct CallbackKind<IWifiDisplaySessionImageTrackCb> {
    using Impl = PlainImageTrackCb;
    using Proxy = BpHwWifiDisplaySessionImageTrackCb;
};

// The process that serves the remote callback objects.
inline host::Process& peer() {
    static std::shared_ptr<host::Process>* p = [] {
        auto* made = new std::shared_ptr<host::Process>(host::Process::create("peer"));
        (*made)->state()->startThreadPool();
        return made;
    }();
    return **p;
}

template <typename I>
struct CallbackObjects {
    using Impl = typename CallbackKind<I>::Impl;
    sp<Impl> local;
    sp<Impl> theirs;
    sp<I> remote;

    CallbackObjects() {
        local = new Impl;
        local->readArgs = true;
        theirs = new Impl;
        sp<IBinder> binder = peer().run([&] { return ::android::hardware::getOrCreateCachedBinder(theirs.get()); });
        remote = new typename CallbackKind<I>::Proxy(host::Process::current().translate(binder));
    }
    static CallbackObjects& get() {
        static CallbackObjects* objects = new CallbackObjects;
        return *objects;
    }
};

// ---- Arguments drawn from the input ----------------------------------------------------------

template <typename T, typename = void>
struct Draw {
    static T from(FuzzedDataProvider& in) {
        if constexpr (std::is_same_v<T, bool>) {
            return in.ConsumeBool();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(in.ConsumeIntegral<std::underlying_type_t<T>>());
        } else if constexpr (std::is_floating_point_v<T>) {
            return in.ConsumeFloatingPoint<T>();
        } else {
            return in.ConsumeIntegral<T>();
        }
    }
};
template <typename T>
T draw(FuzzedDataProvider& in) {
    return Draw<T>::from(in);
}

template <>
struct Draw<hidl_string> {
    static hidl_string from(FuzzedDataProvider& in) { return hidl_string(in.ConsumeRandomLengthString(48)); }
};
template <typename E>
struct Draw<hidl_vec<E>> {
    static hidl_vec<E> from(FuzzedDataProvider& in) {
        hidl_vec<E> v;
        v.resize(in.ConsumeIntegralInRange<size_t>(0, 12));
        for (auto& e : v) e = draw<E>(in);
        return v;
    }
};

// Structures without embedded data: their bytes, as drawn.
template <typename T>
struct FlatDraw {
    static T from(FuzzedDataProvider& in) {
        T v{};
        in.ConsumeData(&v, sizeof(v));
        return v;
    }
};
template <>
struct Draw<mediaInfo> : FlatDraw<mediaInfo> {};
template <>
struct Draw<videoInfo> : FlatDraw<videoInfo> {};
template <>
struct Draw<imageInfo> : FlatDraw<imageInfo> {};

template <>
struct Draw<deviceInfo> {
    static deviceInfo from(FuzzedDataProvider& in) {
        deviceInfo d{};
        d.ipAddress = draw<hidl_string>(in);
        d.macAddress = draw<hidl_string>(in);
        d.deviceType = in.ConsumeIntegral<int32_t>();
        d.rtspPort = in.ConsumeIntegral<int32_t>();
        d.coupledSinkStatus = in.ConsumeIntegral<int32_t>();
        return d;
    }
};
template <>
struct Draw<uibc_event_t> {
    static uibc_event_t from(FuzzedDataProvider& in) {
        uibc_event_t e{};
        e.type = in.ConsumeIntegral<int32_t>();
        e.inputCategory = in.ConsumeIntegral<int32_t>();
        e.parms.touch.numPointers = in.ConsumeIntegral<int32_t>();
        e.parms.touch.pointerIds = draw<hidl_vec<uint8_t>>(in);
        e.parms.touch.coordX = draw<hidl_vec<double>>(in);
        e.parms.touch.coordY = draw<hidl_vec<double>>(in);
        e.parms.keyCode1 = in.ConsumeIntegral<int32_t>();
        e.parms.zoomX = in.ConsumeFloatingPoint<double>();
        e.timestampUs = in.ConsumeIntegral<int64_t>();
        return e;
    }
};

// A native handle: null, or up to two descriptors (owned duplicates) and up to three integers.
template <>
struct Draw<hidl_handle> {
    static hidl_handle from(FuzzedDataProvider& in) {
        hidl_handle out;
        if (in.ConsumeIntegralInRange<int>(0, 3) == 0) return out;
        const int fds = in.ConsumeIntegralInRange<int>(0, 2);
        const int ints = in.ConsumeIntegralInRange<int>(0, 3);
        native_handle_t* h = native_handle_create(fds, ints);
        if (h == nullptr) return out;
        for (int i = 0; i < fds; ++i) h->data[i] = fcntl(sharedFd(), F_DUPFD_CLOEXEC, 0);
        for (int i = 0; i < ints; ++i) h->data[fds + i] = in.ConsumeIntegral<int32_t>();
        out.setTo(h, true);
        return out;
    }
};
template <>
struct Draw<sampleInfo> {
    static sampleInfo from(FuzzedDataProvider& in) {
        sampleInfo s{};
        s.timestampUs = in.ConsumeIntegral<int64_t>();
        s.flags = in.ConsumeIntegral<int32_t>();
        s.size = in.ConsumeIntegral<int32_t>();
        s.buffer = draw<hidl_handle>(in);
        s.bufferId = in.ConsumeIntegral<int64_t>();
        s.offset = in.ConsumeIntegral<int64_t>();
        s.width = in.ConsumeIntegral<int32_t>();
        return s;
    }
};

// A callback object: null, this process's, or a proxy for the peer's.
template <typename I>
struct Draw<sp<I>, std::void_t<typename CallbackKind<I>::Impl>> {
    static sp<I> from(FuzzedDataProvider& in) {
        switch (in.ConsumeIntegralInRange<int>(0, 2)) {
            case 1:
                return CallbackObjects<I>::get().local;
            case 2:
                return CallbackObjects<I>::get().remote;
            default:
                return nullptr;
        }
    }
};

// ---- Per-method callers ----------------------------------------------------------------------

template <typename T>
struct IsResultCallback : std::false_type {};
template <typename... R>
struct IsResultCallback<std::function<void(R...)>> : std::true_type {};

// A method's class and arguments; a callback method's last parameter is its _hidl_cb.
template <typename Fn>
struct Method;
template <typename C, typename R, typename... P>
struct Method<Return<R> (C::*)(P...)> {
    using Class = C;
    using Params = std::tuple<std::decay_t<P>...>;
    static constexpr bool kCallback =
        IsResultCallback<std::tuple_element_t<sizeof...(P), std::tuple<void, std::decay_t<P>...>>>::value;
    static constexpr size_t kArgs = sizeof...(P) - (kCallback ? 1 : 0);
};

template <auto Fn, size_t... I>
void callDrawn(typename Method<decltype(Fn)>::Class& target, FuzzedDataProvider& in, std::index_sequence<I...>) {
    using M = Method<decltype(Fn)>;
    // Braced initialisation draws the arguments left to right.
    std::tuple<std::tuple_element_t<I, typename M::Params>...> args{
        draw<std::tuple_element_t<I, typename M::Params>>(in)...};
    std::apply(
        [&](const auto&... a) {
            if constexpr (M::kCallback) {
                // The results are read while they are valid.
                auto r = (target.*Fn)(
                    a..., [](const auto&... results) { (void)::wfdtest::describeCall("results", results...).size(); });
                (void)r.isOk();
            } else {
                (void)(target.*Fn)(a...).isOk();
            }
        },
        args);
}

// One call of the method with arguments drawn from the input, through the target given.
template <auto Fn>
void call(typename Method<decltype(Fn)>::Class& target, FuzzedDataProvider& in) {
    callDrawn<Fn>(target, in, std::make_index_sequence<Method<decltype(Fn)>::kArgs>{});
}

// ---- The stub under test ---------------------------------------------------------------------

template <typename I, typename Stub, typename Proxy, typename Impl>
struct Target {
    using Interface = I;
    using Caller = void (*)(I&, FuzzedDataProvider&);

    Target() {
        impl = new Impl;
        impl->readArgs = true;
        stub = new Stub(impl);
        host::InstrumentorAccess::set(*stub, false,
                                      {[this](::android::hardware::details::InstrumentationEvent, const char*,
                                              const char*, const char*, const char*, std::vector<void*>* addresses) {
                                          for (void* a : *addresses)
                                              touched += *static_cast<const volatile uint8_t*>(a);
                                      }});
        loopback = new Proxy(stub);
        capture = new Capture;
        capturing = new Proxy(capture);
    }
    static Target& get() {
        static Target* t = new Target;
        return *t;
    }

    sp<Impl> impl;
    sp<Stub> stub;
    sp<I> loopback;
    sp<Capture> capture;
    sp<I> capturing;
    uint64_t touched = 0;
};

// Codes around the table and the base interface's.
inline uint32_t drawCode(FuzzedDataProvider& in, uint32_t methods) {
    if (in.ConsumeIntegralInRange<int>(0, 7) == 0) return in.ConsumeIntegralInRange<uint32_t>(0x0f000000, 0x0f000009);
    return in.ConsumeIntegralInRange<uint32_t>(0, methods + 2);
}

template <typename T>
void serve(T& t, uint32_t code, host::WireParcel&& wire, uint32_t flags) {
    Parcel data;
    if (data.rebuild(std::move(wire)) != OK) return;
    Parcel reply;
    (void)t.stub->onTransact(code, data, &reply, flags, [](Parcel&) {});
}

// An input whose integers, which FuzzedDataProvider takes from the end, are the tail values in
// the order they are taken, and whose bytes and strings, taken from the front, are front.
inline void writeSeed(const std::string& path, const std::vector<uint8_t>& front, const std::vector<uint8_t>& tail) {
    std::vector<uint8_t> bytes = front;
    bytes.insert(bytes.end(), tail.rbegin(), tail.rend());
    // A seed that cannot be written fails the run that asked for it.
    FILE* f = std::fopen(path.c_str(), "wb");
    const bool written = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f == nullptr || std::fclose(f) != 0 || !written) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

template <typename T, size_t N>
void writeSeeds(const std::string& dir, const typename T::Caller (&callers)[N]) {
    T& t = T::get();
    // Strings end at a backslash followed by another character.
    const std::string text = "192.0.2.1\\x02:00:00:00:00:01\\xSESSION_STARTED\\xreason=user\\x\\xrtsp=M5\\x";
    std::vector<uint8_t> pattern(text.begin(), text.end());
    for (uint8_t i = 0; i < 64; ++i) pattern.push_back(static_cast<uint8_t>(i * 37 + 1));
    for (uint32_t m = 0; m < N; ++m) {
        const uint8_t method = static_cast<uint8_t>(m);
        FuzzedDataProvider in(pattern.data(), pattern.size());
        t.capture->captured = false;
        callers[m](*t.capturing, in);
        if (t.capture->captured && t.capture->wire.binders.empty() && t.capture->wire.fds.size() <= 3) {
            const uint8_t* wire = t.capture->wire.bytes.data();
            // mode 0, a code of the table, the code, flags 0, the descriptors
            writeSeed(
                dir + "/raw-" + std::to_string(m + 1), std::vector<uint8_t>(wire, wire + t.capture->wire.bytes.size()),
                {0, 1, static_cast<uint8_t>(m + 1), 0, 0, 0, 0, static_cast<uint8_t>(t.capture->wire.fds.size())});
        }
        t.capture->release();
        writeSeed(dir + "/proxy-" + std::to_string(m + 1), pattern, {1, method});
        // mode 2, the method's own code, one patch of one byte at offset 8
        writeSeed(dir + "/patched-" + std::to_string(m + 1), pattern, {2, method, 1, 1, 0, 0, 0, 8, 0});
    }
}

template <typename T, size_t N>
int initialize(const typename T::Caller (&callers)[N]) {
    if (const char* dir = std::getenv("WFD_FUZZ_WRITE_SEEDS")) {
        writeSeeds<T>(dir, callers);
        std::exit(0);
    }
    return 0;
}

template <typename T, size_t N>
int testOneInput(const typename T::Caller (&callers)[N], const uint8_t* bytes, size_t size) {
    T& t = T::get();
    FuzzedDataProvider in(bytes, size);
    const int choice = in.ConsumeIntegralInRange<int>(0, 11);
    host::InstrumentorAccess::setEnabled(*t.stub, (choice / 3) % 2 == 1);
    host::setTraceTags(choice >= 6 ? ATRACE_TAG_HAL : 0);
    switch (choice % 3) {
        case 0: {  // raw wire bytes
            const uint32_t code = drawCode(in, N);
            const uint32_t flags = in.ConsumeIntegral<uint32_t>();
            const size_t fds = in.ConsumeIntegralInRange<size_t>(0, 3);
            const std::vector<uint8_t> rest = in.ConsumeRemainingBytes<uint8_t>();
            host::WireParcel wire;
            wire.bytes = host::WireBuffer::copyOf(rest.data(), rest.size());
            wire.fds.assign(fds, sharedFd());
            serve(t, code, std::move(wire), flags);
            break;
        }
        case 1: {  // a well-formed request through the stub's own binder
            callers[in.ConsumeIntegralInRange<size_t>(0, N - 1)](*t.loopback, in);
            break;
        }
        case 2: {  // a well-formed request with some of its bytes overwritten
            const size_t method = in.ConsumeIntegralInRange<size_t>(0, N - 1);
            const bool sameCode = in.ConsumeIntegralInRange<int>(0, 3) != 0;
            const uint32_t otherCode = drawCode(in, N);
            const int patches = in.ConsumeIntegralInRange<int>(1, 6);
            std::vector<std::pair<size_t, std::vector<uint8_t>>> edits;
            for (int i = 0; i < patches; ++i) {
                const size_t at = in.ConsumeIntegral<uint16_t>();
                edits.emplace_back(at, in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(1, 8)));
            }
            t.capture->captured = false;
            callers[method](*t.capturing, in);
            if (t.capture->captured) {
                host::WireParcel wire = std::move(t.capture->wire);
                const size_t length = wire.bytes.size();
                for (const auto& [at, patch] : edits) {
                    if (length == 0) break;
                    for (size_t k = 0; k < patch.size(); ++k) wire.bytes.data()[(at + k) % length] = patch[k];
                }
                serve(t, sameCode ? t.capture->lastCode : otherCode, std::move(wire), 0);
            }
            t.capture->release();
            break;
        }
    }
    checkDescriptorsDoNotPileUp();
    return 0;
}

}  // namespace stubfuzz

// The two entry points of a target: T is its Target, callers its method callers in code order.
#define WFD_STUB_FUZZER(T, callers)                                                                   \
    extern "C" int LLVMFuzzerInitialize(int*, char***) { return ::stubfuzz::initialize<T>(callers); } \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {                        \
        return ::stubfuzz::testOneInput<T>(callers, bytes, size);                                     \
    }
