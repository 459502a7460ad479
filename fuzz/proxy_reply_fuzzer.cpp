// The proxies of all eight interfaces fed replies from a hostile process: every marshalling
// function reads a reply that another process wrote. The input chooses the interface, the method
// and what the peer answers:
//   0: arbitrary wire bytes, with up to three descriptors and two binders, through the rebuild;
//   1: the well-formed reply for the method, with results drawn from the input;
//   2: such a reply with its values, counts, lengths, offsets and objects mutated (WireModel.h);
//   3: a failed transaction.
// The same byte turns the proxy's instrumentation (whose callback touches every address it is
// given) and the HAL trace tag on or off. The results a proxy hands to _hidl_cb are read whole,
// so that a bad pointer or length shows as an out-of-bounds access.
//
// WFD_FUZZ_WRITE_SEEDS=DIR writes, for every method, its well-formed reply as raw bytes and as a
// structured reply, and exits.

#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrack.h>

#include <cerrno>

#include "FuzzSupport.h"
#include "WireModel.h"

namespace {

using namespace ::stubfuzz;

enum Answer { kRaw, kWellFormed, kMutated, kFailed, kAnswers };

// The remote end of every proxy: answers each transaction as the current input says.
class HostilePeer : public RemoteBinder {
  public:
    status_t transact(uint32_t, const Parcel&, Parcel* reply, uint32_t, TransactCallback callback) override {
        FuzzedDataProvider& in = *input;
        host::WireParcel wire;
        OwnedWire written;
        switch (answer) {
            case kRaw:
                wire.bytes = host::WireBuffer::copyOf(raw.data(), raw.size());
                wire.fds.assign(rawFds, sharedFd());
                for (uint8_t s : rawBinders) wire.binders.push_back(chosenBinder(s));
                break;
            case kWellFormed:
            case kMutated: {
                if (!replyOf(in, &written)) return ::android::UNKNOWN_ERROR;
                wire = std::move(written.wire);
                if (answer == kMutated) {
                    wirefuzz::Block block;
                    if (block.decode(wire.bytes.data(), wire.bytes.size())) {
                        InputPick pick{in};
                        if (pick(4) != 0) block.repair();
                        const std::vector<uint8_t> bytes = wirefuzz::mutate(pick, block);
                        wire.bytes = host::WireBuffer::copyOf(bytes.data(), bytes.size());
                    }
                }
                break;
            }
            default: {
                static const status_t kFailures[] = {::android::DEAD_OBJECT, ::android::FAILED_TRANSACTION,
                                                     ::android::UNKNOWN_ERROR, ::android::BAD_VALUE, -ETIMEDOUT};
                return kFailures[in.ConsumeIntegralInRange<size_t>(0, std::size(kFailures) - 1)];
            }
        }
        Parcel local;
        Parcel& out = reply != nullptr ? *reply : local;
        const status_t err = out.rebuild(std::move(wire));
        if (err != OK) return err;
        if (callback) callback(out);
        return OK;
    }

    FuzzedDataProvider* input = nullptr;
    Answer answer = kRaw;
    bool (*replyOf)(FuzzedDataProvider&, OwnedWire*) = nullptr;
    std::vector<uint8_t> raw;
    size_t rawFds = 0;
    std::vector<uint8_t> rawBinders;
};

HostilePeer& peerBinder() {
    static HostilePeer* p = [] {
        auto* made = new HostilePeer;
        made->incStrong(nullptr);  // kept for the whole run
        return made;
    }();
    return *p;
}

uint64_t gTouched = 0;

template <typename I, typename Proxy>
sp<I> proxyOf() {
    static sp<Proxy>* p = [] {
        auto* made = new sp<Proxy>(new Proxy(&peerBinder()));
        host::InstrumentorAccess::set(**made, false,
                                      {[](::android::hardware::details::InstrumentationEvent, const char*, const char*,
                                          const char*, const char*, std::vector<void*>* addresses) {
                                          for (void* a : *addresses)
                                              gTouched += *static_cast<const volatile uint8_t*>(a);
                                      }});
        return made;
    }();
    return *p;
}

template <typename I, typename Proxy>
void callOne(FuzzedDataProvider& in) {
    const auto& methods = Methods<I>::all;
    const size_t m = in.ConsumeIntegralInRange<size_t>(0, std::size(methods) - 1);
    const int choice = in.ConsumeIntegralInRange<int>(0, 2 * kAnswers - 1);
    sp<I> proxy = proxyOf<I, Proxy>();
    host::InstrumentorAccess::setEnabled(*static_cast<Proxy*>(proxy.get()), choice >= kAnswers);
    host::setTraceTags(choice >= kAnswers ? ATRACE_TAG_HAL : 0);
    HostilePeer& peer = peerBinder();
    peer.input = &in;
    peer.answer = static_cast<Answer>(choice % kAnswers);
    peer.replyOf = methods[m].reply;
    if (peer.answer == kRaw) {
        const size_t length = in.ConsumeIntegralInRange<size_t>(0, 4096);
        peer.rawFds = in.ConsumeIntegralInRange<size_t>(0, 3);
        peer.rawBinders.resize(in.ConsumeIntegralInRange<size_t>(0, 2));
        for (uint8_t& s : peer.rawBinders) s = in.ConsumeIntegral<uint8_t>();
        peer.raw = in.ConsumeBytes<uint8_t>(length);
    }
    methods[m].call(*proxy, in);
}

using Call = void (*)(FuzzedDataProvider&);
#define WFD_CALL_ONE(I, Proxy, Stub, Impl) &callOne<I, Proxy>,
const Call kInterfaces[] = {WFD_FUZZ_INTERFACES(WFD_CALL_ONE)};
#undef WFD_CALL_ONE

template <typename I>
void writeSeeds(const std::string& dir, uint8_t interface) {
    const std::vector<uint8_t> pattern = seedPattern();
    const auto& methods = Methods<I>::all;
    for (uint8_t m = 0; m < std::size(methods); ++m) {
        const std::string name = std::to_string(interface) + "-" + std::to_string(m + 1);
        writeSeed(dir + "/wellformed-" + name, pattern, {interface, m, kWellFormed});
        FuzzedDataProvider in(pattern.data(), pattern.size());
        OwnedWire reply;
        if (!methods[m].reply(in, &reply) || !reply.wire.fds.empty() || !reply.wire.binders.empty()) continue;
        const uint8_t* bytes = reply.wire.bytes.data();
        const size_t length = reply.wire.bytes.size();
        std::vector<uint8_t> front(bytes, bytes + length);
        front.insert(front.end(), pattern.begin(), pattern.end());
        // the length (high byte first), no descriptors, no binders
        writeSeed(dir + "/raw-" + name, front,
                  {interface, m, kRaw, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), 0, 0});
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("WFD_FUZZ_WRITE_SEEDS")) {
        forEachInterface([dir](auto tag, uint8_t i) { writeSeeds<typename decltype(tag)::type>(dir, i); });
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider in(bytes, size);
    kInterfaces[in.ConsumeIntegralInRange<size_t>(0, std::size(kInterfaces) - 1)](in);
    checkDescriptorsDoNotPileUp();
    return 0;
}
