/*
 * Runs binder transactions between Process objects that live in one test program, from the parcel
 * a caller writes to the reply it reads back. A test makes an object in one Process, has another
 * translate it into a proxy, and calls transact inside run, so that the current process decides
 * how binders are seen. The handler runs as the serving process and answers through the callback
 * or through its written reply and status. The two-process tests share a fixture that starts the
 * service's pool first, because a call to a process without a started pool is refused. The last
 * tests call local objects directly, which needs no pool.
 */
#include <cutils/native_handle.h>
#include <fcntl.h>
#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlSupport.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <vector>

#include "BinderTestSupport.h"

namespace binder_test {
namespace {

using android::BAD_VALUE;
using android::DEAD_OBJECT;
using android::UNKNOWN_TRANSACTION;
using android::WOULD_BLOCK;
using android::hardware::hidl_string;
using android::hardware::hidl_vec;
using android::hardware::readEmbeddedFromParcel;
using android::hardware::writeEmbeddedToParcel;

// The token goes into the request before anything else and is checked before anything else is
// read, so both sides must use this one string.
constexpr const char* kToken = "test.binder@1.0::IRich";

// Writes the vector as a tree of buffers: the hidl_vec header, then the element array as its
// child, then the characters of each string as children of the array. readStrings walks the same
// tree in the same order, so the two must be changed together. The first failing step ends the
// work and its status is returned.
status_t writeStrings(Parcel* p, const hidl_vec<hidl_string>& v) {
    size_t parent = 0;
    size_t child = 0;
    status_t st = p->writeBuffer(&v, sizeof(v), &parent);
    if (st != OK) return st;
    // The array is attached at offset 0 of the header, which is where hidl_vec keeps its data
    // pointer.
    st = p->writeEmbeddedBuffer(v.data(), v.size() * sizeof(hidl_string), &child, parent, 0);
    for (size_t i = 0; st == OK && i < v.size(); ++i) {
        // Each string's characters are attached to that string's own slot in the array. With the
        // 16-byte hidl_string, element 2 sits at offset 32.
        st = writeEmbeddedToParcel(v[i], p, child, i * sizeof(hidl_string));
    }
    return st;
}

// Follows writeStrings step by step and leaves *out pointing into the parcel's own memory, so the
// vector may be used only as long as the parcel lives. If the header can't be read, *out is left
// alone; if a later step fails, *out is set all the same, so check the status before using it.
status_t readStrings(const Parcel& p, const hidl_vec<hidl_string>** out) {
    size_t parent = 0;
    size_t child = 0;
    const void* header = nullptr;
    const void* elements = nullptr;
    status_t st = p.readBuffer(sizeof(hidl_vec<hidl_string>), &parent, &header);
    if (st != OK) return st;
    const auto* v = static_cast<const hidl_vec<hidl_string>*>(header);
    // The size comes from the header just read. The nullable form is used because an empty vector
    // can have a null element array, with 0 bytes to read.
    st = p.readNullableEmbeddedBuffer(v->size() * sizeof(hidl_string), &child, parent, 0, &elements);
    for (size_t i = 0; st == OK && i < v->size(); ++i) {
        st = readEmbeddedFromParcel((*v)[i], p, child, i * sizeof(hidl_string));
    }
    *out = v;
    return st;
}

// Puts a bar after every element, so empty strings stay visible in a comparison: "a", "" and "b"
// give "a||b|".
std::string joined(const hidl_vec<hidl_string>& v) {
    std::string s;
    for (const auto& e : v) s += std::string(e) + "|";
    return s;
}

// Owns both ends of a pipe. A closed end is set to -1, so an early close followed by the
// destructor doesn't close the same number twice, when it might already belong to another
// descriptor.
struct Pipe {
    Pipe() { EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0); }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    void closeRead() {
        if (fds[0] >= 0) ::close(fds[0]);
        fds[0] = -1;
    }
    void closeWrite() {
        if (fds[1] >= 0) ::close(fds[1]);
        fds[1] = -1;
    }
    // Makes a single read of at most 16 bytes and returns an empty string at end of file or on
    // error. With nothing in the pipe it blocks for as long as any write end is open, duplicates
    // included, so the byte should be written before this is called.
    std::string readSome() {
        char buf[16] = {};
        const ssize_t n = ::read(fds[0], buf, sizeof(buf));
        return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    }
    int fds[2] = {-1, -1};
};

// Each test gets a fresh service and client. Only the service's pool is started, so transactions
// go from client to service; a test that calls into the client has to start that pool itself.
class TwoProcesses : public ::testing::Test {
  protected:
    void SetUp() override { service->state()->startThreadPool(); }

