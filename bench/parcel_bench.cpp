// Moving a 1 MiB hidl_vec<uint8_t> through a parcel (write, flatten, rebuild, read in place)
// beside a plain 1 MiB memcpy into a preallocated buffer: the parcel's single payload copy
// should cost little more than the memcpy itself.

#include <sys/resource.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <hidl/HidlSupport.h>
#include <host/Wire.h>
#include <hwbinder/Parcel.h>

using android::OK;
using android::hardware::hidl_vec;
using android::hardware::Parcel;

namespace {

constexpr size_t kPayload = 1 << 20;

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void BM_Memcpy1MiB(benchmark::State& state) {
    std::vector<uint8_t> src(kPayload, 0x5a);
    std::vector<uint8_t> dst(kPayload, 0);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), kPayload);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPayload);
}
BENCHMARK(BM_Memcpy1MiB);

void BM_ParcelHidlVec1MiB(benchmark::State& state) {
    hidl_vec<uint8_t> vec;
    vec.resize(kPayload);
    for (size_t i = 0; i < kPayload; ++i) vec[i] = static_cast<uint8_t>(i);
    long faults = 0;
    for (auto _ : state) {
        const long before = minorFaults();
        Parcel written;
        size_t header, child;
        written.writeBuffer(&vec, sizeof(vec), &header);
        written.writeEmbeddedBuffer(vec.data(), vec.size(), &child, header, 0);
        host::WireParcel wire;
        if (written.flatten(&wire) != OK) state.SkipWithError("flatten");
        Parcel received;
        if (received.rebuild(std::move(wire)) != OK) state.SkipWithError("rebuild");
        const void* headerBytes;
        const void* elements;
        if (received.readBuffer(sizeof(vec), &header, &headerBytes) != OK) state.SkipWithError("readBuffer");
        const auto& in = *static_cast<const hidl_vec<uint8_t>*>(headerBytes);
        if (received.readEmbeddedBuffer(in.size(), &child, header, 0, &elements) != OK) {
            state.SkipWithError("readEmbeddedBuffer");
        }
        benchmark::DoNotOptimize(elements);
        faults += minorFaults() - before;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPayload);
    // Near 0 once glibc keeps the freed block on its heap; 256 per round would mean fresh pages.
    state.counters["minflt/iter"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ParcelHidlVec1MiB);

// The common small request: a token and a few scalars, written, moved and read.
void BM_ParcelSmallRequest(benchmark::State& state) {
    const char* token = "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession";
    for (auto _ : state) {
        Parcel written;
        written.writeInterfaceToken(token);
        written.writeInt32(1);
        written.writeUint64(2);
        written.writeBool(true);
        host::WireParcel wire;
        written.flatten(&wire);
        Parcel received;
        received.rebuild(std::move(wire));
        int32_t i32;
        uint64_t u64;
        bool b;
        const bool ok = received.enforceInterface(token) && received.readInt32(&i32) == OK &&
                        received.readUint64(&u64) == OK && received.readBool(&b) == OK;
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_ParcelSmallRequest);

}  // namespace
