#pragma once

// What the stub fuzz targets share. A target feeds one stub requests from another process. An
// input that begins with "WFDS" is a structured request (see Envelope): a request of one method
// as the proxy lays it out, whose values, counts, lengths, offsets and objects the target's
// mutator changes while it keeps the interface token and the layout, so that most such inputs
// reach the handler's reads of the arguments. Any other input chooses by one byte how the
// request is made:
//   0: raw wire bytes for any code (0 and codes past the table included), with up to three
//      descriptors attached for the native handles the bytes may claim;
//   1: a well-formed request written by the real proxy with arguments drawn from the input, sent
//      through the stub's own binder (so the reply goes back through the proxy's reads);
//   2: such a request, captured on its way out, with some of its wire bytes overwritten, sent
//      for its own code or another.
// The same byte turns the stub's instrumentation (whose callback touches every address it is
// given) and the HAL trace tag on or off.
// Every request reaches onTransact on a stub around an implementation that reads all it is
// handed and checks the descriptors it gets; descriptors left open by a request are caught as
// they pile up. Callback objects among the arguments are null, an object of this process, or a
// proxy for an object of a peer process.
//
// The mutator turns other inputs into structured ones now and then (a request of a method
// chosen at random, with the input as its arguments), and mutates structured ones as bytes now
// and then. WFD_FUZZ_PLAIN_MUTATOR=1 leaves all mutation to libFuzzer, for comparison.
// WFD_FUZZ_STATS=1 prints at exit how many inputs reached a handler's argument reads (the token
// accepted for a code of the table) and how many reached the implementation.
//
// WFD_FUZZ_WRITE_SEEDS=DIR writes well-formed inputs into DIR and exits: every method's request
// as raw wire bytes, every method through the proxy and every method's request patched (each of
// these two also with instrumentation and tracing on), and every method's request structured,
// plainly and with instrumentation and tracing on.
//
// A target names its interface, stub, proxy and implementation in a Target and ends with
// WFD_STUB_FUZZER(Target).

#include <cstring>
#include <random>

#include "FuzzSupport.h"
#include "WireModel.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace stubfuzz {

// ---- The stub under test ---------------------------------------------------------------------

template <typename I, typename Stub, typename Proxy, typename Impl>
struct Target {
    using Interface = I;
    static constexpr const auto& methods = Methods<I>::all;
    static constexpr size_t kMethods = std::size(Methods<I>::all);

    Target() {
        impl = new Impl;
        impl->readArgs = true;
        stub = new Stub(impl);
        host::InstrumentorAccess::set(*stub, false,
                                      {[this](::android::hardware::details::InstrumentationEvent, const char*,
                                              const char*, const char*, const char*, std::vector<void*>* addresses) {
                                          for (void* a : *addresses)
                                              touched += *static_cast<const volatile uint8_t*>(a);
                                      }});
        loopback = new Proxy(stub);
        capture = new Capture;
        capturing = new Proxy(capture);
    }
    static Target& get() {
        static Target* t = new Target;
        return *t;
    }

    sp<Impl> impl;
    sp<Stub> stub;
    sp<I> loopback;
    sp<Capture> capture;
    sp<I> capturing;
    uint64_t touched = 0;
};

// How far the inputs got, printed at exit with WFD_FUZZ_STATS set.
struct Stats {
    enum Kind { kRaw, kProxy, kPatched, kStructured, kKinds };
    struct Count {
        uint64_t inputs = 0;
        uint64_t argumentReads = 0;   // the handler of a code of the table accepted the token
        uint64_t implementation = 0;  // and read every argument
    };
    Count all;
    Count kinds[kKinds];