    // The client's proxy for a binder of the service.
    sp<IBinder> fromClient(const sp<IBinder>& binder) { return client->translate(binder); }

    std::shared_ptr<Process> service = Process::create("service");
    std::shared_ptr<Process> client = Process::create("client");
};

// Scalars, a nested string vector, a native handle and binders in both directions, in one call.
TEST_F(TwoProcesses, CarriesEveryKindOfDataBothWays) {
    // These two objects are never called in this test. They only travel: one from the client to
    // the service and back, the other from the service to the client.
    sp<TestBinder> clientObject = makeBinder(*client, adder(0));
    sp<TestBinder> serviceOther = makeBinder(*service, adder(0));
    // Stored by the handler while it runs in the service and read by the test once the call is
    // over.
    std::atomic<int> receivedFd{-1};
    Process* servicePtr = service.get();
    sp<TestBinder> serviceObject =
        makeBinder(*service,
                   [&, servicePtr](TestBinder&, uint32_t code, const Parcel& data, Parcel* reply, uint32_t,
                                   const IBinder::TransactCallback& cb) -> status_t {
                       EXPECT_EQ(code, 7u);
                       EXPECT_EQ(&Process::current(), servicePtr);
                       // The token stands at the front of the parcel, so it has to be consumed
                       // before the scalars can be read.
                       if (!data.enforceInterface(kToken)) return android::BAD_TYPE;
                       int32_t i32 = 0;
                       uint64_t u64 = 0;
                       bool flag = false;
                       double d = 0;
                       // The reads must keep the order of the client's writes below, since values
                       // are found by position alone.
                       EXPECT_EQ(data.readInt32(&i32), OK);
                       EXPECT_EQ(data.readUint64(&u64), OK);
                       EXPECT_EQ(data.readBool(&flag), OK);
                       EXPECT_EQ(data.readDouble(&d), OK);
                       EXPECT_EQ(i32, -7);
                       EXPECT_EQ(u64, 0x1122334455667788u);
                       EXPECT_TRUE(flag);
                       EXPECT_EQ(d, 2.5);
                       const hidl_vec<hidl_string>* names = nullptr;
                       EXPECT_EQ(readStrings(data, &names), OK);
                       const native_handle_t* handle = nullptr;
                       // The handle is borrowed from the request: its descriptor may be used
                       // during the call but must be neither kept nor closed here.
                       EXPECT_EQ(data.readNativeHandleNoDup(&handle), OK);
                       sp<IBinder> peer;
                       sp<IBinder> none;
                       EXPECT_EQ(data.readStrongBinder(&peer), OK);
                       EXPECT_EQ(data.readNullableStrongBinder(&none), OK);
                       // A failed EXPECT doesn't leave the handler, so the pointers are tested
                       // again before they are dereferenced. A null one turns into BAD_VALUE for
                       // the client, whose own check then fails too.
                       if (names == nullptr || handle == nullptr || peer == nullptr) return BAD_VALUE;
                       EXPECT_EQ(none, nullptr);
                       EXPECT_EQ(joined(*names), "alpha||gamma with spaces|");
                       EXPECT_EQ(handle->numFds, 1);
                       EXPECT_EQ(handle->numInts, 1);
                       // A native handle stores its descriptors first and its integers after them,
                       // so with one of each data[0] is the descriptor and data[1] is the 42.
                       EXPECT_EQ(handle->data[1], 42);
                       receivedFd = handle->data[0];
                       // The test reads this byte from its own end of the pipe, which proves that
                       // the received descriptor leads to the same pipe.
                       EXPECT_EQ(::write(handle->data[0], "x", 1), 1);
                       // The client's object is a proxy here, held by this process.
                       BpHwBinder* proxy = peer->remoteBinder();
                       EXPECT_NE(proxy, nullptr);
                       if (proxy != nullptr) {
                           EXPECT_EQ(proxy->holder(), servicePtr);
                       }

                       // The reply refers to the request's own strings: no copy on the way back either.
                       EXPECT_EQ(reply->writeInt32(i32 * 2), OK);
                       EXPECT_EQ(writeStrings(reply, *names), OK);
                       EXPECT_EQ(reply->writeStrongBinder(peer), OK);
                       EXPECT_EQ(reply->writeStrongBinder(serviceOther), OK);
                       // The same object is written twice so that the client can check that both
                       // reads yield one proxy.
                       EXPECT_EQ(reply->writeStrongBinder(serviceOther), OK);
                       // The reply is handed over while the request is still alive, which matters
                       // because the reply's strings point into it.
                       cb(*reply);
                       return OK;
                   });

    Pipe pipe;
    // The handle only borrows the write end. It is freed later with native_handle_delete, which
    // closes nothing, and the descriptor stays the property of pipe.
    native_handle_t* handle = native_handle_create(1, 1);
    handle->data[0] = pipe.fds[1];
    handle->data[1] = 42;
    hidl_vec<hidl_string> names{hidl_string("alpha"), hidl_string(""), hidl_string("gamma with spaces")};

    sp<IBinder> remote = fromClient(serviceObject);
    ASSERT_NE(remote->remoteBinder(), nullptr);
    int callbacks = 0;
    // Holds the first proxy beyond the parcel it came from, so that a later transaction can be
    // compared with a proxy that is still alive.
    sp<IBinder> firstOther;
    // Everything inside runs as the client, so binders are written and read from its point of
    // view. A failed ASSERT leaves only this lambda; the checks after run are still made.
    client->run([&] {
        Parcel data;
        ASSERT_EQ(data.writeInterfaceToken(kToken), OK);
        ASSERT_EQ(data.writeInt32(-7), OK);
        ASSERT_EQ(data.writeUint64(0x1122334455667788u), OK);
        ASSERT_EQ(data.writeBool(true), OK);
        ASSERT_EQ(data.writeDouble(2.5), OK);
        ASSERT_EQ(writeStrings(&data, names), OK);
        ASSERT_EQ(data.writeNativeHandleNoDup(handle), OK);
        ASSERT_EQ(data.writeStrongBinder(clientObject), OK);
        ASSERT_EQ(data.writeStrongBinder(nullptr), OK);
        Parcel reply;
        ASSERT_EQ(remote->transact(7, data, &reply, 0,
                                   [&](Parcel& r) {
                                       ++callbacks;
                                       // The callback gets the caller's own reply parcel, not a
                                       // temporary one, so the results can be read from either.
                                       EXPECT_EQ(&r, &reply);
                                   }),
                  OK);
        int32_t doubled = 0;
        ASSERT_EQ(reply.readInt32(&doubled), OK);
        EXPECT_EQ(doubled, -14);
        const hidl_vec<hidl_string>* echoed = nullptr;
        ASSERT_EQ(readStrings(reply, &echoed), OK);
        EXPECT_EQ(joined(*echoed), "alpha||gamma with spaces|");
        // The strings have the same content but come from the reply's memory, not from the array
        // the client sent.
        EXPECT_NE(echoed->data(), names.data());
        sp<IBinder> home;
        sp<IBinder> other1;
        sp<IBinder> other2;
        ASSERT_EQ(reply.readStrongBinder(&home), OK);
        ASSERT_EQ(reply.readStrongBinder(&other1), OK);
        ASSERT_EQ(reply.readStrongBinder(&other2), OK);
        // Sent to the service and back home: the very same local object.
        EXPECT_EQ(home.get(), static_cast<IBinder*>(clientObject.get()));
        ASSERT_NE(other1->remoteBinder(), nullptr);
        EXPECT_EQ(other1->remoteBinder()->holder(), client.get());
        EXPECT_EQ(other1, other2);
        firstOther = other1;
    });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(pipe.readSome(), "x");
    // The service wrote through its own duplicate of the descriptor.
    EXPECT_NE(receivedFd.load(), pipe.fds[1]);
    EXPECT_EQ(::fcntl(receivedFd.load(), F_GETFD), -1);  // closed with the received parcel
    native_handle_delete(handle);

    // Received again in a later transaction: still the same proxy in the client.
    sp<TestBinder> giver =
        makeBinder(*service, [&](TestBinder&, uint32_t, const Parcel&, Parcel* reply, uint32_t,
                                 const IBinder::TransactCallback&) { return reply->writeStrongBinder(serviceOther); });
    // The giver ignores its callback. Its written reply is sent because writeStrongBinder's OK is
    // also the handler's result.
    client->run([&] {
        Parcel data;
        Parcel reply;
        ASSERT_EQ(fromClient(giver)->transact(1, data, &reply), OK);
        sp<IBinder> again;
        ASSERT_EQ(reply.readStrongBinder(&again), OK);
        EXPECT_EQ(again, firstOther);
    });
}

// The ways a handler can end a call; each has its own branch in the switch of the test below.
enum class ReplyMode { Written, Callback, CallbackThenError, CallbackTwice, ErrorOnly };

// One row of the table: name becomes the end of the test's name, mode picks the handler's branch,
// and expected is the status that transact must return.
struct ReplyCase {
    const char* name;
    ReplyMode mode;
    status_t expected;
    int32_t expectedValue;  // what the caller reads first, when OK
};

// Adds a table row to the two-process fixture, so every row runs with a fresh service and client.
class ReplyModes : public TwoProcesses, public ::testing::WithParamInterface<ReplyCase> {};

// The reply handed to the callback wins; otherwise the written reply goes if onTransact said
// OK; otherwise its status is the caller's result and no reply is seen.
TEST_P(ReplyModes, ReachTheCallerAsDocumented) {
    const ReplyCase& c = GetParam();
    sp<TestBinder> object = makeBinder(*service,
                                       [&c](TestBinder&, uint32_t, const Parcel&, Parcel* reply, uint32_t,
                                            const IBinder::TransactCallback& cb) -> status_t {
                                           // Each mode writes a 1 before it branches. ErrorOnly
                                           // therefore also has a written reply, which shows that
                                           // such a reply is dropped when the handler fails
                                           // without calling back.
                                           reply->writeInt32(1);
                                           switch (c.mode) {
                                               case ReplyMode::Written:
                                                   return OK;
                                               case ReplyMode::Callback:
                                                   cb(*reply);
                                                   reply->writeInt32(99);  // after the hand-over: not sent
                                                   return OK;
                                               case ReplyMode::CallbackThenError:
                                                   // Once the reply is handed over the call is settled:
                                                   // the error returned next doesn't reach the caller,
                                                   // which gets OK and the 1.
                                                   cb(*reply);
                                                   return UNKNOWN_TRANSACTION;
                                               case ReplyMode::CallbackTwice: {
                                                   cb(*reply);
                                                   Parcel other;
                                                   other.writeInt32(2);
                                                   // The second hand-over carries a 2, but the caller
                                                   // must read 1 and see a single callback, so only the
                                                   // first one counts.
                                                   cb(other);
                                                   return OK;
                                               }
                                               case ReplyMode::ErrorOnly:
                                                   return android::BAD_TYPE;
                                           }
                                           // No enumerator gets here; the line gives the lambda a
                                           // result for a value outside the switch.
                                           return OK;
                                       });
    sp<IBinder> remote = fromClient(object);
    client->run([&] {
        Parcel data;
        Parcel reply;
        int callbacks = 0;
        const status_t st = remote->transact(1, data, &reply, 0, [&](Parcel&) { ++callbacks; });
        EXPECT_EQ(st, c.expected);
        // A failed call must not run the caller's callback, and expectedValue has no meaning for
        // it, so the reply isn't read.
        if (c.expected != OK) {
            EXPECT_EQ(callbacks, 0);
            return;
        }
        EXPECT_EQ(callbacks, 1);
        int32_t v = 0;
        ASSERT_EQ(reply.readInt32(&v), OK);
        EXPECT_EQ(v, c.expectedValue);
        // Nothing may follow the first value. If the 99 written after the hand-over had been sent,
        // 4 bytes would be left here.
        EXPECT_EQ(reply.dataAvail(), 0u);
    });
}

// The last argument builds the test names, such as
// Binder/ReplyModes.ReachTheCallerAsDocumented/Written. Each name must therefore be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Binder, ReplyModes,
                         ::testing::Values(ReplyCase{"Written", ReplyMode::Written, OK, 1},
                                           ReplyCase{"Callback", ReplyMode::Callback, OK, 1},
                                           ReplyCase{"CallbackThenError", ReplyMode::CallbackThenError, OK, 1},
                                           ReplyCase{"CallbackTwice", ReplyMode::CallbackTwice, OK, 1},
                                           ReplyCase{"ErrorOnly", ReplyMode::ErrorOnly, android::BAD_TYPE, 0}),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// Without FLAG_ONEWAY the call still waits for the handler, even though nobody wants the reply, so
// the count is already 1 when transact has returned.
TEST_F(TwoProcesses, NoCallbackAndNoReplyParcelAreAllowed) {
    sp<TestBinder> object = makeBinder(*service, adder(1));
    sp<IBinder> remote = fromClient(object);
    client->run([&] {
        Parcel data;
        data.writeInt32(1);
        EXPECT_EQ(remote->transact(1, data, nullptr, 0), OK);
    });
    EXPECT_EQ(object->calls.load(), 1);
}

// Before the start, two-way and oneway calls both get WOULD_BLOCK rather than being queued, and
// the count of 0 shows that neither reached the object. After the start the same proxy works
// without being translated again: 1 plus the adder's 1 is 2.
TEST_F(TwoProcesses, PoolNotStartedRefusesAtOnce) {
    // A separate process is needed because the fixture has already started the service's pool.
    auto idle = Process::create("idle");
    sp<TestBinder> object = makeBinder(*idle, adder(1));
    sp<IBinder> remote = client->translate(object);
    EXPECT_FALSE(idle->state()->isThreadPoolStarted());
    client->run([&] {
        int32_t out = 0;
        EXPECT_EQ(callInt(remote, 1, &out), WOULD_BLOCK);
        Parcel data;
        EXPECT_EQ(remote->transact(1, data, nullptr, IBinder::FLAG_ONEWAY), WOULD_BLOCK);
    });
    EXPECT_EQ(object->calls.load(), 0);

    idle->state()->startThreadPool();
    idle->state()->startThreadPool();  // a second start changes nothing
    EXPECT_TRUE(idle->state()->isThreadPoolStarted());
    client->run([&] {
        int32_t out = 0;
        EXPECT_EQ(callInt(remote, 1, &out), OK);
        EXPECT_EQ(out, 2);
    });
}

// Sixteen threads make 200 calls each through one shared proxy, 3200 in all. Each reply is
// computed from its own request, so a reply that reached the wrong caller would be noticed.
TEST_F(TwoProcesses, ManyThreadsCallAtOnce) {
    constexpr int kThreads = 16;
    constexpr int kCalls = 200;
    // The pool is already running from SetUp when its limit is set to 4; the upper bound at the
    // end of the test depends on this call.
    ASSERT_EQ(service->state()->setThreadPoolConfiguration(4, false), OK);
    std::mutex seenLock;
    std::set<std::thread::id> servingThreads;
    sp<TestBinder> object = makeBinder(*service,
                                       [&](TestBinder&, uint32_t, const Parcel& data, Parcel* reply, uint32_t,
                                           const IBinder::TransactCallback& cb) -> status_t {
                                           {
                                               // Handlers can run on several pool threads at once,
                                               // so the set needs a lock. The enclosing block
                                               // releases it before the parcels are handled, which
                                               // lets the rest of the handlers overlap.
                                               std::lock_guard<std::mutex> lk(seenLock);
                                               servingThreads.insert(std::this_thread::get_id());
                                           }
                                           int32_t a = 0;
                                           int32_t b = 0;
                                           status_t st = data.readInt32(&a);
                                           if (st == OK) st = data.readInt32(&b);
                                           if (st != OK) return st;
                                           // The result is different for every call because i
                                           // stays below 1000: thread 3 with call 17 gives 3017.
                                           reply->writeInt32(a * 1000 + b);
                                           cb(*reply);
                                           return OK;
                                       });
    sp<IBinder> remote = fromClient(object);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while earlier threads are already
        // running.
        threads.emplace_back([&, t] {
            // The new threads don't run inside client->run, so each one takes on the client as its
            // process for itself.
            host::ScopedProcess as(*client);
            for (int i = 0; i < kCalls; ++i) {
                Parcel data;
                Parcel reply;
                data.writeInt32(t);
                data.writeInt32(i);
                int32_t got = -1;
                // A failed call, an unreadable reply and a wrong number all count as one mismatch.
                // The initial -1 can't pass for a right answer, since those start at 0.
                if (remote->transact(1, data, &reply, 0) != OK || reply.readInt32(&got) != OK || got != t * 1000 + i) {
                    ++mismatches;
                }
            }
        });
    }
    // The threads use locals by reference, so they must all have ended before the totals are
    // checked and those locals go away.
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(object->calls.load(), kThreads * kCalls);
    std::lock_guard<std::mutex> lk(seenLock);
    // Only the bounds can be checked, because the number of pool threads that actually get work
    // depends on scheduling.
    EXPECT_GE(servingThreads.size(), 1u);
    EXPECT_LE(servingThreads.size(), 4u);
}

