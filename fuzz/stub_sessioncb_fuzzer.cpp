// The session callback stub fed requests from another process: the service calling back. One
// input byte chooses how the request is made: raw wire bytes for any code (0 and codes past the
// table included); a well-formed request written by the real proxy with arguments drawn from the
// input, sent through the stub's own binder; or such a request with some of its wire bytes
// overwritten. Every request reaches onTransact on a stub around an implementation that reads all
// it is handed.
//
// WFD_FUZZ_WRITE_SEEDS=DIR writes well-formed inputs into DIR and exits: every method's request
// as raw wire bytes, and every method through the proxy.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <hwbinder/IBinder.h>
#include <hwbinder/Parcel.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>

#include "../tests/support/Factories.h"
#include "../tests/support/PlainImpls.h"

namespace {

using namespace ::wfdplain;
using ::android::OK;
using ::android::status_t;
using ::android::hardware::IBinder;
using ::android::hardware::Parcel;

// A remote binder that keeps the request a proxy sends, in its wire form, and answers nothing.
class Capture : public IBinder {
  public:
    status_t transact(uint32_t code, const Parcel& data, Parcel*, uint32_t, TransactCallback) override {
        lastCode = code;
        wire = host::WireParcel{};
        captured = data.flatten(&wire) == OK;
        return ::android::DEAD_OBJECT;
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
};

struct Env {
    Env() {
        wfdtest::registerAllStubFactories();
        impl = new PlainSessionCb;
        impl->readArgs = true;
        stub = new BnHwWifiDisplaySessionCb(impl);
        loopback = new BpHwWifiDisplaySessionCb(stub);
        capture = new Capture;
        capturing = new BpHwWifiDisplaySessionCb(capture);
    }
    sp<PlainSessionCb> impl;
    sp<BnHwWifiDisplaySessionCb> stub;
    sp<IWifiDisplaySessionCb> loopback;
    sp<Capture> capture;
    sp<IWifiDisplaySessionCb> capturing;
};

Env& env() {
    static Env* e = new Env;
    return *e;
}

// ---- Arguments drawn from the input ----------------------------------------------------------

template <typename T>
T draw(FuzzedDataProvider& in);

template <typename T>
struct Draw {
    static T from(FuzzedDataProvider& in) {
        if constexpr (std::is_same_v<T, bool>) {
            return in.ConsumeBool();
        } else if constexpr (std::is_floating_point_v<T>) {
            return in.ConsumeFloatingPoint<T>();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(in.ConsumeIntegral<std::underlying_type_t<T>>());
        } else {
            return in.ConsumeIntegral<T>();
        }
    }
};
template <>
struct Draw<hidl_string> {
    static hidl_string from(FuzzedDataProvider& in) { return hidl_string(in.ConsumeRandomLengthString(48)); }
};
template <typename E>
struct Draw<hidl_vec<E>> {
    static hidl_vec<E> from(FuzzedDataProvider& in) {
        hidl_vec<E> v;
        v.resize(in.ConsumeIntegralInRange<size_t>(0, 12));
        for (auto& e : v) e = Draw<E>::from(in);
        return v;
    }
};
template <>
struct Draw<uibc_event_t> {
    static uibc_event_t from(FuzzedDataProvider& in) {
        uibc_event_t e{};
        e.type = in.ConsumeIntegral<int32_t>();
        e.inputCategory = in.ConsumeIntegral<int32_t>();
        e.parms.touch.numPointers = in.ConsumeIntegral<int32_t>();
        e.parms.touch.pointerIds = Draw<hidl_vec<uint8_t>>::from(in);
        e.parms.touch.coordX = Draw<hidl_vec<double>>::from(in);
        e.parms.touch.coordY = Draw<hidl_vec<double>>::from(in);
        e.parms.keyCode1 = in.ConsumeIntegral<int32_t>();
        e.parms.zoomX = in.ConsumeFloatingPoint<double>();
        e.timestampUs = in.ConsumeIntegral<int64_t>();
        return e;
    }
};
template <typename T>
T draw(FuzzedDataProvider& in) {
    return Draw<T>::from(in);
}

// One call of a method with drawn arguments.
using Caller = void (*)(IWifiDisplaySessionCb&, FuzzedDataProvider&);

template <auto Fn, typename... A>
void callValueWith(IWifiDisplaySessionCb& target, FuzzedDataProvider& in) {
    // Braced initialisation draws the arguments left to right.
    std::tuple<A...> args{draw<A>(in)...};
    std::apply([&](const A&... a) { (void)(target.*Fn)(a...).isOk(); }, args);
}

using I = IWifiDisplaySessionCb;
const Caller kCallers[] = {
    &callValueWith<&I::notify, int64_t, hidl_string, hidl_vec<hidl_string>>,
    &callValueWith<&I::notifyMediaTrackCreated, uint64_t, uint64_t, WFDMediaTrackType>,
    &callValueWith<&I::notifyMediaTrackDeleted, uint64_t, uint64_t>,
    &callValueWith<&I::notifyUIBCGenericEvent, uibc_event_t, int64_t>,
    &callValueWith<&I::notifyUIBCHIDEvent, hidl_vec<uint8_t>, uint8_t, uint8_t>,
};
constexpr uint32_t kMethods = sizeof(kCallers) / sizeof(kCallers[0]);
static_assert(kMethods == 5, "one caller per method");

// Codes around the table and the base interface's.
uint32_t drawCode(FuzzedDataProvider& in) {
    if (in.ConsumeIntegralInRange<int>(0, 7) == 0) return in.ConsumeIntegralInRange<uint32_t>(0x0f000000, 0x0f000009);
    return in.ConsumeIntegralInRange<uint32_t>(0, kMethods + 2);
}

void serve(Env& e, uint32_t code, host::WireParcel&& wire, uint32_t flags) {
    Parcel data;
    if (data.rebuild(std::move(wire)) != OK) return;
    Parcel reply;
    (void)e.stub->onTransact(code, data, &reply, flags, [](Parcel&) {});
}

// An input whose integers, which FuzzedDataProvider takes from the end, are the tail values in
// the order they are taken, and whose bytes and strings, taken from the front, are front.
void writeSeed(const std::string& path, const std::vector<uint8_t>& front, const std::vector<uint8_t>& tail) {
    std::vector<uint8_t> bytes = front;
    bytes.insert(bytes.end(), tail.rbegin(), tail.rend());
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

void writeSeeds(const std::string& dir) {
    Env& e = env();
    // Strings end at a backslash followed by another character.
    const std::string text = "192.0.2.1\\x02:00:00:00:00:01\\xSESSION_STARTED\\xreason=user\\x\\xrtsp=M5\\x";
    std::vector<uint8_t> pattern(text.begin(), text.end());
    for (uint8_t i = 0; i < 64; ++i) pattern.push_back(static_cast<uint8_t>(i * 37 + 1));
    for (uint32_t m = 0; m < kMethods; ++m) {
        const uint8_t method = static_cast<uint8_t>(m);
        FuzzedDataProvider in(pattern.data(), pattern.size());
        e.capture->captured = false;
        kCallers[m](*e.capturing, in);
        if (e.capture->captured && e.capture->wire.binders.empty()) {
            const uint8_t* wire = e.capture->wire.bytes.data();
            // mode 0, a code of the table, the code, flags 0
            writeSeed(dir + "/raw-" + std::to_string(m + 1),
                      std::vector<uint8_t>(wire, wire + e.capture->wire.bytes.size()),
                      {0, 1, static_cast<uint8_t>(m + 1), 0, 0, 0, 0});
        }
        writeSeed(dir + "/proxy-" + std::to_string(m + 1), pattern, {1, method});
        // mode 2, the method's own code, one patch of one byte at offset 8
        writeSeed(dir + "/patched-" + std::to_string(m + 1), pattern, {2, method, 1, 1, 0, 0, 0, 8, 0});
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("WFD_FUZZ_WRITE_SEEDS")) {
        writeSeeds(dir);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    Env& e = env();
    FuzzedDataProvider in(bytes, size);
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
        case 0: {  // raw wire bytes
            const uint32_t code = drawCode(in);
            const uint32_t flags = in.ConsumeIntegral<uint32_t>();
            const std::vector<uint8_t> rest = in.ConsumeRemainingBytes<uint8_t>();
            host::WireParcel wire;
            wire.bytes = host::WireBuffer::copyOf(rest.data(), rest.size());
            serve(e, code, std::move(wire), flags);
            break;
        }
        case 1: {  // a well-formed request through the stub's own binder
            kCallers[in.ConsumeIntegralInRange<uint32_t>(0, kMethods - 1)](*e.loopback, in);
            break;
        }
        case 2: {  // a well-formed request with some of its bytes overwritten
            const uint32_t method = in.ConsumeIntegralInRange<uint32_t>(0, kMethods - 1);
            const bool sameCode = in.ConsumeIntegralInRange<int>(0, 3) != 0;
            const uint32_t otherCode = drawCode(in);
            const int patches = in.ConsumeIntegralInRange<int>(1, 6);
            std::vector<std::pair<size_t, std::vector<uint8_t>>> edits;
            for (int i = 0; i < patches; ++i) {
                const size_t at = in.ConsumeIntegral<uint16_t>();
                edits.emplace_back(at, in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(1, 8)));
            }
            e.capture->captured = false;
            kCallers[method](*e.capturing, in);
            if (!e.capture->captured) break;
            host::WireParcel wire = std::move(e.capture->wire);
            const size_t length = wire.bytes.size();
            for (const auto& [at, patch] : edits) {
                if (length == 0) break;
                for (size_t k = 0; k < patch.size(); ++k) wire.bytes.data()[(at + k) % length] = patch[k];
            }
            serve(e, sameCode ? e.capture->lastCode : otherCode, std::move(wire), 0);
            break;
        }
    }
    return 0;
}
