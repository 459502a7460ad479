// The device's transaction limits between simulated processes: buffer space per process, the
// one-way half of it, descriptors in flight, and one-way requests served in order per node.

#include <cutils/native_handle.h>
#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define WFD_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define WFD_SANITIZED_HEAP 1
#endif
#endif
#ifdef WFD_SANITIZED_HEAP
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

#include <hidl/HidlTransportSupport.h>

#include <vector>

#include "BinderTestSupport.h"
#include "support/Descriptors.h"

namespace binder_test {
namespace {

using android::FAILED_TRANSACTION;

constexpr size_t kDefaultSpace = (size_t{1} << 20) - 2 * 4096;

using wfdtest::openDescriptors;

// Heap bytes in use (a sanitizer's own count when there is one: its quarantine holds freed
// blocks, which the resident size would show).
size_t heapInUse() {
#ifdef WFD_SANITIZED_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// A request of a sequence number and a payload of the size given, with a native handle of
// `fds` descriptors (duplicates of fd) when fds > 0.
struct Request {
    Request(int32_t seq, size_t bytes, size_t fds = 0, int fd = -1) : payload(bytes, 0x5a) {
        EXPECT_EQ(data.writeInt32(seq), OK);
        size_t handle = 0;
        EXPECT_EQ(data.writeBuffer(payload.data(), payload.size(), &handle), OK);
        if (fds > 0) {
            h = native_handle_create(static_cast<int>(fds), 0);
            for (size_t i = 0; i < fds; ++i) h->data[i] = fd;
            EXPECT_EQ(data.writeNativeHandleNoDup(h), OK);
        }
    }
    ~Request() {
        if (h != nullptr) native_handle_delete(h);
    }
    status_t send(const sp<IBinder>& to, uint32_t flags, Parcel* reply = nullptr) {
        return to->transact(1, data, reply, flags);
    }

    std::vector<uint8_t> payload;
    native_handle_t* h = nullptr;
    Parcel data;
};

// A service whose handler records the sequence numbers it serves and can be held shut.
struct Recorder {
    std::mutex m;
    std::condition_variable cv;
    std::vector<int32_t> seen;
    int inside = 0;
    int mostInside = 0;
    bool open = true;

    void hold() {
        std::lock_guard<std::mutex> lk(m);
        open = false;
    }
    void release() {
        {
            std::lock_guard<std::mutex> lk(m);
            open = true;
        }
        cv.notify_all();
    }
    bool waitSeen(size_t n) {
        std::unique_lock<std::mutex> lk(m);
        return cv.wait_for(lk, kBound, [&] { return seen.size() >= n; });
    }
};

TestBinder::Handler recording(std::shared_ptr<Recorder> r) {
    return [r](TestBinder&, uint32_t, const Parcel& data, Parcel* reply, uint32_t,
               const IBinder::TransactCallback&) -> status_t {
        int32_t seq = -1;
        data.readInt32(&seq);
        std::unique_lock<std::mutex> lk(r->m);
        r->mostInside = std::max(r->mostInside, ++r->inside);
        r->seen.push_back(seq);
        r->cv.notify_all();
        EXPECT_TRUE(r->cv.wait_for(lk, kBound, [&] { return r->open; }));
        --r->inside;
        return reply->writeInt32(seq);
    };
}

class Limits : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(service->state()->setThreadPoolConfiguration(4, false), OK);
        service->state()->startThreadPool();
        object = makeBinder(*service, recording(recorder));
        remote = client->translate(object);
    }
    void TearDown() override {
        recorder->release();
        service->kill();
    }
    status_t call(int32_t seq, size_t bytes, uint32_t flags = 0) {
        return client->run([&] {
            Request r(seq, bytes);
            return r.send(remote, flags);
        });
    }

