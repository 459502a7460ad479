// The transport's hand-off between simulated processes, each figure beside its reference in the
// same run, printed as a ratio (counters; read the medians of the repetitions):
//   Scaling           16 client threads calling `start` on one service whose pool may grow to
//                     16, calls/s against 1 client thread; beside it 16 raw ping-pong pairs
//                     against 1 pair. x_vs_raw = our scaling / the raw pairs' scaling.
//   PoolSize          one client's empty round trip with a 16-thread pool against a 1-thread
//                     pool.
//   StartVsPingPong   one client's `start` against a raw two-thread condition-variable
//                     ping-pong, at pool sizes 1, 4 and 16.
//
// Core placement: a round trip between two given cores can cost twice what it costs between two
// others, and the scheduler's choices move from run to run. So the latency figures pin the
// client thread to one core (the first this program may use) and keep every server-side thread,
// ours and the reference's alike, off that core, free on all the others; ours and the reference
// run in alternating blocks under that same placement and the ratio is of the blocks' medians.
// The scaling figure lets every thread, ours and the raw pairs', run on all cores. Pools are
// grown to their full size before measuring, so that a bigger pool really has idle threads.

#include <benchmark/benchmark.h>
#include <hidl/HidlTransportSupport.h>
#include <host/Process.h>
#include <hwbinder/Binder.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/Factories.h"
#include "../tests/support/PlainImpls.h"
#include "RawPingPong.h"

namespace {

using namespace ::wfdplain;
using ::android::OK;
using ::android::status_t;
using ::android::hardware::BHwBinder;
using ::android::hardware::IBinder;
using ::android::hardware::Parcel;
using Clock = std::chrono::steady_clock;

// ---- Placement --------------------------------------------------------------------------------

std::vector<int> allowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &set)) cpus.push_back(c);
    }
    return cpus;
}

void pinSelf(const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cpus) CPU_SET(c, &set);
    pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
}

struct Placement {
    std::vector<int> all = allowedCpus();
    std::vector<int> client{all.empty() ? 0 : all.front()};
    std::vector<int> servers = all.size() > 1 ? std::vector<int>(all.begin() + 1, all.end()) : all;
};

const Placement& placement() {
    static const Placement* p = new Placement;
    return *p;
}

// Runs fn on a new thread confined to cpus: threads it starts inherit the confinement.
template <typename F>
void onCpus(const std::vector<int>& cpus, F fn) {
    std::thread([&] {
        pinSelf(cpus);
        fn();
    }).join();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---- Ours -------------------------------------------------------------------------------------

class Echo : public BHwBinder {
  protected:
    status_t onTransact(uint32_t, const Parcel&, Parcel* reply, uint32_t, TransactCallback callback) override {
        if (callback) callback(*reply);
        return OK;
    }
};

// Holds every call until n are inside at once: n calls at once make the pool grow to n threads.
class Gate : public BHwBinder {
  public:
    explicit Gate(int n) : mN(n) {}

  protected:
    status_t onTransact(uint32_t, const Parcel&, Parcel*, uint32_t, TransactCallback) override {
        std::unique_lock<std::mutex> lk(mM);
        if (++mInside >= mN) mCv.notify_all();
        mCv.wait_for(lk, std::chrono::seconds(10), [&] { return mInside >= mN; });
        return OK;
    }

  private:
    const int mN;
    std::mutex mM;
    std::condition_variable mCv;
    int mInside = 0;
};

// `start` answered at once, with no shared counter of its own between callers.
class StartOnly : public PlainSession {
  public:
    Return<int32_t> start(int64_t) override { return 0; }
};

host::Process& clientProcess() {
    static host::Process* client = [] {
        static std::shared_ptr<host::Process> p = host::Process::create("bench-client");
        return p.get();
    }();
    return *client;
}

// A service process with a session and an empty binder, its pool grown to poolSize threads
// that run on cpus; the client's proxies for both.
struct Service {
    Service(const std::string& name, size_t poolSize, const std::vector<int>& cpus) {
        wfdtest::registerAllStubFactories();
        process = host::Process::create("bench-" + name);
        sp<BHwBinder> gate;
        sp<BHwBinder> echoLocal;
        onCpus(cpus, [&] {
            process->run([&] {
                ::android::hardware::configureRpcThreadpool(poolSize, false);
                ::android::hardware::ProcessState::self()->startThreadPool();
                impl = new StartOnly;
                registered = impl->registerAsService(name);
                echoLocal = new Echo;
                gate = new Gate(static_cast<int>(poolSize));
            });
            sp<IBinder> gateRemote = clientProcess().translate(gate);
            std::vector<std::thread> callers;
            for (size_t i = 0; i < poolSize; ++i) {
                callers.emplace_back([&] {
                    host::ScopedProcess as(clientProcess());
                    Parcel data;
                    Parcel reply;
                    gateRemote->transact(1, data, &reply);
                });
            }
            for (auto& t : callers) t.join();
        });
        clientProcess().run([&] {
            session = IWifiDisplaySession::getService(name);
            echo = clientProcess().translate(echoLocal);
        });
    }
    bool ok() const { return registered == OK && session != nullptr && session->isRemote() && echo != nullptr; }

    std::shared_ptr<host::Process> process;
    sp<StartOnly> impl;
    status_t registered = ::android::UNKNOWN_ERROR;
    sp<IWifiDisplaySession> session;
    sp<IBinder> echo;
};

// Pools for the latency figures (servers off the client's core), and one for the scaling figure
// (on every core).
Service& pinnedService(size_t poolSize) {
    static Service* one = new Service("pool1", 1, placement().servers);
    static Service* four = new Service("pool4", 4, placement().servers);
    static Service* sixteen = new Service("pool16", 16, placement().servers);
    return poolSize == 1 ? *one : poolSize == 4 ? *four : *sixteen;
}

Service& scalingService() {
    static Service* s = new Service("scale16", 16, placement().all);
    return *s;
}

bool startOnce(Service& s) {
    Return<int32_t> r = s.session->start(42);
    return r.isOk();
}

bool emptyOnce(Service& s) {
    Parcel data;
    Parcel reply;
    return s.echo->transact(1, data, &reply, 0, nullptr) == OK;
}

// Nanoseconds per call of `calls` calls of fn.
template <typename F>
double nsPerCall(int calls, F fn) {
    const auto begin = Clock::now();
    for (int i = 0; i < calls; ++i) fn();
    return std::chrono::duration<double, std::nano>(Clock::now() - begin).count() / calls;
}

// Calls per second of `threads` threads, each making its own calls (prepare(i) gives thread i's
// call) for the duration, as the process given (none: the default one).
template <typename Prepare>
double callsPerSecond(int threads, std::chrono::milliseconds duration, host::Process* as, Prepare prepare) {
    std::atomic<bool> go{false};
    std::atomic<bool> stop{false};
    std::atomic<int> ready{0};
    std::vector<uint64_t> counts(static_cast<size_t>(threads), 0);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, i] {
            std::unique_ptr<host::ScopedProcess> scope;
            if (as != nullptr) scope = std::make_unique<host::ScopedProcess>(*as);
            auto call = prepare(i);
            ready.fetch_add(1);
            while (!go.load()) std::this_thread::yield();
            uint64_t n = 0;
            while (!stop.load(std::memory_order_relaxed)) {
                call();
                ++n;
            }
            counts[static_cast<size_t>(i)] = n;
        });
    }
    while (ready.load() < threads) std::this_thread::yield();
    const auto begin = Clock::now();
    go.store(true);
    std::this_thread::sleep_for(duration);
    stop.store(true);
    for (auto& w : workers) w.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    uint64_t total = 0;
    for (uint64_t n : counts) total += n;
    return static_cast<double>(total) / seconds;
}