TEST_F(TwoProcesses, OnewayReturnsBeforeTheServiceRuns) {
    // Shared with the handler, which may still be on its way out when the test ends.
    auto release = std::make_shared<Latch>();
    // Opened by the handler after its write, so the test looks at the results only when they are
    // there.
    auto served = std::make_shared<Latch>();
    auto fdUsable = std::make_shared<std::atomic<int>>(0);
    sp<TestBinder> object = makeBinder(*service,
                                       [=](TestBinder&, uint32_t, const Parcel& data, Parcel*, uint32_t flags,
                                           const IBinder::TransactCallback&) -> status_t {
                                           EXPECT_TRUE(flags & IBinder::FLAG_ONEWAY);
                                           // The test opens this latch only after transact has
                                           // returned and the sender's write end is closed. If
                                           // transact waited for the handler, the test could not
                                           // get that far.
                                           EXPECT_TRUE(release->wait());
                                           const native_handle_t* h = nullptr;
                                           // By now the sender's descriptor is closed, so this
                                           // write can succeed only through a duplicate that the
                                           // request carries.
                                           if (data.readNativeHandleNoDup(&h) == OK && ::write(h->data[0], "o", 1) == 1)
                                               *fdUsable = 1;
                                           // The flag must be set before the latch opens, because
                                           // the test reads it as soon as its wait returns.
                                           served->open();
                                           return OK;
                                       });
    Pipe pipe;
    native_handle_t* handle = native_handle_create(1, 0);
    handle->data[0] = pipe.fds[1];
    sp<IBinder> remote = fromClient(object);
    client->run([&] {
        Parcel data;
        ASSERT_EQ(data.writeNativeHandleNoDup(handle), OK);
        EXPECT_EQ(remote->transact(1, data, nullptr, IBinder::FLAG_ONEWAY), OK);
    });
    // The sender's descriptor may go as soon as transact has returned.
    pipe.closeWrite();
    native_handle_delete(handle);
    release->open();
    ASSERT_TRUE(served->wait());
    EXPECT_EQ(fdUsable->load(), 1);
    EXPECT_EQ(pipe.readSome(), "o");
}

