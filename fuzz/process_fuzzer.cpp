// Requests across two simulated processes: a client process calls the stubs of all eight
// interfaces that a server process serves, through the real transport, so that delivery, the
// rebuild in the receiver, serving on its pool and the hand-off of the reply are fuzzed with the
// stubs. The input chooses the interface, the method and how the request is made:
//   0: a call through the real proxy, with arguments drawn from the input (its reply read back
//      by the proxy);
//   1: the method's request with its values, counts, lengths, offsets and objects mutated
//      (WireModel.h), written again into a parcel as a sender writes one, two-way;
//   2: the same, one-way;
//   3: the same, two-way, for another code.
// Both processes live for the whole run. Every one-way request that the transport accepts is
// waited for until the server has served it, so that nothing is left running between inputs;
// one that is never served ends the run. Descriptors left open and threads are caught as they
// pile up.
//
// WFD_FUZZ_WRITE_SEEDS=DIR writes every method's call in each way and exits.

#include <dirent.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrack.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "FuzzSupport.h"
#include "WireModel.h"

namespace {

using namespace ::stubfuzz;

enum Way { kProxy, kTwoWay, kOneWay, kOtherCode, kWays };

std::atomic<uint64_t> gOneWayServed{0};
uint64_t gOneWaySent = 0;

// A stub that counts the one-way requests it has served.
template <typename Stub>
class CountingStub : public Stub {
  public:
    using Stub::Stub;
    status_t onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                        IBinder::TransactCallback callback) override {
        const status_t result = Stub::onTransact(code, data, reply, flags, std::move(callback));
        if (flags & IBinder::FLAG_ONEWAY) gOneWayServed.fetch_add(1);
        return result;
    }
};

host::Process& client() {
    static std::shared_ptr<host::Process>* p = new std::shared_ptr<host::Process>(host::Process::create("client"));
    return **p;
}
host::Process& server() {
    static std::shared_ptr<host::Process>* p = [] {
        auto* made = new std::shared_ptr<host::Process>(host::Process::create("server"));
        (*made)->state()->startThreadPool();
        return made;
    }();
    return **p;
}

// One interface as the client sees it: a proxy for the server's stub, and a capturing proxy.
template <typename I, typename Proxy, typename Stub, typename Impl>
struct Served {
    using Iface = I;
    sp<Impl> impl;
    sp<IBinder> remote;  // the client's binder for the stub
    sp<I> proxy;
    sp<Capture> capture;
    sp<I> capturing;

    Served() {
        sp<IBinder> stub = server().run([this] {
            impl = new Impl;
            impl->readArgs = true;
            return sp<IBinder>(new CountingStub<Stub>(impl));
        });
        client().run([&] {
            remote = host::Process::current().translate(stub);
            proxy = new Proxy(remote);
            capture = new Capture;
            capturing = new Proxy(capture);
        });
    }
    static Served& get() {
        static Served* s = new Served;
        return *s;
    }
};

// A received block written again as a sender writes one: the data between the objects as
// words, each object by its own write. Native handles get descriptors of their own, closed when
// this goes.
struct Rewrite {
    Rewrite() = default;
    Rewrite(const Rewrite&) = delete;
    Rewrite& operator=(const Rewrite&) = delete;
    ~Rewrite() {
        for (native_handle_t* h : handles) {
            for (int i = 0; i < h->numFds; ++i) close(h->data[i]);
            native_handle_delete(h);
        }
    }

    void words(const wirefuzz::Block& b, size_t from, size_t to, Parcel* p) {
        for (size_t at = from; at + 4 <= to; at += 4) p->writeUint32(wirefuzz::load<uint32_t>(b.data.data() + at));
    }

    native_handle_t* handleFrom(const std::vector<uint8_t>& payload) {
        if (payload.size() < 12) return nullptr;
        const int32_t fds = wirefuzz::load<int32_t>(payload.data() + 4);
        const int32_t ints = wirefuzz::load<int32_t>(payload.data() + 8);
        if (fds < 0 || ints < 0 || fds > 4 || ints > 64) return nullptr;
        native_handle_t* h = native_handle_create(fds, ints);
        if (h == nullptr) return nullptr;
        for (int i = 0; i < fds; ++i) h->data[i] = fcntl(sharedFd(), F_DUPFD_CLOEXEC, 0);
        for (int i = 0; i < ints; ++i) {
            const size_t at = 12 + 4 * static_cast<size_t>(fds + i);
            h->data[fds + i] = at + 4 <= payload.size() ? wirefuzz::load<int32_t>(payload.data() + at) : 0;
        }
        handles.push_back(h);
        return h;
    }

