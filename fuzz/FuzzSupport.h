#pragma once

// What the fuzz targets share: a binder that captures the requests a proxy sends, descriptors
// for native handles, callback objects (this process's and a peer process's), arguments and
// results drawn from the input, and one entry per method of each interface: the call of the
// method with drawn arguments, and a well-formed reply to it with drawn results.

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
#include "types/WireForm.h"

namespace stubfuzz {

using namespace ::wfdplain;
using ::android::OK;
using ::android::status_t;
using ::android::hardware::IBinder;
using ::android::hardware::Parcel;

// ---- Binders of a pretended peer -------------------------------------------------------------

// A binder that stands for an object of another process; what it answers is up to a subclass.
class RemoteBinder : public IBinder {
  public:
    status_t linkToDeath(const sp<DeathRecipient>&, void*, uint32_t) override { return ::android::INVALID_OPERATION; }
    status_t unlinkToDeath(const ::android::wp<DeathRecipient>&, void*, uint32_t,
                           ::android::wp<DeathRecipient>*) override {
        return ::android::INVALID_OPERATION;
    }
    void attachObject(const void*, void*, void*, object_cleanup_func) override {}
    void* findObject(const void*) const override { return nullptr; }
    void detachObject(const void*) override {}
};

// A remote binder that keeps the request a proxy sends, in its wire form, and answers nothing.
// The descriptors of the request are its own duplicates, so that they outlive the arguments
// they came from; release() closes them.
class Capture : public RemoteBinder {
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
struct IsResultCallback<std::function<void(R...)>> : std::true_type {
    using Results = std::tuple<std::decay_t<R>...>;
};

template <typename R>
struct ValueResults {
    using Results = std::tuple<R>;
};
template <>
struct ValueResults<void> {
    using Results = std::tuple<>;
};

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
    using Last = std::tuple_element_t<sizeof...(P), std::tuple<void, std::decay_t<P>...>>;
    // What the reply carries after its status.
    using Results = typename std::conditional_t<kCallback, IsResultCallback<Last>, ValueResults<R>>::Results;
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

// ---- Binders a peer may send -----------------------------------------------------------------

// Null, the binder of each callback object of this process, and of each of the peer's, in that
// order; a selector past the end chooses null.
inline const std::vector<sp<IBinder>>& binderChoices() {
    static const std::vector<sp<IBinder>>* all = [] {
        auto* made = new std::vector<sp<IBinder>>{nullptr};
        auto add = [made](auto& objects) {
            made->push_back(::android::hardware::getOrCreateCachedBinder(objects.local.get()));
            made->push_back(::android::hardware::getOrCreateCachedBinder(objects.remote.get()));
        };
        add(CallbackObjects<IWifiDisplaySessionCb>::get());
        add(CallbackObjects<IWifiDisplaySessionVideoTrackCb>::get());
        add(CallbackObjects<IWifiDisplaySessionAudioTrackCb>::get());
        add(CallbackObjects<IWifiDisplaySessionImageTrackCb>::get());
        return made;
    }();
    return *all;
}
inline sp<IBinder> chosenBinder(uint8_t selector) {
    const auto& all = binderChoices();
    return selector < all.size() ? all[selector] : nullptr;
}
inline uint8_t selectorOf(const sp<IBinder>& binder) {
    const auto& all = binderChoices();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == binder) return static_cast<uint8_t>(i);
    }
    return 0;
}

// Codes around the table and the base interface's.
inline uint32_t drawCode(FuzzedDataProvider& in, uint32_t methods) {
    if (in.ConsumeIntegralInRange<int>(0, 7) == 0) return in.ConsumeIntegralInRange<uint32_t>(0x0f000000, 0x0f000009);
    return in.ConsumeIntegralInRange<uint32_t>(0, methods + 2);
}

// Choices in [0, n) taken from the input, for the mutations of WireModel.h.
struct InputPick {
    FuzzedDataProvider& in;
    uint64_t operator()(uint64_t n) { return n <= 1 ? 0 : in.ConsumeIntegralInRange<uint64_t>(0, n - 1); }
};

// ---- Seeds ---------------------------------------------------------------------------------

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

// Text and numbers that draw arguments or results of every kind: strings end at a backslash
// followed by another character.
inline std::vector<uint8_t> seedPattern() {
    const std::string text = "192.0.2.1\\x02:00:00:00:00:01\\xSESSION_STARTED\\xreason=user\\x\\xrtsp=M5\\x";
    std::vector<uint8_t> pattern(text.begin(), text.end());
    for (uint8_t i = 0; i < 64; ++i) pattern.push_back(static_cast<uint8_t>(i * 37 + 1));
    return pattern;
}

// ---- Replies ---------------------------------------------------------------------------------

