// The base proxy: its requests, the results it hands to callbacks, and what it makes of replies
// that went wrong. The proxies here stand in front of binders of the calling process; the
// cross-process suite does the same across processes.

#include <android/hidl/base/1.0/BpHwBase.h>
#include <hidl/Status.h>
#include <hwbinder/Parcel.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "RuntimeTestSupport.h"

namespace runtimetest {
namespace {

using namespace ::android::hidl::base::V1_0;
using ::android::FAILED_TRANSACTION;
using ::android::OK;
using ::android::status_t;
using ::android::hardware::BHwBinder;
using ::android::hardware::IBinder;
using ::android::hardware::Parcel;
using ::android::hardware::Status;

// Runs the base interface's calls through a BpHwBase and checks what comes back. Two fixtures
// share the work: this one puts the proxy in front of a real Probe, so a call travels through
// proxy, stub and implementation, while BaseProxyReplies replaces stub and implementation with a
// Scripted binder whose reply the test writes by hand. The table returned by methods() lets one
// loop drive the base methods despite their different signatures. In both fixtures the binder is
// local, so a reply is complete when the proxy call returns and the recorded state can be read
// right after it.
class BaseProxy : public RuntimeTest {
  protected:
    void SetUp() override {
        // The base SetUp has to come first: it resets the platform and registers the IProbe
        // factories, from which the cached binder for the probe is made on the following lines.
        RuntimeTest::SetUp();
        probe = new Probe();
        proxy = new BpHwBase(::android::hardware::getOrCreateCachedBinder(probe.get()));
    }
    // Kept beside the proxy so that a test can look at what reached the implementation.
    sp<Probe> probe;
    sp<IBase> proxy;
};

// The answer comes from the kind of object, not from where the binder lives: the probe is in this
// very process, and its proxy still counts as remote.
TEST_F(BaseProxy, IsRemote) { EXPECT_TRUE(proxy->isRemote()); }

TEST_F(BaseProxy, ResultsComeFromTheObjectBehindTheBinder) {
    // The callbacks copy into these standard containers because the data they are given belongs to
    // the reply and is valid only while the callback runs.
    std::vector<std::string> chain;
    std::string descriptor;
    std::vector<hidl_array<uint8_t, 32>> hashes;
    DebugInfo info;
    int calls = 0;
    EXPECT_TRUE(proxy
                    ->interfaceChain([&](const hidl_vec<hidl_string>& c) {
                        ++calls;
                        chain.assign(c.begin(), c.end());
                    })
                    .isOk());
    EXPECT_TRUE(proxy
                    ->interfaceDescriptor([&](const hidl_string& d) {
                        ++calls;
                        descriptor = d;
                    })
                    .isOk());
    EXPECT_TRUE(proxy
                    ->getHashChain([&](const hidl_vec<hidl_array<uint8_t, 32>>& h) {
                        ++calls;
                        hashes.assign(h.begin(), h.end());
                    })
                    .isOk());
    EXPECT_TRUE(proxy
                    ->getDebugInfo([&](const DebugInfo& i) {
                        ++calls;
                        info = i;
                    })
                    .isOk());
    EXPECT_EQ(4, calls);
    // The chain runs from the most derived interface to the root, and the hash chain below has to
    // follow the same order.
    EXPECT_EQ((std::vector<std::string>{IProbe::descriptor, IBase::descriptor}), chain);
    EXPECT_EQ(IProbe::descriptor, descriptor);
    EXPECT_EQ((std::vector<hidl_array<uint8_t, 32>>{IProbe::hash(), IBase::hash()}), hashes);
    EXPECT_EQ(0x5eedu, info.ptr);

    EXPECT_TRUE(proxy->ping().isOk());
    EXPECT_TRUE(proxy->notifySyspropsChanged().isOk());
    EXPECT_TRUE(proxy->setHALInstrumentation().isOk());
    const std::string here = "@" + host::Process::current().name();
    // The list holds the four recorded calls in the order they were made. The chain, descriptor
    // and hash queries are absent because Probe inherits those from IProbe and does not record
    // them. The process name is the current one, since a local binder runs the call in the
    // caller's process.
    EXPECT_EQ((std::vector<std::string>{"getDebugInfo" + here, "ping" + here, "notifySyspropsChanged" + here,
                                        "setHALInstrumentation" + here}),
              probe->takeCalls());
}

// The results have arrived; handing them to an empty callback ends the process.
TEST_F(BaseProxy, EmptyCallbackEndsTheProcess) {
    // EXPECT_DEATH runs its statement in a child process, so the proxy here survives and the four
    // cases can follow one another. The expected text is a regular expression, hence the escaped
    // full stop.
    EXPECT_DEATH(proxy->interfaceChain(nullptr),
                 "HidlBase: interfaceChain: _hidl_cb is empty, but must be callable\\.");
    EXPECT_DEATH(proxy->interfaceDescriptor(nullptr),
                 "HidlBase: interfaceDescriptor: _hidl_cb is empty, but must be callable\\.");
    EXPECT_DEATH(proxy->getHashChain(nullptr), "HidlBase: getHashChain: _hidl_cb is empty, but must be callable\\.");
    EXPECT_DEATH(proxy->getDebugInfo(nullptr), "HidlBase: getDebugInfo: _hidl_cb is empty, but must be callable\\.");
}

TEST_F(BaseProxy, DebugCarriesDescriptorAndOptions) {
    int fds[2];
    ASSERT_EQ(0, ::pipe(fds));
    // Room for one descriptor and no integers. The write end of the pipe goes to the probe, and
    // the read end stays here to show that the descriptor which arrived really works.
    native_handle_t* handle = native_handle_create(1, 0);
    handle->data[0] = fds[1];
    EXPECT_TRUE(proxy->debug(hidl_handle(handle), {"-a", "--all"}).isOk());
    EXPECT_EQ((std::vector<std::string>{"-a", "--all"}), probe->debugOptions);
    // Five is the length of "probe", the text written to the received descriptor. The write is
    // over when debug() returns, so the read below finds the same 5 bytes waiting in the pipe.
    EXPECT_EQ(5, probe->debugFdWrite);
    char buf[8] = {};
    EXPECT_EQ(5, ::read(fds[0], buf, sizeof(buf)));
    ::close(fds[0]);
    ::close(fds[1]);
    // Frees the handle structure but does not close the descriptors in it, which is why both pipe
    // ends are closed separately above.
    native_handle_delete(handle);

    // A null handle and an empty list are valid arguments. The options of the first call must be
    // replaced, not kept, for the next check to hold.
    EXPECT_TRUE(proxy->debug(hidl_handle(), {}).isOk());
    EXPECT_TRUE(probe->debugOptions.empty());
}

// A binder that records what the proxy sent and answers with whatever a test scripts.
class Scripted : public BHwBinder {
  public:
    // Must be set before the first transaction, because onTransact calls it without a test. What
    // it returns becomes the status of the transaction itself, while what it writes is the content
    // of the reply.
    std::function<status_t(Parcel*)> answer;
    std::vector<uint32_t> codes;
    std::vector<uint32_t> flags;
    // Starts true and is combined with each check, so a single request without the IBase token
    // turns it false for good.
    bool tokenSeen = true;