// The reply's descriptors travel even when the service closes its own right after handing the
// reply over.
TEST_F(TwoProcesses, ReplyDescriptorsOutliveTheHandler) {
    sp<TestBinder> object = makeBinder(*service,
                                       [](TestBinder&, uint32_t, const Parcel&, Parcel* reply, uint32_t,
                                          const IBinder::TransactCallback& cb) -> status_t {
                                           Pipe pipe;
                                           // The two bytes stay in the pipe's buffer, so they can
                                           // still be read after both of the handler's ends are
                                           // closed.
                                           EXPECT_EQ(::write(pipe.fds[1], "hi", 2), 2);
                                           native_handle_t* h = native_handle_create(1, 0);
                                           h->data[0] = pipe.fds[0];
                                           reply->writeNativeHandleNoDup(h);
                                           // Up to this call the reply depends on h and on the
                                           // open pipe. Afterwards both may go, so freeing the
                                           // handle has to stay below it.
                                           cb(*reply);
                                           native_handle_delete(h);
                                           return OK;  // the pipe closes here
                                       });
    sp<IBinder> remote = fromClient(object);
    client->run([&] {
        Parcel data;
        Parcel reply;
        ASSERT_EQ(remote->transact(1, data, &reply), OK);
        const native_handle_t* h = nullptr;
        ASSERT_EQ(reply.readNativeHandleNoDup(&h), OK);
        char buf[2] = {};
        // The descriptor belongs to the reply parcel, so it is read while reply is still in scope.
        EXPECT_EQ(::read(h->data[0], buf, 2), 2);
        EXPECT_EQ(std::string(buf, 2), "hi");
    });
}