    static Stats& get() {
        static Stats* s = [] {
            auto* made = new Stats;
            if (std::getenv("WFD_FUZZ_STATS") != nullptr) std::atexit(print);
            return made;
        }();
        return *s;
    }
    static void print() {
        const Stats& s = get();
        auto line = [](const char* what, const Count& c) {
            const double n = c.inputs == 0 ? 1.0 : static_cast<double>(c.inputs);
            std::fprintf(
                stderr, "stats %s: %llu inputs, %.1f%% reached the argument reads, %.1f%% the implementation\n", what,
                static_cast<unsigned long long>(c.inputs), 100.0 * c.argumentReads / n, 100.0 * c.implementation / n);
        };
        line("all", s.all);
        const char* names[kKinds] = {"raw", "proxy", "patched", "structured"};
        for (int k = 0; k < kKinds; ++k) line(names[k], s.kinds[k]);
    }
    void add(Kind kind, bool reads, bool implementation) {
        for (Count* c : {&all, &kinds[kind]}) {
            ++c->inputs;
            c->argumentReads += reads ? 1 : 0;
            c->implementation += implementation ? 1 : 0;
        }
    }
};

// Serves a request rebuilt from its wire form; true when the handler of a code of the table
// accepted the token and went on to the arguments.
template <typename T>
bool serve(T& t, uint32_t code, host::WireParcel&& wire, uint32_t flags) {
    Parcel data;
    if (data.rebuild(std::move(wire)) != OK) return false;
    Parcel reply;
    (void)t.stub->onTransact(code, data, &reply, flags, [](Parcel&) {});
    return code >= 1 && code <= T::kMethods && data.dataPosition() > 0;
}

// ---- Structured requests ---------------------------------------------------------------------

// A structured input: "WFDS", the method whose request the block holds (its index), the code
// and flags to send it with (uint32 each), switches (1: the stub's instrumentation, 2: the HAL
// trace tag), the number of descriptors attached, the number of
// binders and a selector for each (see binderChoices; one past them is the stub's own binder),
// then the wire block.
struct Envelope {
    static constexpr char kMagic[4] = {'W', 'F', 'D', 'S'};
    static constexpr size_t kFixed = 16;
    uint8_t method = 0;
    uint32_t code = 0;
    uint32_t flags = 0;
    uint8_t switches = 0;
    uint8_t fds = 0;
    std::vector<uint8_t> binders;
    std::vector<uint8_t> block;

    static bool is(const uint8_t* bytes, size_t size) { return size >= 4 && std::memcmp(bytes, kMagic, 4) == 0; }
    bool parse(const uint8_t* bytes, size_t size) {
        if (!is(bytes, size) || size < kFixed) return false;
        method = bytes[4];
        std::memcpy(&code, bytes + 5, 4);
        std::memcpy(&flags, bytes + 9, 4);
        switches = bytes[13];
        fds = bytes[14];
        const size_t n = bytes[15];
        if (size < kFixed + n) return false;
        binders.assign(bytes + kFixed, bytes + kFixed + n);
        block.assign(bytes + kFixed + n, bytes + size);
        return true;
    }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out(kMagic, kMagic + 4);
        out.resize(kFixed);
        out[4] = method;
        std::memcpy(out.data() + 5, &code, 4);
        std::memcpy(out.data() + 9, &flags, 4);
        out[13] = switches;
        out[14] = fds;
        out[15] = static_cast<uint8_t>(binders.size());
        out.insert(out.end(), binders.begin(), binders.end());
        out.insert(out.end(), block.begin(), block.end());
        return out;
    }
};

// The request of a method chosen by the caller, with arguments drawn from in, as an envelope.
template <typename T>
bool structuredRequest(T& t, size_t method, FuzzedDataProvider& in, Envelope* out) {
    t.capture->captured = false;
    T::methods[method].call(*t.capturing, in);
    const bool ok = t.capture->captured && t.capture->wire.fds.size() <= 255 && t.capture->wire.binders.size() <= 255;
    if (ok) {
        out->method = static_cast<uint8_t>(method);
        out->code = t.capture->lastCode;
        out->flags = 0;
        out->fds = static_cast<uint8_t>(t.capture->wire.fds.size());
        out->binders.clear();
        for (const auto& b : t.capture->wire.binders) {
            out->binders.push_back(b == sp<IBinder>(t.stub) ? static_cast<uint8_t>(binderChoices().size())
                                                            : selectorOf(b));
        }
        const host::WireBuffer& block = t.capture->wire.bytes;
        out->block.assign(block.data(), block.data() + block.size());
    }
    t.capture->release();
    return ok;
}