    // Bytes a scripted reply refers to, kept until the reply has gone.
    hidl_vec<hidl_string> strings{"only"};
    hidl_string text{"text"};
    hidl_vec<hidl_array<uint8_t, 32>> hashes{hidl_array<uint8_t, 32>()};

  protected:
    // Records the request before answering, so the codes and flags are there even when the
    // scripted answer is a failure. The reply callback is unnamed and not called; the reply is
    // simply left in the caller's parcel.
    status_t onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t f, TransactCallback) override {
        codes.push_back(code);
        flags.push_back(f);
        tokenSeen = tokenSeen && data.enforceInterface(IBase::descriptor);
        return answer(reply);
    }
};

// One call of each base method through the proxy; the callback, if any, counts its calls.
struct Method {
    const char* name;
    uint32_t code;
    // True for the four methods that hand results to a callback.
    // MalformedResultsFailWithoutCallingBack splits the table on it, since the other methods have
    // nothing to read after the status.
    bool hasResult;
    // Hides the differing signatures behind one. A method without a result callback leaves the
    // counter untouched, so checking it for 0 holds for those trivially.
    std::function<Return<void>(const sp<IBase>&, int* called)> call;
};

// The order of the entries matters: ElementCountsBeyondTheElementBufferAreRefused picks
// interfaceChain, interfaceDescriptor and getHashChain by the indexes 0, 2 and 3. It also keeps
// pointers to them, which stay valid because the table is a constant static built on first use.
const std::vector<Method>& methods() {
    static const std::vector<Method> kMethods = {
        {"interfaceChain", HIDL_INTERFACE_CHAIN_TRANSACTION, true,
         [](const sp<IBase>& p, int* n) { return p->interfaceChain([n](const auto&) { ++*n; }); }},
        {"debug", HIDL_DEBUG_TRANSACTION, false,
         [](const sp<IBase>& p, int*) { return p->debug(hidl_handle(), {"x"}); }},
        {"interfaceDescriptor", HIDL_INTERFACE_DESCRIPTOR_TRANSACTION, true,
         [](const sp<IBase>& p, int* n) { return p->interfaceDescriptor([n](const auto&) { ++*n; }); }},
        {"getHashChain", HIDL_GET_HASH_CHAIN_TRANSACTION, true,
         [](const sp<IBase>& p, int* n) { return p->getHashChain([n](const auto&) { ++*n; }); }},
        {"setHALInstrumentation", HIDL_SET_HAL_INSTRUMENTATION_TRANSACTION, false,
         [](const sp<IBase>& p, int*) { return p->setHALInstrumentation(); }},
        {"ping", HIDL_PING_TRANSACTION, false, [](const sp<IBase>& p, int*) { return p->ping(); }},
        {"getDebugInfo", HIDL_GET_DEBUG_INFO_TRANSACTION, true,
         [](const sp<IBase>& p, int* n) { return p->getDebugInfo([n](const auto&) { ++*n; }); }},
        {"notifySyspropsChanged", HIDL_NOTIFY_SYSPROPS_CHANGED_TRANSACTION, false,
         [](const sp<IBase>& p, int*) { return p->notifySyspropsChanged(); }},
    };
    return kMethods;
}

class BaseProxyReplies : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        scripted = new Scripted();
        // The proxy sits directly on the scripted binder, with no stub between them, so the reply
        // it parses is exactly what the test wrote.
        proxy = new BpHwBase(scripted);
    }
    sp<Scripted> scripted;
    sp<IBase> proxy;
};

