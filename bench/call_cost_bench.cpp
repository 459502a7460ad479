// What one cross-process call costs beyond the empty transaction: getConfigItems with 16 strings
// beside the empty transaction, by instructions (user space, every thread of the program, both
// sides of the call) where the machine has a counter, else by time; and the heap allocations of
// one empty call, both sides, counted by interposing the allocation functions in this program.
//
// Under callgrind (valgrind --tool=callgrind --instr-atstart=no ...) the single-call benchmarks
// dump their loop alone as parts named "<name> <iterations>": a part's Ir / its iterations is the
// cost of one call, both sides.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Defined only where the callgrind header exists; elsewhere callgrindStart and callgrindDump
// compile to nothing and the benchmarks run unchanged.
#define WFD_CALLGRIND 1
#endif

#include "InstructionCounter.h"
#include "SessionWorld.h"

// ---- Allocation counting ------------------------------------------------------------------------

extern "C" {
// These are glibc's own entry points beneath the public names. The replacements below have to call
// them, since a malloc that called malloc would recurse without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

// The two counts are disjoint: operator new goes straight to __libc_malloc or __libc_memalign and
// never through the malloc below, so one allocation raises one counter and the two may be added.
std::atomic<uint64_t> gNews{0};
std::atomic<uint64_t> gMallocs{0};

// Relaxed order is enough: each increment must be atomic across threads, but no other data is
// published through the counters.
void countNew() { gNews.fetch_add(1, std::memory_order_relaxed); }
void countMalloc() { gMallocs.fetch_add(1, std::memory_order_relaxed); }

// Shared body of every operator new. An alignment of 0 means none was asked for and takes the
// plain malloc branch; 64 exceeds alignof(std::max_align_t) on the usual platforms and takes
// memalign. Null on failure is left to the caller to handle.
void* newOrNull(size_t size, size_t alignment) {
    countNew();
    // operator new must return a non-null pointer even for zero bytes, which malloc(0) does not
    // promise.
    if (size == 0) size = 1;
    return alignment <= alignof(std::max_align_t) ? __libc_malloc(size) : __libc_memalign(alignment, size);
}

void* newOrThrow(size_t size, size_t alignment) {
    void* p = newOrNull(size, alignment);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

extern "C" {
// Replaces malloc for the whole program, so calls made by libraries are counted too. free needs no
// replacement, because the blocks still come from glibc's heap.
void* malloc(size_t size) {
    countMalloc();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    countMalloc();
    return __libc_calloc(count, size);
}
// One call counts once, whether the block moves, grows in place or starts from a null pointer.
void* realloc(void* p, size_t size) {
    countMalloc();
    return __libc_realloc(p, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    countMalloc();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    countMalloc();
    // The alignment has to be a multiple of the pointer size and a power of two. With 8-byte
    // pointers, 4 fails the first test; 24 passes it but fails the second, as 24 & 23 is 16.
    // Errors are returned as values and leave *out untouched.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}
}

void* operator new(size_t size) { return newOrThrow(size, 0); }
void* operator new[](size_t size) { return newOrThrow(size, 0); }
// The nothrow forms use newOrNull, because an exception leaving a noexcept function would end the
// program.
void* operator new(size_t size, const std::nothrow_t&) noexcept { return newOrNull(size, 0); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return newOrNull(size, 0); }
void* operator new(size_t size, std::align_val_t al) { return newOrThrow(size, static_cast<size_t>(al)); }
void* operator new[](size_t size, std::align_val_t al) { return newOrThrow(size, static_cast<size_t>(al)); }
void* operator new(size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return newOrNull(size, static_cast<size_t>(al));
}
void* operator new[](size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return newOrNull(size, static_cast<size_t>(al));
}
// Every form of delete can ignore size and alignment: both branches of newOrNull return glibc
// blocks, which __libc_free accepts alike. Frees are not counted.
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t) noexcept { __libc_free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free(p); }

namespace {

using ::android::OK;
using ::android::hardware::Parcel;
using namespace ::wfdplain;
using wfdbench::InstructionCounter;
using wfdbench::SessionWorld;

bool emptyCall(SessionWorld& w) {
    Parcel data;
    Parcel reply;
    return w.echoRemote->transact(1, data, &reply, 0, nullptr) == OK;
}

// Adds to *chars without clearing it, so a caller can check the total over many calls: 16 strings
// of 24 characters add 384 each time.
bool configItemsCall(SessionWorld& w, size_t* chars) {
    Return<void> r = w.session->getConfigItems(42, [&](int32_t, const hidl_vec<hidl_string>& items) {
        for (const auto& item : items) *chars += item.size();
    });
    return r.isOk();
}

void callgrindStart() {
#ifdef WFD_CALLGRIND
    // Zeroing first keeps the cost of setup and warm-up out of the dumped part.
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

// The part is named "<name> <iterations>".
void callgrindDump(const char* name, const benchmark::State& state) {
#ifdef WFD_CALLGRIND
    // Instrumentation stops before the name is built, so that the string work is not charged to
    // the calls.
    CALLGRIND_STOP_INSTRUMENTATION;
    const std::string part = std::string(name) + " " + std::to_string(state.iterations());
    CALLGRIND_DUMP_STATS_AT(part.c_str());
#else
    (void)name;
    (void)state;
#endif
}

void BM_EmptyCall(benchmark::State& state) {
    SessionWorld& w = SessionWorld::get();
    if (!w.ready(state)) return;
    host::ScopedProcess as(*w.client);
    // One unmeasured call, so that first-use work falls outside the loop.
    emptyCall(w);
    callgrindStart();
    for (auto _ : state) {
        if (!emptyCall(w)) {
            state.SkipWithError("transaction failed");
            break;
        }
    }
    callgrindDump("empty", state);
}
// Part of the work runs on the service's threads, which the calling thread's CPU time would miss;
// wall time covers both sides.
BENCHMARK(BM_EmptyCall)->UseRealTime();

void BM_GetConfigItems16(benchmark::State& state) {
    SessionWorld& w = SessionWorld::get();
    if (!w.ready(state)) return;
    host::ScopedProcess as(*w.client);
    size_t chars = 0;
    configItemsCall(w, &chars);
    // Drops the warm-up's characters; otherwise the check after the loop would find 384 too many.
    chars = 0;
    callgrindStart();
    for (auto _ : state) {
        if (!configItemsCall(w, &chars)) {
            state.SkipWithError("getConfigItems failed");
            break;
        }
    }
    callgrindDump("items16", state);
    if (chars != SessionWorld::kItemBytes * static_cast<size_t>(state.iterations())) {
        state.SkipWithError("the strings did not arrive whole");
    }
}
BENCHMARK(BM_GetConfigItems16)->UseRealTime();

// Both calls in turn, in batches, so that both figures come from the same moments of a shared
// machine: the ratio of getConfigItems to the empty call, by instructions where there is a
// counter, else by time.
void BM_ConfigItems16VsEmpty(benchmark::State& state) {
    constexpr int kBatch = 64;
    SessionWorld& w = SessionWorld::get();
    if (!w.ready(state)) return;
    host::ScopedProcess as(*w.client);
    size_t chars = 0;
    emptyCall(w);
    configItemsCall(w, &chars);
    // Opened after the warm-up calls, because it covers just the threads that exist at this
    // moment.
    InstructionCounter counter;
    using Clock = std::chrono::steady_clock;
    Clock::duration emptyTime{};
    Clock::duration itemsTime{};
    uint64_t emptyInsn = 0;
    uint64_t itemsInsn = 0;
    bool ok = true;
    for (auto _ : state) {
        // Without a counter read() has no descriptors to sum and returns 0, so both instruction
        // totals stay 0 and are not reported.
        const uint64_t i0 = counter.read();
        const auto t0 = Clock::now();
        // &= still makes the call after an earlier failure, so each batch keeps its 64 calls; the
        // result is judged once, after the loop.
        for (int k = 0; k < kBatch; ++k) ok &= emptyCall(w);
        const auto t1 = Clock::now();
        const uint64_t i1 = counter.read();
        for (int k = 0; k < kBatch; ++k) ok &= configItemsCall(w, &chars);
        const auto t2 = Clock::now();
        const uint64_t i2 = counter.read();
        emptyTime += t1 - t0;
        itemsTime += t2 - t1;
        emptyInsn += i1 - i0;
        itemsInsn += i2 - i1;
    }
    if (!ok) {
        state.SkipWithError("a call failed");
        return;
    }
    // Calls of each kind, not of both together: 100 iterations make 6400 empty calls and 6400
    // getConfigItems calls.
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    const double emptyNs = std::chrono::duration<double, std::nano>(emptyTime).count() / calls;
    const double itemsNs = std::chrono::duration<double, std::nano>(itemsTime).count() / calls;
    state.counters["empty_ns"] = emptyNs;
    state.counters["items16_ns"] = itemsNs;
    state.counters["time_ratio"] = itemsNs / emptyNs;
    // Printed beside the measured ratio for comparison; nothing here fails when it is exceeded.
    state.counters["target_ratio"] = 2.5;
    if (counter.available()) {
        state.counters["empty_insn"] = static_cast<double>(emptyInsn) / calls;
        state.counters["items16_insn"] = static_cast<double>(itemsInsn) / calls;
        state.counters["insn_ratio"] = static_cast<double>(itemsInsn) / static_cast<double>(emptyInsn);
        state.SetLabel("ratio by instructions");
    } else {
        state.SetLabel("no instruction counter (" + counter.why() + "): ratio by time; callgrind gives instructions");
    }
}
BENCHMARK(BM_ConfigItems16VsEmpty)->UseRealTime();

// Heap allocations of one empty call, both sides (both processes run in this program).
void BM_EmptyCallAllocations(benchmark::State& state) {
    SessionWorld& w = SessionWorld::get();
    if (!w.ready(state)) return;
    host::ScopedProcess as(*w.client);
    // Repeated calls first, so that allocations made only in early calls do not enter the average.
    for (int k = 0; k < 100; ++k) emptyCall(w);
    // The counters cover the whole program, so only differences from these starting values mean
    // anything; an allocation by any thread during the loop is included.
    const uint64_t news0 = gNews.load();
    const uint64_t mallocs0 = gMallocs.load();
    for (auto _ : state) {
        if (!emptyCall(w)) {
            state.SkipWithError("transaction failed");
            break;
        }
    }
    // Both differences are taken before state.counters is filled, since inserting entries there
    // allocates as well.
    const double news = static_cast<double>(gNews.load() - news0);
    const double mallocs = static_cast<double>(gMallocs.load() - mallocs0);
    using benchmark::Counter;
    // kAvgIterations divides by the iteration count: 3000 allocations in 1000 iterations print as
    // 3.
    state.counters["new/call"] = Counter(news, Counter::kAvgIterations);
    state.counters["malloc/call"] = Counter(mallocs, Counter::kAvgIterations);
    state.counters["allocs/call"] = Counter(news + mallocs, Counter::kAvgIterations);
    state.counters["target"] = 3;
}
BENCHMARK(BM_EmptyCallAllocations)->UseRealTime();

}  // namespace