template <typename T>
bool serveStructured(T& t, const Envelope& e) {
    host::WireParcel wire;
    wire.bytes = host::WireBuffer::copyOf(e.block.data(), e.block.size());
    wire.fds.assign(e.fds % 8, sharedFd());
    for (uint8_t s : e.binders) {
        wire.binders.push_back(s == binderChoices().size() ? sp<IBinder>(t.stub) : chosenBinder(s));
    }
    return serve(t, e.code, std::move(wire), e.flags);
}

inline size_t tokenBytes(const char* descriptor) { return (std::strlen(descriptor) + 1 + 3) & ~size_t{3}; }

// A choice in [0, n) from the mutator's seed.
struct SeededPick {
    explicit SeededPick(unsigned seed) : rng(seed) {}
    uint64_t operator()(uint64_t n) {
        if (n <= 1) return 0;
        const uint64_t r = (static_cast<uint64_t>(rng()) << 31) ^ rng();
        return r % n;
    }
    std::minstd_rand rng;
};

inline size_t emit(const std::vector<uint8_t>& bytes, uint8_t* data, size_t maxSize) {
    if (bytes.empty() || bytes.size() > maxSize) return 0;
    std::memcpy(data, bytes.data(), bytes.size());
    return bytes.size();
}

template <typename T>
size_t customMutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const bool plain = std::getenv("WFD_FUZZ_PLAIN_MUTATOR") != nullptr;
    if (plain) return LLVMFuzzerMutate(data, size, maxSize);
    T& t = T::get();
    SeededPick pick(seed);
    Envelope e;
    const uint64_t way = pick(16);
    const bool structured = e.parse(data, size);
    if (structured ? way == 0 : way >= 2) return LLVMFuzzerMutate(data, size, maxSize);
    wirefuzz::Block block;
    if (way == 1 || !structured || !block.decode(e.block.data(), e.block.size())) {
        // A fresh request of some method, with the input's bytes as its arguments.
        FuzzedDataProvider in(data, size);
        if (!structuredRequest(t, static_cast<size_t>(pick(T::kMethods)), in, &e))
            return LLVMFuzzerMutate(data, size, maxSize);
        const size_t n = emit(e.bytes(), data, maxSize);
        return n != 0 ? n : LLVMFuzzerMutate(data, size, maxSize);
    }
    switch (pick(16)) {  // the envelope, now and then
        case 0:
            e.fds = static_cast<uint8_t>(pick(5));
            break;
        case 1:
            if (!e.binders.empty())
                e.binders[pick(e.binders.size())] = static_cast<uint8_t>(pick(binderChoices().size() + 2));
            break;
        case 2:
            e.flags = pick(2) == 0 ? IBinder::FLAG_ONEWAY : static_cast<uint32_t>(pick(1ull << 32));
            break;
        case 3: {
            FuzzedDataProvider in(data, size);
            e.code = drawCode(in, T::kMethods);
            break;
        }
        case 4:
        case 5:
            e.switches ^= static_cast<uint8_t>(1 + pick(3));
            break;
        default:
            // Mostly back to the method's own code and plain flags.
            if (pick(4) != 0) {
                e.code = e.method + 1u;
                e.flags = 0;
            }
            break;
    }
    if (pick(8) != 0) {
        const size_t claimed = block.repair();
        if (e.fds < claimed) e.fds = static_cast<uint8_t>(claimed < 7 ? claimed : 7);
    }
    block.keep = tokenBytes(T::Interface::descriptor);
    e.block = wirefuzz::mutate(pick, block);
    const size_t n = emit(e.bytes(), data, maxSize);
    return n != 0 ? n : LLVMFuzzerMutate(data, size, maxSize);
}