// A request that cannot be rebuilt in the receiver fails with the rebuild's status; the
// handler never runs.
TEST_F(TwoProcesses, UnrebuildableRequestIsTheResult) {
    sp<TestBinder> object = makeBinder(*service, adder(0));
    sp<IBinder> remote = fromClient(object);
    Pipe pipe;
    // Duplicating and closing at once yields a number that was just valid and no longer is.
    // Nothing should open a descriptor between here and the call, since it could be given the same
    // number and the request would then succeed.
    const int closedFd = ::dup(pipe.fds[0]);
    ASSERT_GE(closedFd, 0);
    ::close(closedFd);
    native_handle_t* handle = native_handle_create(1, 0);
    handle->data[0] = closedFd;
    client->run([&] {
        Parcel data;
        // Writing succeeds even with the dead descriptor; the failure shows only when the request
        // is sent.
        ASSERT_EQ(data.writeNativeHandleNoDup(handle), OK);
        EXPECT_NE(remote->transact(1, data, nullptr, 0), OK);
    });
    native_handle_delete(handle);
    EXPECT_EQ(object->calls.load(), 0);
}

TEST_F(TwoProcesses, TranslationFollowsWhereTheObjectLives) {
    auto third = Process::create("third");
    sp<TestBinder> clientObject = makeBinder(*client, adder(0));
    sp<TestBinder> serviceObject = makeBinder(*service, adder(0));

    EXPECT_EQ(client->translate(nullptr), nullptr);
    // A local object of the receiver stays itself.
    EXPECT_EQ(client->translate(clientObject).get(), static_cast<IBinder*>(clientObject.get()));
    // Another process's object becomes the receiver's proxy, the same one every time.
    sp<IBinder> proxy = client->translate(serviceObject);
    ASSERT_NE(proxy->remoteBinder(), nullptr);
    EXPECT_EQ(proxy->remoteBinder()->holder(), client.get());
    EXPECT_EQ(client->translate(serviceObject), proxy);
    // A proxy comes home as the local object.
    EXPECT_EQ(service->translate(proxy).get(), static_cast<IBinder*>(serviceObject.get()));
    // A proxy seen from a third process is that process's own proxy for the same node.
    sp<IBinder> thirds = third->translate(proxy);
    ASSERT_NE(thirds->remoteBinder(), nullptr);
    EXPECT_NE(thirds, proxy);
    EXPECT_EQ(thirds->remoteBinder()->holder(), third.get());
    // The node is what the two proxies share: they are different objects with different holders,
    // but both lead to the service's object.
    EXPECT_EQ(thirds->remoteBinder()->node(), proxy->remoteBinder()->node());
    EXPECT_EQ(third->translate(serviceObject), thirds);
}