TEST_F(BaseProxyReplies, EveryMethodSendsTheBaseTokenAndItsCodeTwoWay) {
    scripted->answer = [](Parcel* reply) { return ::android::hardware::writeToParcel(Status::ok(), reply); };
    std::vector<uint32_t> expected;
    for (const Method& m : methods()) {
        int called = 0;
        // The reply carries just an OK status, so the methods with results fail here. Asking
        // isOk() counts as checking the Return, which libhidl expects before a failed one is
        // destroyed.
        Return<void> ret = m.call(proxy, &called);
        (void)ret.isOk();  // results missing for some: not the point here
        expected.push_back(m.code);
    }
    EXPECT_EQ(expected, scripted->codes);
    // Flags of 0 mean a two-way call; a one-way call would carry a flag bit. This includes
    // notifySyspropsChanged, which returns nothing but still waits for its reply.
    EXPECT_EQ(std::vector<uint32_t>(expected.size(), 0u), scripted->flags);
    EXPECT_TRUE(scripted->tokenSeen);
}

// Replies without a usable status: every method answers a failed transaction status, and no
// callback runs.
TEST_F(BaseProxyReplies, TransportAndStatusFailuresBecomeFailedStatus) {
    struct Case {
        const char* name;
        std::function<status_t(Parcel*)> answer;
        // 0 stands for "some error, whichever it is". It is free for that use because OK is 0 and
        // so cannot be an expected failure.
        status_t expected;
    };
    // The first case fails in the transaction itself. In the other two the transaction succeeds
    // and the failure appears when the proxy reads the status: one reply has none, the other stops
    // after the exception code.
    const std::vector<Case> cases = {
        {"transaction refused", [](Parcel*) { return FAILED_TRANSACTION; }, FAILED_TRANSACTION},
        {"empty reply", [](Parcel*) { return OK; }, 0},
        {"status cut short", [](Parcel* r) { return r->writeInt32(Status::EX_TRANSACTION_FAILED); }, 0},
    };
    for (const Case& c : cases) {
        scripted->answer = c.answer;
        for (const Method& m : methods()) {
            SCOPED_TRACE(std::string(c.name) + " / " + m.name);
            int called = 0;
            Return<void> ret = m.call(proxy, &called);
            // An ASSERT, because the checks below look into the status of a failed call and would
            // mean nothing for a successful one.
            ASSERT_FALSE(ret.isOk());
            const Status& st = ::android::hardware::details::statusOf(ret);
            EXPECT_EQ(Status::EX_TRANSACTION_FAILED, st.exceptionCode());
            if (c.expected != 0) {
                EXPECT_EQ(c.expected, st.transactionError());
            } else {
                EXPECT_NE(OK, st.transactionError());
            }
            EXPECT_EQ(0, called);
        }
    }
}