    // Writes what the writer takes, and stops at the first write it refuses.
    void write(const wirefuzz::Block& b, const std::vector<sp<IBinder>>& binders, Parcel* p) {
        size_t cursor = 0;
        for (const wirefuzz::Object& o : b.objects) {
            const wirefuzz::WireObject& e = o.entry;
            if (e.dataOffset < cursor || e.dataOffset > b.data.size() || e.dataOffset % 4 != 0) return;
            words(b, cursor, e.dataOffset, p);
            cursor = e.dataOffset + 8;
            const bool null = (e.flags & wirefuzz::kFlagNull) != 0;
            const bool child = (e.flags & wirefuzz::kFlagHasParent) != 0;
            size_t handle;
            status_t err = OK;
            if (e.kind == wirefuzz::kKindBuffer) {
                const void* bytes = null ? nullptr : o.payload.data();
                const size_t length = null ? 0 : o.payload.size();
                err = child ? p->writeEmbeddedBuffer(bytes, length, &handle, e.parent, e.parentOffset)
                            : p->writeBuffer(bytes, length, &handle);
            } else if (e.kind == wirefuzz::kKindNativeHandle) {
                const native_handle_t* h = null ? nullptr : handleFrom(o.payload);
                err = child ? p->writeEmbeddedNativeHandle(h, e.parent, e.parentOffset) : p->writeNativeHandleNoDup(h);
            } else {
                err = p->writeStrongBinder(null || e.index >= binders.size() ? nullptr : binders[e.index]);
            }
            if (err != OK) return;
        }
        words(b, cursor, b.data.size(), p);
    }

    std::vector<native_handle_t*> handles;
};

template <typename S>
void sendOne(FuzzedDataProvider& in) {
    S& s = S::get();
    using I = typename S::Iface;
    const auto& methods = Methods<I>::all;
    const uint32_t count = static_cast<uint32_t>(std::size(methods));
    const size_t m = in.ConsumeIntegralInRange<size_t>(0, count - 1);
    const Way way = static_cast<Way>(in.ConsumeIntegralInRange<int>(0, kWays - 1));
    host::ScopedProcess as(client());
    if (way == kProxy) {
        methods[m].call(*s.proxy, in);
        return;
    }
    const uint32_t code = way == kOtherCode ? drawCode(in, count) : static_cast<uint32_t>(m + 1);
    const size_t mutations = in.ConsumeIntegralInRange<size_t>(0, 2);
    s.capture->captured = false;
    methods[m].call(*s.capturing, in);
    if (!s.capture->captured) return;
    wirefuzz::Block block;
    if (!block.decode(s.capture->wire.bytes.data(), s.capture->wire.bytes.size())) std::abort();
    const std::vector<sp<IBinder>> binders = s.capture->wire.binders;
    s.capture->release();
    block.keep = (std::strlen(I::descriptor) + 4) & ~size_t{3};
    InputPick pick{in};
    for (size_t k = 0; k < mutations; ++k) wirefuzz::mutateOnce(pick, block);
    Rewrite rewrite;
    Parcel data;
    rewrite.write(block, binders, &data);
    Parcel reply;
    const uint32_t flags = way == kOneWay ? IBinder::FLAG_ONEWAY : 0;
    const status_t err = s.remote->transact(code, data, &reply, flags, [](Parcel& r) {
        ::android::hardware::Status status;
        (void)::android::hardware::readFromParcel(&status, r);
    });
    if (way == kOneWay && err == OK) ++gOneWaySent;
}

using Send = void (*)(FuzzedDataProvider&);
#define WFD_SEND_ONE(I, Proxy, Stub, Impl) &sendOne<Served<I, Proxy, Stub, Impl>>,
const Send kInterfaces[] = {WFD_FUZZ_INTERFACES(WFD_SEND_ONE)};
#undef WFD_SEND_ONE

// Every method's call in each way, without mutations.
template <typename I>
void writeSeeds(const std::string& dir, uint8_t interface) {
    const std::vector<uint8_t> pattern = seedPattern();
    for (uint8_t m = 0; m < std::size(Methods<I>::all); ++m) {
        for (uint8_t way = 0; way < kOtherCode; ++way) {
            const std::string name =
                std::to_string(interface) + "-" + std::to_string(m + 1) + "-" + std::to_string(way);
            writeSeed(
                dir + "/" + name, pattern,
                way == kProxy ? std::vector<uint8_t>{interface, m, way} : std::vector<uint8_t>{interface, m, way, 0});
        }
    }
}

// Threads of the OS process: the pools of the simulated processes, which must not grow with the
// inputs.
void checkThreadsBounded() {
    static uint64_t inputs = 0;
    if (++inputs % 1024 != 0) return;
    size_t threads = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(d)) threads += e->d_name[0] != '.' ? 1 : 0;
        closedir(d);
    }
    if (threads > 64) {
        std::fprintf(stderr, "threads pile up: %zu\n", threads);
        std::abort();
    }
}

// Every one-way request accepted has been served; one that is not within a long while hangs.
void waitForOneWay() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (gOneWayServed.load() < gOneWaySent) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "one-way requests not served: %llu of %llu\n",
                         static_cast<unsigned long long>(gOneWayServed.load()),
                         static_cast<unsigned long long>(gOneWaySent));
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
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
    waitForOneWay();
    checkDescriptorsDoNotPileUp();
    checkThreadsBounded();
    return 0;
}