// A wire form that owns duplicates of its descriptors, so that it outlives what it was written
// from.
struct OwnedWire {
    OwnedWire() = default;
    OwnedWire(const OwnedWire&) = delete;
    OwnedWire& operator=(const OwnedWire&) = delete;
    ~OwnedWire() {
        for (int fd : held) close(fd);
    }
    // Takes a written parcel's wire form; false when it cannot be flattened.
    bool take(const Parcel& parcel) {
        if (parcel.flatten(&wire) != OK) return false;
        for (int& fd : wire.fds) {
            fd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (fd < 0) return false;
            held.push_back(fd);
        }
        return true;
    }

    host::WireParcel wire;
    std::vector<int> held;
};

template <typename T>
struct TypeTag {
    using type = T;
};
template <typename... T>
std::tuple<TypeTag<T>...> typeTags(std::tuple<T...>*) {
    return {};
}

// The reply that a well-behaved peer sends for the method: the OK status and results drawn from
// the input.
template <auto Fn>
bool wellFormedReply(FuzzedDataProvider& in, OwnedWire* out) {
    using Results = typename Method<decltype(Fn)>::Results;
    return std::apply(
        [&](auto... types) {
            // Braced initialisation draws the results left to right.
            std::tuple<typename decltype(types)::type...> results{draw<typename decltype(types)::type>(in)...};
            return std::apply(
                [&](const auto&... r) {
                    namespace D = ::vendor::zol::hardware::wifidisplaysession::V1_0::details;
                    Parcel reply;
                    if (::android::hardware::writeToParcel(::android::hardware::Status::ok(), &reply) != OK)
                        return false;
                    status_t err = OK;
                    ((err = err == OK ? D::FormOf<decltype(r)>::write(reply, r) : err), ...);
                    return err == OK && out->take(reply);
                },
                results);
        },
        typeTags(static_cast<Results*>(nullptr)));
}

// ---- One entry per method --------------------------------------------------------------------

template <typename I>
struct MethodEntry {
    void (*call)(I&, FuzzedDataProvider&);
    bool (*reply)(FuzzedDataProvider&, OwnedWire*);
};
template <auto Fn>
constexpr MethodEntry<typename Method<decltype(Fn)>::Class> entry() {
    return {&call<Fn>, &wellFormedReply<Fn>};
}

// Every interface's methods, in code order.
template <typename I>
struct Methods;