    std::shared_ptr<Process> service = Process::create("service");
    std::shared_ptr<Process> client = Process::create("client");
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    sp<TestBinder> object;
    sp<IBinder> remote;
};

TEST_F(Limits, DefaultsAreTheDevicesAndCanBeChanged) {
    EXPECT_EQ(service->bufferSpace(), kDefaultSpace);
    EXPECT_EQ(service->descriptorLimit(), 1024u);
    EXPECT_EQ(Process::defaultProcess().bufferSpace(), kDefaultSpace);
    service->setBufferSpace(4 << 20);
    service->setDescriptorLimit(16);
    EXPECT_EQ(service->bufferSpace(), size_t{4} << 20);
    EXPECT_EQ(service->descriptorLimit(), 16u);
    EXPECT_EQ(client->bufferSpace(), kDefaultSpace);
}

// A flood of one-way requests while the service is held: accepted until half the space is
// held, then refused; everything accepted is served once, one at a time and in order, and the
// service (and every other caller) keeps working meanwhile and after.
TEST_F(Limits, OnewayFloodIsRefusedPastHalfTheSpace) {
    constexpr size_t kPayload = 4096;
    constexpr int kAttempts = 20000;
    recorder->hold();
    const size_t fdsBefore = openDescriptors();
    const size_t heapBefore = heapInUse();
    int accepted = 0;
    int refused = 0;
    client->run([&] {
        for (int i = 0; i < kAttempts; ++i) {
            Request r(accepted, kPayload);
            const status_t st = r.send(remote, IBinder::FLAG_ONEWAY);
            if (st == OK) {
                ++accepted;
            } else {
                EXPECT_EQ(st, FAILED_TRANSACTION);
                ++refused;
            }
        }
    });
    const size_t heapAfter = heapInUse();
    const size_t heapGrowth = heapAfter > heapBefore ? heapAfter - heapBefore : 0;
    // Each request is its payload and a little framing.
    EXPECT_LE(static_cast<size_t>(accepted) * kPayload, kDefaultSpace / 2);
    EXPECT_GE(static_cast<size_t>(accepted) * (kPayload + 256), kDefaultSpace / 2);
    EXPECT_EQ(accepted + refused, kAttempts);
    // The backlog holds about half the space, not the 80 MiB sent.
    EXPECT_LT(heapGrowth, size_t{4} << 20);
    EXPECT_EQ(openDescriptors(), fdsBefore);

    // The other half is there for two-way calls, from this client and from anyone else.
    auto other = Process::create("other");
    sp<IBinder> fromOther = other->translate(object);
    auto twoWay = std::async(std::launch::async, [&] {
        return other->run([&] {
            Request r(-1, 64);
            Parcel reply;
            status_t st = r.send(fromOther, 0, &reply);
            int32_t v = 0;
            if (st == OK) st = reply.readInt32(&v);
            return st == OK ? v : st;
        });
    });
    ASSERT_TRUE(recorder->waitSeen(2));  // the first one-way and the two-way call are inside
    recorder->release();
    ASSERT_EQ(twoWay.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(twoWay.get(), -1);
    ASSERT_TRUE(recorder->waitSeen(static_cast<size_t>(accepted) + 1));

    std::vector<int32_t> oneways;
    {
        std::lock_guard<std::mutex> lk(recorder->m);
        for (int32_t seq : recorder->seen) {
            if (seq >= 0) oneways.push_back(seq);
        }
        // One-way requests one at a time: only the two-way call ever ran beside one.
        EXPECT_LE(recorder->mostInside, 2);
    }
    ASSERT_EQ(oneways.size(), static_cast<size_t>(accepted));
    for (int i = 0; i < accepted; ++i) EXPECT_EQ(oneways[static_cast<size_t>(i)], i);

    // Served and released, the space is free again.
    EXPECT_EQ(call(7, kPayload), OK);
    EXPECT_EQ(call(8, kPayload, IBinder::FLAG_ONEWAY), OK);
    ASSERT_TRUE(recorder->waitSeen(static_cast<size_t>(accepted) + 3));
    EXPECT_EQ(object->calls.load(), accepted + 3);
}

struct OversizedCase {
    const char* name;
    size_t bytes;
    uint32_t flags;
};

class Oversized : public Limits, public ::testing::WithParamInterface<OversizedCase> {};

// Refused at the sender with FAILED_TRANSACTION: nothing reaches the service, no descriptor is
// left behind, the sender's own descriptor stays open, and the service answers afterwards.
TEST_P(Oversized, RequestFailsWithoutReachingTheService) {
    const OversizedCase& c = GetParam();
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const size_t fdsBefore = openDescriptors();
    client->run([&] {
        Request r(1, c.bytes, 2, pipeFds[1]);
        EXPECT_EQ(r.send(remote, c.flags), FAILED_TRANSACTION);
    });
    EXPECT_EQ(openDescriptors(), fdsBefore);
    EXPECT_EQ(::write(pipeFds[1], "k", 1), 1);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    EXPECT_EQ(object->calls.load(), 0);
    EXPECT_EQ(call(2, 64), OK);
    EXPECT_EQ(object->calls.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Binder, Oversized,
    ::testing::Values(OversizedCase{"TwoWay64MiB", size_t{64} << 20, 0},
                      OversizedCase{"TwoWayJustOverTheSpace", kDefaultSpace, 0},
                      OversizedCase{"OnewayOverHalfTheSpace", kDefaultSpace / 2, IBinder::FLAG_ONEWAY},
                      OversizedCase{"Oneway64MiB", size_t{64} << 20, IBinder::FLAG_ONEWAY}),
    [](const ::testing::TestParamInfo<OversizedCase>& info) { return std::string(info.param.name); });

struct SpaceCase {
    const char* name;
    size_t space;
    size_t bytes;
    status_t expected;
};

class GivenSpace : public Limits, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(GivenSpace, BoundsTheRequestsItTakes) {
    const SpaceCase& c = GetParam();
    if (c.space != 0) service->setBufferSpace(c.space);
    EXPECT_EQ(call(1, c.bytes), c.expected);
    EXPECT_EQ(object->calls.load(), c.expected == OK ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Binder, GivenSpace,
                         ::testing::Values(SpaceCase{"DefaultTakesAlmostAll", 0, kDefaultSpace - 256, OK},
                                           SpaceCase{"DefaultRefuses1MiB", 0, size_t{1} << 20, FAILED_TRANSACTION},
                                           SpaceCase{"LargerTakes2MiB", size_t{3} << 20, size_t{2} << 20, OK},
                                           SpaceCase{"LargerRefusesMore", size_t{3} << 20, size_t{3} << 20,
                                                     FAILED_TRANSACTION},
                                           SpaceCase{"SmallerRefuses", 4096, 8192, FAILED_TRANSACTION}),
                         [](const ::testing::TestParamInfo<SpaceCase>& info) { return std::string(info.param.name); });

// Descriptors in flight to one process: held by the requests it has not released yet; past the
// bound a transaction is refused, and none of its descriptors stays open.
TEST_F(Limits, DescriptorsInFlightAreBounded) {
    service->setDescriptorLimit(4);
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    recorder->hold();
    const size_t fdsBefore = openDescriptors();
    client->run([&] {
        Request first(0, 16, 3, pipeFds[1]);
        EXPECT_EQ(first.send(remote, IBinder::FLAG_ONEWAY), OK);
    });
    ASSERT_TRUE(recorder->waitSeen(1));
    EXPECT_EQ(openDescriptors(), fdsBefore + 3);  // the service's duplicates, while it holds the request
    client->run([&] {
        Request oneway(1, 16, 2, pipeFds[1]);
        EXPECT_EQ(oneway.send(remote, IBinder::FLAG_ONEWAY), FAILED_TRANSACTION);
        Request twoWay(2, 16, 2, pipeFds[1]);
        EXPECT_EQ(twoWay.send(remote, 0), FAILED_TRANSACTION);
    });
    EXPECT_EQ(openDescriptors(), fdsBefore + 3);
    recorder->release();
    // Released with the first request; the bound takes four again.
    status_t st = FAILED_TRANSACTION;
    for (int i = 0; i < 1000 && st == FAILED_TRANSACTION; ++i) {
        st = client->run([&] {
            Request r(3, 16, 4, pipeFds[1]);
            return r.send(remote, 0);
        });
        if (st == FAILED_TRANSACTION) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(st, OK);
    EXPECT_EQ(object->calls.load(), 2);
    EXPECT_EQ(openDescriptors(), fdsBefore);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

// A reply counts against the caller until the caller releases its reply parcel; one that does
// not fit fails the call, and its descriptors are closed.
TEST(ReplySpace, CountsAgainstTheCaller) {
    auto service = Process::create("service");
    auto client = Process::create("client");
    service->state()->startThreadPool();
    client->setBufferSpace(64 << 10);
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    sp<TestBinder> object = makeBinder(*service,
                                       [&](TestBinder&, uint32_t, const Parcel& data, Parcel* reply, uint32_t,
                                           const IBinder::TransactCallback& cb) -> status_t {
                                           int32_t kib = 0;
                                           data.readInt32(&kib);
                                           std::vector<uint8_t> bytes(static_cast<size_t>(kib) << 10, 1);
                                           native_handle_t* h = native_handle_create(1, 0);
                                           h->data[0] = pipeFds[1];
                                           size_t handle = 0;
                                           reply->writeBuffer(bytes.data(), bytes.size(), &handle);
                                           reply->writeNativeHandleNoDup(h);
                                           cb(*reply);
                                           native_handle_delete(h);
                                           return OK;
                                       });
    sp<IBinder> remote = client->translate(object);
    const size_t fdsBefore = openDescriptors();
    auto ask = [&](int32_t kib, Parcel* reply) {
        return client->run([&] {
            Parcel data;
            data.writeInt32(kib);
            return remote->transact(1, data, reply, 0);
        });
    };
    {
        Parcel tooBig;
        EXPECT_EQ(ask(100, &tooBig), FAILED_TRANSACTION);
        EXPECT_FALSE(tooBig.isReceived());
    }
    EXPECT_EQ(openDescriptors(), fdsBefore);
    {
        Parcel held;
        ASSERT_EQ(ask(40, &held), OK);
        EXPECT_EQ(openDescriptors(), fdsBefore + 1);
        Parcel second;
        EXPECT_EQ(ask(40, &second), FAILED_TRANSACTION);  // the first still holds 40 KiB of 64
        held.freeData();
        EXPECT_EQ(ask(40, &second), OK);
    }
    EXPECT_EQ(openDescriptors(), fdsBefore);
    EXPECT_EQ(object->calls.load(), 4);
    // The service's own space was never the limit.
    EXPECT_EQ(service->bufferSpace(), kDefaultSpace);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

// One-way requests to one node are served one at a time, in the order sent, even with a pool of
// many threads; different nodes do not wait for each other's order.
TEST(OnewayOrder, PerNodeInTheOrderSent) {
    auto service = Process::create("service");
    auto client = Process::create("client");
    ASSERT_EQ(service->state()->setThreadPoolConfiguration(8, false), OK);
    service->state()->startThreadPool();
    constexpr int kNodes = 3;
    constexpr int kPerNode = 300;
    struct Seen {
        std::mutex m;
        std::vector<int32_t> order;
        std::atomic<int> inside{0};
        std::atomic<int> overlaps{0};
    };
    std::vector<std::shared_ptr<Seen>> seen;
    std::vector<sp<IBinder>> remotes;
    std::vector<sp<TestBinder>> objects;
    for (int n = 0; n < kNodes; ++n) {
        auto s = std::make_shared<Seen>();
        seen.push_back(s);
        objects.push_back(makeBinder(*service,
                                     [s](TestBinder&, uint32_t, const Parcel& data, Parcel*, uint32_t,
                                         const IBinder::TransactCallback&) -> status_t {
                                         if (s->inside.fetch_add(1) != 0) ++s->overlaps;
                                         int32_t seq = -1;
                                         data.readInt32(&seq);
                                         std::this_thread::yield();
                                         {
                                             std::lock_guard<std::mutex> lk(s->m);
                                             s->order.push_back(seq);
                                         }
                                         s->inside.fetch_sub(1);
                                         return OK;
                                     }));
        remotes.push_back(client->translate(objects.back()));
    }
    client->run([&] {
        for (int i = 0; i < kPerNode; ++i) {
            for (int n = 0; n < kNodes; ++n) {
                Parcel data;
                data.writeInt32(i);
                status_t st = remotes[static_cast<size_t>(n)]->transact(1, data, nullptr, IBinder::FLAG_ONEWAY);
                while (st == FAILED_TRANSACTION) {  // the backlog is full: wait for room
                    std::this_thread::yield();
                    st = remotes[static_cast<size_t>(n)]->transact(1, data, nullptr, IBinder::FLAG_ONEWAY);
                }
                ASSERT_EQ(st, OK);
            }
        }
    });
    for (int n = 0; n < kNodes; ++n) {
        const auto deadline = std::chrono::steady_clock::now() + kBound;
        auto& s = *seen[static_cast<size_t>(n)];
        // The handler's own record, not the call count: that one is taken before the handler runs.
        std::unique_lock<std::mutex> lk(s.m);
        while (s.order.size() < static_cast<size_t>(kPerNode) && std::chrono::steady_clock::now() < deadline) {
            lk.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            lk.lock();
        }
        ASSERT_EQ(s.order.size(), static_cast<size_t>(kPerNode));
        for (int i = 0; i < kPerNode; ++i) EXPECT_EQ(s.order[static_cast<size_t>(i)], i) << "node " << n;
        EXPECT_EQ(s.overlaps.load(), 0);
    }
    service->kill();
}

// Killing a process with one-way requests waiting behind a busy one drops them, descriptors
// included; the sender goes on.
TEST(OnewayOrder, BacklogGoesWithItsProcess) {
    auto service = Process::create("service");
    auto client = Process::create("client");
    service->state()->startThreadPool();
    auto entered = std::make_shared<Latch>();
    auto release = std::make_shared<Latch>();
    sp<TestBinder> object = makeBinder(
        *service,
        [=](TestBinder&, uint32_t, const Parcel&, Parcel*, uint32_t, const IBinder::TransactCallback&) -> status_t {
            entered->open();
            EXPECT_TRUE(release->wait());
            return OK;
        });
    sp<IBinder> remote = client->translate(object);
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const size_t fdsBefore = openDescriptors();
    client->run([&] {
        for (int i = 0; i < 5; ++i) {
            Request r(i, 16, 1, pipeFds[1]);
            EXPECT_EQ(r.send(remote, IBinder::FLAG_ONEWAY), OK);
        }
    });
    ASSERT_TRUE(entered->wait());
    EXPECT_EQ(openDescriptors(), fdsBefore + 5);
    service->kill();
    release->open();
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (openDescriptors() != fdsBefore && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(openDescriptors(), fdsBefore);
    EXPECT_EQ(object->calls.load(), 1);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

// A thread that frees the transport's objects without ever allocating one (a pool thread that
// serves only one-way requests) gives back what it kept for reuse when it ends.
TEST(ThreadEnd, ServerThreadKeepsNothingAfterItEnds) {
    constexpr int kRounds = 40;
    constexpr int kRequests = 32;
    auto round = [] {
        auto service = Process::create("service");
        auto client = Process::create("client");
        std::mutex m;
        std::condition_variable cv;
        int served = 0;
        sp<TestBinder> object = makeBinder(
            *service,
            [&](TestBinder&, uint32_t, const Parcel&, Parcel*, uint32_t, const IBinder::TransactCallback&) -> status_t {
                std::lock_guard<std::mutex> lk(m);
                ++served;
                cv.notify_all();
                return OK;
            });
        sp<IBinder> remote = client->translate(object);
        std::thread server([&] { service->run([] { android::hardware::joinRpcThreadpool(); }); });
        // The joining thread is the pool's only one; requests are taken once it has joined.
        const auto deadline = std::chrono::steady_clock::now() + kBound;
        while (!service->state()->isThreadPoolStarted() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        client->run([&] {
            for (int i = 0; i < kRequests; ++i) {
                Request r(i, 512);
                EXPECT_EQ(r.send(remote, IBinder::FLAG_ONEWAY), OK);
            }
        });
        {
            std::unique_lock<std::mutex> lk(m);
            EXPECT_TRUE(cv.wait_for(lk, kBound, [&] { return served == kRequests; }));
        }
        service->kill();
        server.join();
    };
    round();
    const size_t heapBefore = heapInUse();
    for (int i = 0; i < kRounds; ++i) round();
    const size_t heapAfter = heapInUse();
    const size_t growth = heapAfter > heapBefore ? heapAfter - heapBefore : 0;
    // A process's own record stays for the run (a few KiB, more while earlier tests' threads
    // wind down); what a thread kept for reuse (about 22 KiB) must not.
    EXPECT_LT(growth / kRounds, size_t{12} << 10);
}

}  // namespace
}  // namespace binder_test