// Two structured requests of one code: the first, with some of the second's payloads and data
// words. Anything else: the front of the first and the back of the second.
template <typename T>
size_t customCrossOver(const uint8_t* a, size_t aSize, const uint8_t* b, size_t bSize, uint8_t* out, size_t maxOut,
                       unsigned seed) {
    SeededPick pick(seed);
    Envelope ea, eb;
    wirefuzz::Block ba, bb;
    if (ea.parse(a, aSize) && eb.parse(b, bSize) && ea.code == eb.code && ba.decode(ea.block.data(), ea.block.size()) &&
        bb.decode(eb.block.data(), eb.block.size())) {
        for (size_t i = 0; i < ba.objects.size() && i < bb.objects.size(); ++i) {
            if (ba.objects[i].entry.kind == bb.objects[i].entry.kind && pick(2) == 0) {
                ba.objects[i].payload = bb.objects[i].payload;
            }
        }
        if (ba.data.size() == bb.data.size()) {
            for (size_t at = tokenBytes(T::Interface::descriptor); at + 4 <= ba.data.size(); at += 4) {
                if (!ba.isMarker(at) && pick(2) == 0) std::memcpy(ba.data.data() + at, bb.data.data() + at, 4);
            }
        }
        ea.block = ba.encode();
        if (const size_t n = emit(ea.bytes(), out, maxOut)) return n;
    }
    if (ea.parse(a, aSize) || eb.parse(b, bSize)) {
        // A structured request of another code, or one that does not take apart: one of the two.
        const bool first = ea.parse(a, aSize) && (!eb.parse(b, bSize) || pick(2) == 0);
        std::vector<uint8_t> copy = first ? std::vector<uint8_t>(a, a + aSize) : std::vector<uint8_t>(b, b + bSize);
        copy.resize(maxOut > copy.size() ? maxOut : copy.size());
        const size_t n = customMutate<T>(copy.data(), first ? aSize : bSize, maxOut, seed);
        copy.resize(n);
        return emit(copy, out, maxOut);
    }
    const size_t front = pick(aSize + 1);
    const size_t back = pick(bSize + 1);
    std::vector<uint8_t> joined(a, a + front);
    joined.insert(joined.end(), b + back, b + bSize);
    return emit(joined, out, maxOut);
}

// ---- Seeds -----------------------------------------------------------------------------------

template <typename T>
void writeSeeds(const std::string& dir) {
    T& t = T::get();
    const std::vector<uint8_t> pattern = seedPattern();
    for (uint32_t m = 0; m < T::kMethods; ++m) {
        const uint8_t method = static_cast<uint8_t>(m);
        FuzzedDataProvider in(pattern.data(), pattern.size());
        t.capture->captured = false;
        T::methods[m].call(*t.capturing, in);
        if (t.capture->captured && t.capture->wire.binders.empty() && t.capture->wire.fds.size() <= 3) {
            const uint8_t* wire = t.capture->wire.bytes.data();
            // mode 0, a code of the table, the code, flags 0, the descriptors
            writeSeed(
                dir + "/raw-" + std::to_string(m + 1), std::vector<uint8_t>(wire, wire + t.capture->wire.bytes.size()),
                {0, 1, static_cast<uint8_t>(m + 1), 0, 0, 0, 0, static_cast<uint8_t>(t.capture->wire.fds.size())});
        }
        t.capture->release();
        // Through the proxy, and patched (the method's own code, one patch of one byte at offset
        // 8); each also with instrumentation and tracing on (the mode plus 9).
        for (uint8_t traced : {0, 9}) {
            const std::string suffix = (traced != 0 ? "-traced-" : "-") + std::to_string(m + 1);
            writeSeed(dir + "/proxy" + suffix, pattern, {static_cast<uint8_t>(1 + traced), method});
            writeSeed(dir + "/patched" + suffix, pattern,
                      {static_cast<uint8_t>(2 + traced), method, 1, 1, 0, 0, 0, 8, 0});
        }
        FuzzedDataProvider again(pattern.data(), pattern.size());
        Envelope e;
        if (structuredRequest(t, m, again, &e)) {
            writeSeed(dir + "/structured-" + std::to_string(m + 1), e.bytes(), {});
            e.switches = 3;
            writeSeed(dir + "/structured-traced-" + std::to_string(m + 1), e.bytes(), {});
        }
    }
}

template <typename T>
int initialize() {
    if (const char* dir = std::getenv("WFD_FUZZ_WRITE_SEEDS")) {
        writeSeeds<T>(dir);
        std::exit(0);
    }
    Stats::get();
    return 0;
}