template <>
struct Methods<IWifiDisplaySession> {
    using I = IWifiDisplaySession;
    static constexpr MethodEntry<I> all[] = {
        entry<&I::createSession>(),
        entry<&I::start>(),
        entry<&I::stop>(),
        entry<&I::play>(),
        entry<&I::pause>(),
        entry<&I::standby>(),
        entry<&I::teardown>(),
        entry<&I::setRtpTransportType>(),
        entry<&I::queryTCPSupport>(),
        entry<&I::setDecoderLatencyValue>(),
        entry<&I::tcpPlaybackControlCmd>(),
        entry<&I::negotiateRtpTransportType>(),
        entry<&I::executeRuntimeCmd>(),
        entry<&I::getConfigItems>(),
        entry<&I::enableUIBCSession>(),
        entry<&I::disableUIBCSession>(),
        entry<&I::setUIBCSession>(),
        entry<&I::startUIBCDataPath>(),
        entry<&I::stopUIBCDataPath>(),
        entry<&I::setAVMode>(),
        entry<&I::sendAvFormatChange>(),
        entry<&I::setBitrateValue>(),
        entry<&I::setSessionResolution>(),
        entry<&I::getSessionResolution>(),
        entry<&I::getCommonResolutionBitmap>(),
        entry<&I::getNegotiatedResolutionBitmap>(),
        entry<&I::sendIDRRequest>(),
        entry<&I::destroysession>(),
    };
    static_assert(std::size(all) == 28, "one entry per method, in code order");
};
template <>
struct Methods<IWifiDisplaySessionCb> {
    using I = IWifiDisplaySessionCb;
    static constexpr MethodEntry<I> all[] = {
        entry<&I::notify>(),
        entry<&I::notifyMediaTrackCreated>(),
        entry<&I::notifyMediaTrackDeleted>(),
        entry<&I::notifyUIBCGenericEvent>(),
        entry<&I::notifyUIBCHIDEvent>(),
    };
    static_assert(std::size(all) == 5, "one entry per method, in code order");
};
template <>
struct Methods<IWifiDisplaySessionVideoTrack> {
    using I = IWifiDisplaySessionVideoTrack;
    static constexpr MethodEntry<I> all[] = {
        entry<&I::createMediaTrack>(),
        entry<&I::encode>(),
        entry<&I::getTrackInfo>(),
        entry<&I::destroyMediaTrack>(),
    };
    static_assert(std::size(all) == 4, "one entry per method, in code order");
};
template <>
struct Methods<IWifiDisplaySessionVideoTrackCb> {
    using I = IWifiDisplaySessionVideoTrackCb;
    static constexpr MethodEntry<I> all[] = {
        entry<&I::setFreeBuffer>(),  entry<&I::trackInfoUpdated>(), entry<&I::trackPause>(),
        entry<&I::trackResume>(),    entry<&I::trackStart>(),       entry<&I::trackStop>(),
        entry<&I::resetFrameSkip>(),
    };
    static_assert(std::size(all) == 7, "one entry per method, in code order");
};
template <>
struct Methods<IWifiDisplaySessionAudioTrack> {
    using I = IWifiDisplaySessionAudioTrack;
    static constexpr MethodEntry<I> all[] = {
        entry<&I::createMediaTrack>(),     entry<&I::getTrackInfo>(),      entry<&I::setProxyInvalid>(),
        entry<&I::setProxyAvailability>(), entry<&I::destroyMediaTrack>(),
    };
    static_assert(std::size(all) == 5, "one entry per method, in code order");
};
template <>
struct Methods<IWifiDisplaySessionAudioTrackCb> {
    using I = IWifiDisplaySessionAudioTrackCb;
    static constexpr MethodEntry<I> all[] = {
        entry<&I::trackInfoUpdated>(),
        entry<&I::pause>(),
        entry<&I::resume>(),
        entry<&I::start>(),
        entry<&I::stop>(),
        entry<&I::audioProxyClosed>(),
        entry<&I::isProxyAvailable>(),
    };
    static_assert(std::size(all) == 7, "one entry per method, in code order");
};
template <>
struct Methods<IWifiDisplaySessionImageTrack> {
    using I = IWifiDisplaySessionImageTrack;
    static constexpr MethodEntry<I> all[] = {
        entry<&I::createMediaTrack>(),  entry<&I::encode>(), entry<&I::getTrackInfo>(), entry<&I::clearOverlays>(),
        entry<&I::destroyMediaTrack>(),
    };
    static_assert(std::size(all) == 5, "one entry per method, in code order");
};
template <>
struct Methods<IWifiDisplaySessionImageTrackCb> {
    using I = IWifiDisplaySessionImageTrackCb;
    static constexpr MethodEntry<I> all[] = {
        entry<&I::setFreeBuffer>(), entry<&I::trackInfoUpdated>(), entry<&I::trackPause>(),
        entry<&I::trackResume>(),   entry<&I::trackStart>(),       entry<&I::trackStop>(),
    };
    static_assert(std::size(all) == 6, "one entry per method, in code order");
};

}  // namespace stubfuzz

// The eight interfaces, in the order every target numbers them: X(interface, proxy, stub,
// implementation) for each.
#define WFD_FUZZ_INTERFACES(X)                                                                                 \
    X(IWifiDisplaySession, BpHwWifiDisplaySession, BnHwWifiDisplaySession, PlainSession)                       \
    X(IWifiDisplaySessionCb, BpHwWifiDisplaySessionCb, BnHwWifiDisplaySessionCb, PlainSessionCb)               \
    X(IWifiDisplaySessionVideoTrack, BpHwWifiDisplaySessionVideoTrack, BnHwWifiDisplaySessionVideoTrack,       \
      PlainVideoTrack)                                                                                         \
    X(IWifiDisplaySessionVideoTrackCb, BpHwWifiDisplaySessionVideoTrackCb, BnHwWifiDisplaySessionVideoTrackCb, \
      PlainVideoTrackCb)                                                                                       \
    X(IWifiDisplaySessionAudioTrack, BpHwWifiDisplaySessionAudioTrack, BnHwWifiDisplaySessionAudioTrack,       \
      PlainAudioTrack)                                                                                         \
    X(IWifiDisplaySessionAudioTrackCb, BpHwWifiDisplaySessionAudioTrackCb, BnHwWifiDisplaySessionAudioTrackCb, \
      PlainAudioTrackCb)                                                                                       \
    X(IWifiDisplaySessionImageTrack, BpHwWifiDisplaySessionImageTrack, BnHwWifiDisplaySessionImageTrack,       \
      PlainImageTrack)                                                                                         \
    X(IWifiDisplaySessionImageTrackCb, BpHwWifiDisplaySessionImageTrackCb, BnHwWifiDisplaySessionImageTrackCb, \
      PlainImageTrackCb)

namespace stubfuzz {

// Calls f(TypeTag<interface>, its number) for each of the eight.
template <typename F>
void forEachInterface(F&& f) {
    uint8_t number = 0;
#define WFD_VISIT(I, Proxy, Stub, Impl) f(TypeTag<I>{}, number++);
    WFD_FUZZ_INTERFACES(WFD_VISIT)
#undef WFD_VISIT
}

}  // namespace stubfuzz
