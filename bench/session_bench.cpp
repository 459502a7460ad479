// Session calls across two simulated processes, beside the empty platform transaction they are
// built on: a binder of the service process whose onTransact replies at once, called through the
// client's proxy binder. The package's own cost is the difference.

#include <benchmark/benchmark.h>

#include "SessionWorld.h"

namespace {

using namespace ::wfdplain;
using ::android::OK;
using ::android::hardware::Parcel;
using World = ::wfdbench::SessionWorld;

World& world() { return World::get(); }

bool ready(benchmark::State& state) { return world().ready(state); }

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
        Return<void> r = w.session->getConfigItems(42, [&](int32_t, const hidl_vec<hidl_string>& items) {
            for (const auto& item : items) chars += item.size();
        });
        if (!r.isOk()) {
            state.SkipWithError("getConfigItems failed");
            break;
        }
    }
    benchmark::DoNotOptimize(chars);
    if (state.iterations() > 0 && chars != World::kItemBytes * static_cast<size_t>(state.iterations())) {
        state.SkipWithError("the strings did not arrive whole");
    }
}
BENCHMARK(BM_GetConfigItems16)->UseRealTime();

}  // namespace