// Proxies keep the remote object alive, and only they do.
TEST_F(TwoProcesses, ProxiesHoldTheRemoteObject) {
    // The destruction hook holds its own share of the flag, so the flag exists whenever the hook
    // runs.
    auto destroyed = std::make_shared<std::atomic<bool>>(false);
    sp<IBinder> proxy;
    {
        // The inner block drops the test's own reference, which leaves the proxy as the one thing
        // that keeps the object alive.
        sp<TestBinder> object = makeBinder(*service, adder(5), [destroyed] { *destroyed = true; });
        proxy = fromClient(object);
    }
    EXPECT_FALSE(destroyed->load());
    client->run([&] {
        int32_t out = 0;
        EXPECT_EQ(callInt(proxy, 1, &out), OK);
        EXPECT_EQ(out, 6);
    });
    // Dropping the last proxy must destroy the object before clear returns, because the flag is
    // read right after it with no wait.
    proxy.clear();
    EXPECT_TRUE(destroyed->load());
}

// Calling the object itself stays on the caller's thread but switches to the owner as the current
// process, and binders are translated on the way in and on the way out. Neither process starts a
// pool.
TEST(LocalBinder, ReadsTheRequestFromTheStartOnTheCallingThread) {
    auto owner = Process::create("owner");
    auto other = Process::create("other");
    sp<TestBinder> foreign = makeBinder(*other, adder(0));
    sp<TestBinder> peer = makeBinder(*owner, adder(0));
    Process* ownerPtr = owner.get();
    sp<TestBinder> object = makeBinder(*owner,
                                       [&, ownerPtr](TestBinder& self, uint32_t, const Parcel& data, Parcel* reply,
                                                     uint32_t, const IBinder::TransactCallback& cb) -> status_t {
                                           EXPECT_EQ(&Process::current(), ownerPtr);
                                           EXPECT_TRUE(data.isReceived());
                                           EXPECT_EQ(data.dataPosition(), 0u);
                                           int32_t v = 0;
                                           sp<IBinder> own;
                                           sp<IBinder> theirs;
                                           EXPECT_EQ(data.readInt32(&v), OK);
                                           EXPECT_EQ(data.readStrongBinder(&own), OK);
                                           EXPECT_EQ(data.readStrongBinder(&theirs), OK);
                                           EXPECT_EQ(own.get(), static_cast<IBinder*>(peer.get()));
                                           // Another process's object arrives as the owner's proxy for it.
                                           EXPECT_NE(theirs->remoteBinder(), nullptr);
                                           reply->writeInt32(v * 3);
                                           // self is local to the owner, so the caller, which runs
                                           // as the other process, must receive a proxy for it.
                                           reply->writeStrongBinder(&self);
                                           cb(*reply);
                                           return OK;
                                       });

    const std::thread::id me = std::this_thread::get_id();
    // Called from a thread of another process: the reply's binders are as that process sees them.
    other->run([&] {
        Parcel data;
        data.writeInt32(4);
        data.writeStrongBinder(peer);
        data.writeStrongBinder(foreign);
        // After three writes the parcel stands at its end with nothing left to read. The handler
        // must nevertheless find it at position 0, and so gets the 4 that makes the reply 12.
        EXPECT_EQ(data.dataAvail(), 0u);
        Parcel reply;
        int callbacks = 0;
        ASSERT_EQ(object->transact(1, data, &reply, 0, [&](Parcel&) { ++callbacks; }), OK);
        EXPECT_EQ(callbacks, 1);
        int32_t v = 0;
        sp<IBinder> back;
        ASSERT_EQ(reply.readInt32(&v), OK);
        ASSERT_EQ(reply.readStrongBinder(&back), OK);
        EXPECT_EQ(v, 12);
        ASSERT_NE(back->remoteBinder(), nullptr);
        EXPECT_EQ(back->remoteBinder()->holder(), other.get());
    });
    EXPECT_EQ(object->lastThread(), me);
    // The switches made by run and by the local call must both be undone, leaving the thread in
    // the default process again.
    EXPECT_EQ(&Process::current(), &Process::defaultProcess());
}

