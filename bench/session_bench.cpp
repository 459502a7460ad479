// Session calls across two simulated processes, beside the empty platform transaction they are
// built on: a binder of the service process whose onTransact replies at once, called through the
// client's proxy binder. The package's own cost is the difference.

#include <benchmark/benchmark.h>

#include <string>

#include <hidl/HidlTransportSupport.h>
#include <host/Process.h>
#include <hwbinder/Binder.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>

#include "../tests/support/Factories.h"
#include "../tests/support/PlainImpls.h"

namespace {

using namespace ::wfdplain;
using ::android::OK;
using ::android::status_t;
using ::android::hardware::BHwBinder;
using ::android::hardware::IBinder;
using ::android::hardware::Parcel;

// Replies at once with an empty reply.
class Echo : public BHwBinder {
  protected:
    // The reply goes back as it came, with nothing written to it. An empty callback must not be
    // invoked, so it is tested first.
    status_t onTransact(uint32_t, const Parcel&, Parcel* reply, uint32_t, TransactCallback callback) override {
        if (callback) callback(*reply);
        return OK;
    }
};

// Built in dependency order: the service registers its session and creates echo before the client
// looks either of them up. Both lambdas write into this object's fields, which the benchmarks
// later read through world().
struct World {
    World() {
        wfdtest::registerAllStubFactories();
        service = host::Process::create("bench-service");
        client = host::Process::create("bench-client");
        service->run([&] {
            ::android::hardware::configureRpcThreadpool(2, false);
            ::android::hardware::ProcessState::self()->startThreadPool();
            impl = new PlainSession;
            impl->strings.resize(16);
            for (size_t i = 0; i < 16; ++i) {
                // Counting from 100 keeps the number at three digits up to 115, so the length is
                // 16 + 3 + 5 = 24 for all sixteen strings. BM_GetConfigItems16 relies on that.
                impl->strings[i] = "wfd_config_item_" + std::to_string(100 + i) + ": yes";  // 24 characters
            }
            // A failed registration is only recorded here; ready() turns it into a skipped
            // benchmark.
            registered = impl->registerAsService("default");
            echo = new Echo;
        });
        client->run([&] {
            session = IWifiDisplaySession::getService("default");
            // translate gives the client its own binder for the service's object, so that calls on
            // it cross between the processes.
            echoRemote = client->translate(echo);
        });
    }
    std::shared_ptr<host::Process> service;
    std::shared_ptr<host::Process> client;
    sp<PlainSession> impl;
    status_t registered = OK;
    sp<BHwBinder> echo;
    sp<IWifiDisplaySession> session;
    sp<IBinder> echoRemote;
};

World& world() {
    // Built on the first call and never deleted, so no destructor runs for it at exit.
    static World* w = new World;
    return *w;
}

bool ready(benchmark::State& state) {
    World& w = world();
    // The null test on session must come before isRemote(). A session that is not remote would be
    // timed as a direct call, so it is refused too.
    if (w.registered != OK || w.session == nullptr || w.echoRemote == nullptr || !w.session->isRemote()) {
        state.SkipWithError("no remote session service");
        return false;
    }
    return true;
}

void BM_EmptyTransaction(benchmark::State& state) {
    // ready() also builds the World on first use, which keeps that cost outside the timed loop.
    if (!ready(state)) return;
    World& w = world();
    host::ScopedProcess as(*w.client);
    for (auto _ : state) {
        Parcel data;
        Parcel reply;
        if (w.echoRemote->transact(1, data, &reply, 0, nullptr) != OK) {
            state.SkipWithError("transaction failed");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
}
// Wall time is measured because the calling thread waits while another thread serves the request,
// and its own CPU time would miss that.
BENCHMARK(BM_EmptyTransaction)->UseRealTime();

void BM_Start(benchmark::State& state) {
    if (!ready(state)) return;
    World& w = world();
    host::ScopedProcess as(*w.client);
    for (auto _ : state) {
        Return<int32_t> r = w.session->start(42);
        if (!r.isOk()) {
            state.SkipWithError("start failed");
            break;
        }
        benchmark::DoNotOptimize(static_cast<int32_t>(r));
    }
}
BENCHMARK(BM_Start)->UseRealTime();

void BM_GetConfigItems16(benchmark::State& state) {
    if (!ready(state)) return;
    World& w = world();
    host::ScopedProcess as(*w.client);
    size_t chars = 0;
    for (auto _ : state) {
        // The lambda runs before getConfigItems returns, so it can add to chars by reference.
        Return<void> r = w.session->getConfigItems(42, [&](int32_t, const hidl_vec<hidl_string>& items) {
            for (const auto& item : items) chars += item.size();
        });
        if (!r.isOk()) {
            state.SkipWithError("getConfigItems failed");
            break;
        }
    }
    benchmark::DoNotOptimize(chars);
    // Each round must add 16 * 24 = 384 characters; 1000 rounds give 384000.
    if (state.iterations() > 0 && chars != 16 * 24 * static_cast<size_t>(state.iterations())) {
        state.SkipWithError("the strings did not arrive whole");
    }
}
BENCHMARK(BM_GetConfigItems16)->UseRealTime();

}  // namespace