TEST_F(BaseProxyReplies, FailedStatusSentByTheObjectIsReturnedAsItCame) {
    // The transaction succeeds here, and the failure travels inside the reply as a complete
    // Status. The proxy must therefore keep its code and message instead of turning it into
    // EX_TRANSACTION_FAILED as it does for transport errors.
    scripted->answer = [](Parcel* reply) {
        return ::android::hardware::writeToParcel(Status::fromExceptionCode(Status::EX_ILLEGAL_STATE, "not now"),
                                                  reply);
    };
    for (const Method& m : methods()) {
        SCOPED_TRACE(m.name);
        int called = 0;
        Return<void> ret = m.call(proxy, &called);
        ASSERT_FALSE(ret.isOk());
        const Status& st = ::android::hardware::details::statusOf(ret);
        EXPECT_EQ(Status::EX_ILLEGAL_STATE, st.exceptionCode());
        EXPECT_EQ("not now", st.exceptionMessage());
        EXPECT_EQ(0, called);
    }
}

// An OK status followed by results that are missing or malformed: the methods with results fail
// without calling back; those without results do not read further and succeed.
TEST_F(BaseProxyReplies, MalformedResultsFailWithoutCallingBack) {
    using Writer = std::function<status_t(Scripted&, Parcel*)>;
    struct Case {
        const char* name;
        Writer results;
    };
    // A hidl_vec or hidl_string header takes 16 bytes, so 8 bytes are half of one. The last case
    // sends a full header with a count of 1 but no buffer for its element. For getDebugInfo that
    // same reply fails by size, as a DebugInfo takes 24 bytes.
    const std::vector<Case> cases = {
        {"nothing", [](Scripted&, Parcel*) { return OK; }},
        {"a scalar instead", [](Scripted&, Parcel* r) { return r->writeInt64(7); }},
        {"a holder of 8 bytes",
         [](Scripted& s, Parcel* r) {
             size_t h;
             return r->writeBuffer(&s.strings, 8, &h);
         }},
        {"a vector whose elements are missing",
         [](Scripted& s, Parcel* r) {
             size_t h;
             return r->writeBuffer(&s.strings, 16, &h);
         }},
    };
    for (const Case& c : cases) {
        for (const Method& m : methods()) {
            SCOPED_TRACE(std::string(c.name) + " / " + m.name);
            if (!m.hasResult) continue;
            scripted->answer = [&](Parcel* reply) {
                // The OK status goes first so that the proxy gets past its status check and on to
                // the results. Without it the test would repeat the status failures above.
                status_t err = ::android::hardware::writeToParcel(Status::ok(), reply);
                return err == OK ? c.results(*scripted, reply) : err;
            };
            int called = 0;
            Return<void> ret = m.call(proxy, &called);
            EXPECT_FALSE(ret.isOk());
            EXPECT_EQ(Status::EX_TRANSACTION_FAILED, ::android::hardware::details::statusOf(ret).exceptionCode());
            EXPECT_EQ(0, called);
        }
    }
    // Replaces the lambda of the loop, which refers to a case that has gone out of scope by now.
    scripted->answer = [](Parcel* reply) { return ::android::hardware::writeToParcel(Status::ok(), reply); };
    for (const Method& m : methods()) {
        if (m.hasResult) continue;
        SCOPED_TRACE(m.name);
        int called = 0;
        EXPECT_TRUE(m.call(proxy, &called).isOk());
    }
}