// ---- Figures ----------------------------------------------------------------------------------

void BM_Scaling(benchmark::State& state) {
    Service& s = scalingService();
    if (!s.ok()) return state.SkipWithError("no remote session service");
    constexpr std::chrono::milliseconds kPhase{300};
    auto ours = [&](int) { return [&s] { startOnce(s); }; };
    auto raw = [](int) {
        auto pair = std::make_shared<benchref::RawPair>();
        return [pair] { pair->roundTrip(); };
    };
    double ours1 = 0, ours16 = 0, raw1 = 0, raw16 = 0;
    for (auto _ : state) {
        ours1 = callsPerSecond(1, kPhase, &clientProcess(), ours);
        ours16 = callsPerSecond(16, kPhase, &clientProcess(), ours);
        raw1 = callsPerSecond(1, kPhase, nullptr, raw);
        raw16 = callsPerSecond(16, kPhase, nullptr, raw);
    }
    state.counters["ours_1/s"] = ours1;
    state.counters["ours_16/s"] = ours16;
    state.counters["raw_1/s"] = raw1;
    state.counters["raw_16/s"] = raw16;
    state.counters["ours_x"] = ours16 / ours1;
    state.counters["raw_x"] = raw16 / raw1;
    state.counters["x_vs_raw"] = (ours16 / ours1) / (raw16 / raw1);
}
BENCHMARK(BM_Scaling)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

constexpr int kBlock = 2000;
constexpr int kBlocks = 11;

void BM_PoolSize(benchmark::State& state) {
    Service& big = pinnedService(16);
    Service& small = pinnedService(1);
    if (!big.ok() || !small.ok()) return state.SkipWithError("no remote session service");
    pinSelf(placement().client);
    host::ScopedProcess as(clientProcess());
    std::vector<double> withBig, withSmall;
    for (auto _ : state) {
        for (int b = 0; b < kBlocks; ++b) {
            withBig.push_back(nsPerCall(kBlock, [&] { emptyOnce(big); }));
            withSmall.push_back(nsPerCall(kBlock, [&] { emptyOnce(small); }));
        }
    }
    pinSelf(placement().all);
    state.counters["ns_pool16"] = median(withBig);
    state.counters["ns_pool1"] = median(withSmall);
    state.counters["ratio"] = median(withBig) / median(withSmall);
}
BENCHMARK(BM_PoolSize)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_StartVsPingPong(benchmark::State& state) {
    Service& s = pinnedService(static_cast<size_t>(state.range(0)));
    if (!s.ok()) return state.SkipWithError("no remote session service");
    std::unique_ptr<benchref::RawPair> pair;
    onCpus(placement().servers, [&] { pair = std::make_unique<benchref::RawPair>(); });
    pinSelf(placement().client);
    host::ScopedProcess as(clientProcess());
    std::vector<double> ours, raw;
    for (auto _ : state) {
        for (int b = 0; b < kBlocks; ++b) {
            ours.push_back(nsPerCall(kBlock, [&] { startOnce(s); }));
            raw.push_back(nsPerCall(kBlock, [&] { pair->roundTrip(); }));
        }
    }
    pinSelf(placement().all);
    state.counters["ns_start"] = median(ours);
    state.counters["ns_raw"] = median(raw);
    state.counters["ratio"] = median(ours) / median(raw);
}
BENCHMARK(BM_StartVsPingPong)
    ->ArgName("pool")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