template <typename T>
int testOneInput(const uint8_t* bytes, size_t size) {
    constexpr size_t N = T::kMethods;
    T& t = T::get();
    const uint64_t callsBefore = t.impl->calls.load();
    bool reads = false;
    Envelope e;
    if (e.parse(bytes, size)) {
        host::InstrumentorAccess::setEnabled(*t.stub, (e.switches & 1) != 0);
        host::setTraceTags((e.switches & 2) != 0 ? ATRACE_TAG_HAL : 0);
        reads = serveStructured(t, e);
        const bool implementation = t.impl->calls.load() != callsBefore;
        Stats::get().add(Stats::kStructured, reads || implementation, implementation);
        checkDescriptorsDoNotPileUp();
        return 0;
    }
    FuzzedDataProvider in(bytes, size);
    const int choice = in.ConsumeIntegralInRange<int>(0, 11);
    host::InstrumentorAccess::setEnabled(*t.stub, (choice / 3) % 2 == 1);
    host::setTraceTags(choice >= 6 ? ATRACE_TAG_HAL : 0);
    switch (choice % 3) {
        case 0: {  // raw wire bytes
            const uint32_t code = drawCode(in, N);
            const uint32_t flags = in.ConsumeIntegral<uint32_t>();
            const size_t fds = in.ConsumeIntegralInRange<size_t>(0, 3);
            const std::vector<uint8_t> rest = in.ConsumeRemainingBytes<uint8_t>();
            host::WireParcel wire;
            wire.bytes = host::WireBuffer::copyOf(rest.data(), rest.size());
            wire.fds.assign(fds, sharedFd());
            reads = serve(t, code, std::move(wire), flags);
            break;
        }
        case 1: {  // a well-formed request through the stub's own binder
            T::methods[in.ConsumeIntegralInRange<size_t>(0, N - 1)].call(*t.loopback, in);
            break;
        }
        case 2: {  // a well-formed request with some of its bytes overwritten
            const size_t method = in.ConsumeIntegralInRange<size_t>(0, N - 1);
            const bool sameCode = in.ConsumeIntegralInRange<int>(0, 3) != 0;
            const uint32_t otherCode = drawCode(in, N);
            const int patches = in.ConsumeIntegralInRange<int>(1, 6);
            std::vector<std::pair<size_t, std::vector<uint8_t>>> edits;
            for (int i = 0; i < patches; ++i) {
                const size_t at = in.ConsumeIntegral<uint16_t>();
                edits.emplace_back(at, in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(1, 8)));
            }
            t.capture->captured = false;
            T::methods[method].call(*t.capturing, in);
            if (t.capture->captured) {
                host::WireParcel wire = std::move(t.capture->wire);
                const size_t length = wire.bytes.size();
                for (const auto& [at, patch] : edits) {
                    if (length == 0) break;
                    for (size_t k = 0; k < patch.size(); ++k) wire.bytes.data()[(at + k) % length] = patch[k];
                }
                reads = serve(t, sameCode ? t.capture->lastCode : otherCode, std::move(wire), 0);
            }
            t.capture->release();
            break;
        }
    }
    const bool implementation = t.impl->calls.load() != callsBefore;
    Stats::get().add(static_cast<Stats::Kind>(choice % 3), reads || implementation, implementation);
    checkDescriptorsDoNotPileUp();
    return 0;
}

}  // namespace stubfuzz

// The entry points of a target, T its Target.
#define WFD_STUB_FUZZER(T)                                                                                      \
    extern "C" int LLVMFuzzerInitialize(int*, char***) { return ::stubfuzz::initialize<T>(); }                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {                                  \
        return ::stubfuzz::testOneInput<T>(bytes, size);                                                        \
    }                                                                                                           \
    extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {      \
        return ::stubfuzz::customMutate<T>(data, size, maxSize, seed);                                          \
    }                                                                                                           \
    extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* a, size_t aSize, const uint8_t* b, size_t bSize, \
                                                uint8_t* out, size_t maxOut, unsigned seed) {                   \
        return ::stubfuzz::customCrossOver<T>(a, aSize, b, bSize, out, maxOut, seed);                           \
    }