TEST_F(BaseProxyReplies, ElementCountsBeyondTheElementBufferAreRefused) {
    // The holders claim more elements than the buffers that follow them carry.
    scripted->strings = hidl_vec<hidl_string>{"a", "b"};
    scripted->hashes = hidl_vec<hidl_array<uint8_t, 32>>(3);
    struct Case {
        const Method* method;
        std::function<status_t(Scripted&, Parcel*)> results;
    };
    // Handle and offset 0 tie a child buffer to the pointer at the start of its parent. The chain
    // declares 2 strings, 2 * 16 = 32 bytes, and gets 16; its first string is complete, so the
    // count alone is at odds. The hashes declare 3 * 32 = 96 bytes and get 64.
    const std::vector<Case> cases = {
        {&methods()[0],
         [](Scripted& s, Parcel* r) {
             size_t h, e, c;
             status_t err = r->writeBuffer(&s.strings, 16, &h);
             if (err == OK) err = r->writeEmbeddedBuffer(s.strings.data(), 16, &e, h, 0);
             if (err == OK) err = r->writeEmbeddedBuffer(s.strings[0].c_str(), 2, &c, e, 0);
             return err;
         }},
        {&methods()[3],
         [](Scripted& s, Parcel* r) {
             size_t h, e;
             status_t err = r->writeBuffer(&s.hashes, 16, &h);
             if (err == OK) err = r->writeEmbeddedBuffer(s.hashes.data(), 2 * 32, &e, h, 0);
             return err;
         }},
        {&methods()[2],
         [](Scripted& s, Parcel* r) {
             size_t h, c;
             status_t err = r->writeBuffer(&s.text, 16, &h);
             // "text" has 4 characters: 5 bytes are due, 3 are sent.
             if (err == OK) err = r->writeEmbeddedBuffer(s.text.c_str(), 3, &c, h, 0);
             return err;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method->name);
        scripted->answer = [&](Parcel* reply) {
            status_t err = ::android::hardware::writeToParcel(Status::ok(), reply);
            return err == OK ? c.results(*scripted, reply) : err;
        };
        int called = 0;
        Return<void> ret = c.method->call(proxy, &called);
        EXPECT_FALSE(ret.isOk());
        // Had the reply been accepted, the callback would have received a count that leads past
        // the end of the buffer.
        EXPECT_EQ(0, called);
    }
}

// Death links need a remote binder: a local one refuses them, and the proxy says so.
TEST_F(BaseProxyReplies, LocalBinderRefusesDeathLinks) {
    struct Recipient : public ::android::hardware::hidl_death_recipient {
        void serviceDied(uint64_t, const wp<IBase>&) override {}
    };
    sp<Recipient> r = new Recipient();
    Return<bool> linked = proxy->linkToDeath(r, 1);
    // The refusal is reported as the value false in a successful Return, not as a transport error,
    // so both parts are checked.
    ASSERT_TRUE(linked.isOk());
    EXPECT_FALSE(linked);  // a local binder has no death to report
    // The refused link is still recorded and can be unlinked once; the binder refuses that too.
    Return<bool> unlinked = proxy->unlinkToDeath(r);
    ASSERT_TRUE(unlinked.isOk());
    EXPECT_FALSE(unlinked);
    // The default of true would be handed out only if the call itself had failed. Getting false
    // therefore shows that a null recipient is answered normally, with false.
    EXPECT_FALSE(proxy->unlinkToDeath(nullptr).withDefault(true));
}

}  // namespace
}  // namespace runtimetest
