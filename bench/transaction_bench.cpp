// An empty two-way transaction between two simulated processes and within one, beside what it
// stands against: a direct virtual call, and the bare two-thread handoff (mutex + condition
// variable) that a cross-process call cannot do without.

#include <benchmark/benchmark.h>
#include <host/Process.h>
#include <hwbinder/Binder.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "RawPingPong.h"

namespace {

using android::OK;
using android::sp;
using android::status_t;
using android::hardware::BHwBinder;
using android::hardware::IBinder;
using android::hardware::Parcel;

// Touches neither the reply nor the callback, so what is timed is the transaction machinery rather
// than any work in the handler.
class EmptyBinder : public BHwBinder {
  protected:
    status_t onTransact(uint32_t, const Parcel&, Parcel*, uint32_t, TransactCallback) override { return OK; }
};

void BM_CrossProcessTransaction(benchmark::State& state) {
    auto service = host::Process::create("bench-service");
    auto client = host::Process::create("bench-client");
    // The service needs pool threads to take calls arriving from the other process.
    service->state()->startThreadPool();
    // Created inside run so that the object belongs to the service; translate then gives the
    // client its own reference to it.
    sp<IBinder> object = service->run([] { return sp<IBinder>(new EmptyBinder); });
    sp<IBinder> proxy = client->translate(object);
    host::ScopedProcess as(*client);
    for (auto _ : state) {
        Parcel data;
        Parcel reply;
        if (proxy->transact(1, data, &reply) != OK) state.SkipWithError("transact failed");
    }
}
// The caller sleeps while the service works, so its CPU time would understate the round trip.
BENCHMARK(BM_CrossProcessTransaction)->UseRealTime();

void BM_InProcessTransaction(benchmark::State& state) {
    auto process = host::Process::create("bench-local");
    sp<IBinder> object = process->run([] { return sp<IBinder>(new EmptyBinder); });
    // The loop runs as the process that owns the object and calls it without a proxy, so no thread
    // pool is started here.
    host::ScopedProcess as(*process);
    for (auto _ : state) {
        Parcel data;
        Parcel reply;
        if (object->transact(1, data, &reply) != OK) state.SkipWithError("transact failed");
    }
}
BENCHMARK(BM_InProcessTransaction);

struct Callee {
    virtual ~Callee() = default;
    virtual int call(int v) = 0;
};
struct Echo : Callee {
    int call(int v) override { return v; }
};

void BM_DirectVirtualCall(benchmark::State& state) {
    std::unique_ptr<Callee> callee = std::make_unique<Echo>();
    // The pointer itself is volatile and is reloaded for each call, which keeps the compiler from
    // proving that it points to an Echo and inlining the call.
    Callee* volatile target = callee.get();
    int v = 0;
    for (auto _ : state) {
        // Each result feeds the next argument, so the calls form a chain and none can be dropped.
        v = target->call(v + 1);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_DirectVirtualCall);

// The floor of a two-way call: the bare two-thread hand-off.
void BM_RawThreadPingPong(benchmark::State& state) {
    // Built before the loop, so starting the server thread is not timed; its destructor stops and
    // joins that thread.
    benchref::RawPair pair;
    for (auto _ : state) pair.roundTrip();
}
BENCHMARK(BM_RawThreadPingPong)->UseRealTime();

}  // namespace