TEST(LocalBinder, FailuresAndDefaults) {
    auto owner = Process::create("owner");
    // The object is made inside run because it takes the process that is current at its
    // construction as its owner.
    sp<BHwBinder> plain = owner->run([] { return sp<BHwBinder>(new BHwBinder); });
    EXPECT_EQ(plain->owner(), owner.get());
    Parcel data;
    Parcel reply;
    EXPECT_EQ(plain->transact(1, data, &reply), UNKNOWN_TRANSACTION);
    EXPECT_EQ(plain->linkToDeath(nullptr), android::INVALID_OPERATION);
    EXPECT_EQ(plain->unlinkToDeath(nullptr), android::INVALID_OPERATION);
    EXPECT_EQ(plain->localBinder(), plain.get());
    EXPECT_EQ(plain->remoteBinder(), nullptr);
    EXPECT_FALSE(plain->checkSubclass(nullptr));
    EXPECT_EQ(plain->getMinSchedulingPolicy(), 0);
    EXPECT_FALSE(plain->isRequestingSid());

    sp<TestBinder> object = makeBinder(*owner, adder(1));
    owner->kill();
    int32_t out = 0;
    // A dead owner refuses even a direct local call, and does so before the handler is reached:
    // the count stays 0.
    EXPECT_EQ(callInt(object, 1, &out), DEAD_OBJECT);
    EXPECT_EQ(object->calls.load(), 0);
}

}  // namespace
}  // namespace binder_test
