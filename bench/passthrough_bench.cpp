// A passthrough call beside a direct virtual call on the same implementation, with tracing and
// instrumentation off: what the wrapper adds is the difference. Both are measured in the same
// benchmark, in alternating batches, so that the machine's noise falls on both alike; the ratio
// is printed as the counter "ratio". Where the kernel lets a process count its own user-space
// instructions, "instr_direct", "instr_passthrough" and "instr_ratio" give them per call.

#include <benchmark/benchmark.h>
#include <host/Trace.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySession.h>

#include <chrono>
#include <cstdint>
#include <cstring>

#include "../tests/support/PlainImpls.h"
#include "InstructionCounter.h"

namespace {

using namespace ::wfdplain;
using Clock = std::chrono::steady_clock;
using wfdbench::InstructionCounter;

constexpr int kBatch = 1000;

// A real virtual call on each side: the compiler is not to guess the implementation and inline it.
#if defined(__GNUC__) && !defined(__clang__)
#define WFD_REAL_VIRTUAL_CALLS __attribute__((noinline, optimize("no-devirtualize-speculatively")))
#else
#define WFD_REAL_VIRTUAL_CALLS __attribute__((noinline))
#endif

// One batch of calls of start through target; the value is kept so that nothing is optimised
// away. One function per side, so that a profiler (callgrind) tells the two apart.
template <int Side>
WFD_REAL_VIRTUAL_CALLS int32_t batch(IWifiDisplaySession* target) {
    int32_t sum = Side;  // and the two are not folded into one
    for (int i = 0; i < kBatch; ++i) {
        Return<int32_t> r = target->start(i);
        sum += static_cast<int32_t>(r);
    }
    return sum;
}

void BM_PassthroughStartVsDirect(benchmark::State& state) {
    host::setTraceTags(0);
    sp<PlainSession> impl = new PlainSession;
    impl->value = 7;
    sp<IWifiDisplaySession> direct = impl;
    sp<IWifiDisplaySession> wrapper = new BsWifiDisplaySession(impl);
    if (static_cast<BsWifiDisplaySession*>(wrapper.get())->isInstrumentationEnabled()) {
        state.SkipWithError("instrumentation is on");
        return;
    }
    IWifiDisplaySession* volatile directTarget = direct.get();
    IWifiDisplaySession* volatile wrapperTarget = wrapper.get();

    Clock::duration directTime{};
    Clock::duration wrapperTime{};
    int32_t sum = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        sum += batch<0>(directTarget);
        const Clock::time_point t1 = Clock::now();
        sum += batch<1>(wrapperTarget);
        const Clock::time_point t2 = Clock::now();
        directTime += t1 - t0;
        wrapperTime += t2 - t1;
    }
    benchmark::DoNotOptimize(sum);
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    const double directNs = std::chrono::duration<double, std::nano>(directTime).count() / calls;
    const double wrapperNs = std::chrono::duration<double, std::nano>(wrapperTime).count() / calls;
    state.counters["direct_ns"] = directNs;
    state.counters["passthrough_ns"] = wrapperNs;
    state.counters["ratio"] = wrapperNs / directNs;

    InstructionCounter counter;
    if (counter.available()) {
        // Warm, then the least of a few batches: an interrupt's user-space work is not the call's.
        uint64_t best[2] = {UINT64_MAX, UINT64_MAX};
        for (int round = 0; round < 5; ++round) {
            for (int which = 0; which < 2; ++which) {
                const uint64_t before = counter.read();
                sum += which == 0 ? batch<0>(directTarget) : batch<1>(wrapperTarget);
                const uint64_t n = counter.read() - before;
                if (n < best[which]) best[which] = n;
            }
        }
        benchmark::DoNotOptimize(sum);
        state.counters["instr_direct"] = static_cast<double>(best[0]) / kBatch;
        state.counters["instr_passthrough"] = static_cast<double>(best[1]) / kBatch;
        state.counters["instr_ratio"] = static_cast<double>(best[1]) / static_cast<double>(best[0]);
    }
}
BENCHMARK(BM_PassthroughStartVsDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
