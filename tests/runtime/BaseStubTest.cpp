// The base stub serving the base transactions, fed requests through the binder's own transact
// in one process: reply layouts, refusals, and malformed requests.

#include <sched.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <hidl/Status.h>
#include <host/Instrumentation.h>
#include <hwbinder/Parcel.h>

#include "RuntimeTestSupport.h"

namespace runtimetest {
namespace {

using namespace ::android::hidl::base::V1_0;
using ::android::BAD_TYPE;
using ::android::OK;
using ::android::status_t;
using ::android::UNKNOWN_TRANSACTION;
using ::android::hardware::BHwBinder;
using ::android::hardware::IBinder;
using ::android::hardware::Parcel;
using ::android::hardware::Status;

// What one transaction left behind. It is filled through a pointer, and the reply stays in it
// because the buffers read from the reply are valid only as long as that parcel.
struct Exchange {
    status_t result = OK;
    int handedOver = 0;  // calls of the caller's reply callback: once when the call succeeds
    Parcel reply;
};

// One transaction on the binder: the token (unless told otherwise), then what write adds.
void exchange(const sp<IBinder>& binder, uint32_t code, const std::function<void(Parcel&)>& write, Exchange* out,
              const char* token = IBase::descriptor) {
    Parcel data;
    // A fatal failure here leaves only this helper, with result still OK and handedOver at 0.
    // Tests that expect success therefore check both.
    ASSERT_EQ(OK, data.writeInterfaceToken(token));
    if (write) write(data);
    // The request parcel is local, but buffers added by write are referred to and not copied, so
    // they have to live until transact returns.
    out->result = binder->transact(code, data, &out->reply, 0, [out](Parcel&) { ++out->handedOver; });
}

// Besides checking the status, this moves the read position past it. It has to run before a test
// reads any results from the reply.
void expectOkStatus(const Parcel& reply) {
    Status status;
    ASSERT_EQ(OK, ::android::hardware::readFromParcel(&status, reply));
    EXPECT_TRUE(status.isOk()) << status.description();
}

// A string of the reply: holder, then characters as its child.
std::string readString(const Parcel& reply, size_t parent, size_t offset, const hidl_string& s) {
    // Parent and offset say where the string's holder lies: the second element of an array of
    // 16-byte holders, for instance, is at offset 16.
    EXPECT_EQ(OK, ::android::hardware::readEmbeddedFromParcel(s, reply, parent, offset));
    return std::string(s.c_str(), s.size());
}

// Each test gets a new probe and the stub made for it. Both are kept, so the stub can be driven by
// transactions and the probe asked afterwards what it saw.
class BaseStub : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        probe = new Probe();
        stub = ::android::hardware::getOrCreateCachedBinder(probe.get());
        ASSERT_NE(nullptr, stub);
    }
    sp<Probe> probe;
    sp<IBinder> stub;
};

// Reads the reply in the order a proxy must: status, vector header, element array as a child of
// the header, then each string's characters as a child of the array.
TEST_F(BaseStub, InterfaceChainReplyLayout) {
    Exchange ex;
    exchange(stub, HIDL_INTERFACE_CHAIN_TRANSACTION, nullptr, &ex);
    ASSERT_EQ(OK, ex.result);
    EXPECT_EQ(1, ex.handedOver);
    expectOkStatus(ex.reply);
    size_t header = 0, elements = 0;
    const void* vec = nullptr;
    ASSERT_EQ(OK, ex.reply.readBuffer(16, &header, &vec));
    const auto& chain = *static_cast<const hidl_vec<hidl_string>*>(vec);
    // Fatal, since both elements are indexed below.
    ASSERT_EQ(2u, chain.size());
    const void* data = nullptr;
    // Two holders of 16 bytes make 32. The parent is the header, at offset 0 where its data
    // pointer lies.
    ASSERT_EQ(OK, ex.reply.readNullableEmbeddedBuffer(2 * 16, &elements, header, 0, &data));
    // The pointer inside the received header must lead to the child buffer just read, or walking
    // the vector would miss the elements.
    EXPECT_EQ(data, chain.data());
    EXPECT_EQ(IProbe::descriptor, readString(ex.reply, elements, 0, chain[0]));
    EXPECT_EQ(IBase::descriptor, readString(ex.reply, elements, 16, chain[1]));
    // Nothing may follow the last string; leftover bytes would mean that stub and reader disagree
    // on the layout.
    EXPECT_EQ(0u, ex.reply.dataAvail());
}

TEST_F(BaseStub, InterfaceDescriptorReplyLayout) {
    Exchange ex;
    exchange(stub, HIDL_INTERFACE_DESCRIPTOR_TRANSACTION, nullptr, &ex);
    ASSERT_EQ(OK, ex.result);
    EXPECT_EQ(1, ex.handedOver);
    expectOkStatus(ex.reply);
    size_t holder = 0;
    const void* str = nullptr;
    ASSERT_EQ(OK, ex.reply.readBuffer(16, &holder, &str));
    // A single string has its holder at the top level, so the characters are a child of that
    // holder at offset 0.
    EXPECT_EQ(IProbe::descriptor, readString(ex.reply, holder, 0, *static_cast<const hidl_string*>(str)));
    EXPECT_EQ(0u, ex.reply.dataAvail());
}

TEST_F(BaseStub, HashChainReplyLayout) {
    Exchange ex;
    exchange(stub, HIDL_GET_HASH_CHAIN_TRANSACTION, nullptr, &ex);
    ASSERT_EQ(OK, ex.result);
    EXPECT_EQ(1, ex.handedOver);
    expectOkStatus(ex.reply);
    size_t header = 0, elements = 0;
    const void* vec = nullptr;
    ASSERT_EQ(OK, ex.reply.readBuffer(16, &header, &vec));
    const auto& chain = *static_cast<const hidl_vec<hidl_array<uint8_t, 32>>*>(vec);
    ASSERT_EQ(2u, chain.size());
    const void* data = nullptr;
    // Two digests of 32 bytes each. They hold no pointers, so unlike strings they need no further
    // child buffers.
    ASSERT_EQ(OK, ex.reply.readNullableEmbeddedBuffer(2 * 32, &elements, header, 0, &data));
    EXPECT_EQ(IProbe::hash(), chain[0]);
    EXPECT_EQ(IBase::hash(), chain[1]);
    EXPECT_EQ(0u, ex.reply.dataAvail());
}

TEST_F(BaseStub, DebugInfoReplyLayout) {
    Exchange ex;
    exchange(stub, HIDL_GET_DEBUG_INFO_TRANSACTION, nullptr, &ex);
    ASSERT_EQ(OK, ex.result);
    EXPECT_EQ(1, ex.handedOver);
    expectOkStatus(ex.reply);
    size_t handle = 0;
    const void* buffer = nullptr;
    // The structure is flat: one buffer carries it whole, with no children to read.
    ASSERT_EQ(OK, ex.reply.readBuffer(sizeof(DebugInfo), &handle, &buffer));
    const auto& info = *static_cast<const DebugInfo*>(buffer);
    // Through the stub the reply names the serving process and the probe's own ptr, where a plain
    // IBase called directly gives -1 and 0.
    EXPECT_EQ(host::Process::current().pid(), info.pid);
    EXPECT_EQ(0x5eedu, info.ptr);
    EXPECT_EQ(DebugInfo::Architecture::IS_64BIT, info.arch);
}

// Methods without results: the implementation is called and the reply holds only the OK status.
TEST_F(BaseStub, MethodsWithoutResultsReplyOnlyTheStatus) {
    struct Case {
        uint32_t code;
        const char* call;
    };
    const Case cases[] = {
        {HIDL_PING_TRANSACTION, "ping"},
        {HIDL_SET_HAL_INSTRUMENTATION_TRANSACTION, "setHALInstrumentation"},
        {HIDL_NOTIFY_SYSPROPS_CHANGED_TRANSACTION, "notifySyspropsChanged"},
    };
    const std::string here = "@" + host::Process::current().name();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Exchange ex;
        exchange(stub, c.code, nullptr, &ex);
        ASSERT_EQ(OK, ex.result);
        EXPECT_EQ(1, ex.handedOver);
        expectOkStatus(ex.reply);
        EXPECT_EQ(0u, ex.reply.dataAvail());
        // Taking the log also empties it, so each round must find exactly the one call it made.
        EXPECT_EQ(std::vector<std::string>{c.call + here}, probe->takeCalls());
    }
}

// Straight to onTransact with a received request: a method with results hands its reply to the
// callback at once (it refers to the implementation's objects); one without leaves it written.
TEST_F(BaseStub, OnlyMethodsWithResultsHandTheReplyOver) {
    // Calling onTransact on the concrete stub goes around transact. That difference is what the
    // test shows: through transact even ping hands its reply over once, here it does so 0 times.
    auto* base = dynamic_cast<BnHwBase*>(stub.get());
    ASSERT_NE(nullptr, base);
    // Relies on the base codes being consecutive from the first to the last; a gap would send an
    // unknown code and fail the check for OK.
    for (uint32_t code = HIDL_INTERFACE_CHAIN_TRANSACTION; code <= HIDL_NOTIFY_SYSPROPS_CHANGED_TRANSACTION; ++code) {
        if (code == HIDL_DEBUG_TRANSACTION) continue;  // has arguments; served above
        SCOPED_TRACE(code);
        Parcel written;
        ASSERT_EQ(OK, written.writeInterfaceToken(IBase::descriptor));
        host::WireParcel wire;
        // A parcel that was just written is not yet a received one. Flattening and rebuilding it
        // gives the stub the form that arrives with a real transaction.
        ASSERT_EQ(OK, written.flatten(&wire));
        Parcel received;
        ASSERT_EQ(OK, received.rebuild(std::move(wire)));
        Parcel reply;
        int handed = 0;
        ASSERT_EQ(OK, base->onTransact(code, received, &reply, 0, [&](Parcel& r) {
            ++handed;
            // The callback must get the caller's own reply parcel, not a copy.
            EXPECT_EQ(&reply, &r);
        }));
        const bool hasResults = code == HIDL_INTERFACE_CHAIN_TRANSACTION || code == HIDL_INTERFACE_DESCRIPTOR_TRANSACTION ||
                                code == HIDL_GET_HASH_CHAIN_TRANSACTION || code == HIDL_GET_DEBUG_INFO_TRANSACTION;
        EXPECT_EQ(hasResults ? 1 : 0, handed);
        // Even a reply that was not handed over has been written: it holds at least the status.
        EXPECT_LT(0u, reply.dataSize());
    }
}

// The reply of such a method refers to objects that may be gone once the implementation returns,
// so the callback cannot be skipped. The whole setup sits inside the death statement and runs in
// the child process.
TEST_F(BaseStub, EmptyReplyCallbackOfAMethodWithResultsEndsTheProcess) {
    auto* base = dynamic_cast<BnHwBase*>(stub.get());
    ASSERT_NE(nullptr, base);
    EXPECT_DEATH(
        {
            Parcel written;
            written.writeInterfaceToken(IBase::descriptor);
            host::WireParcel wire;
            written.flatten(&wire);
            Parcel received;
            received.rebuild(std::move(wire));
            Parcel reply;
            base->onTransact(HIDL_INTERFACE_DESCRIPTOR_TRANSACTION, received, &reply, 0, nullptr);
        },
        "");
}

TEST_F(BaseStub, DebugReceivesDescriptorAndOptions) {
    int fds[2];
    ASSERT_EQ(0, ::pipe(fds));
    native_handle_t* handle = native_handle_create(1, 0);
    handle->data[0] = fds[1];
    hidl_vec<hidl_string> options{"--verbose", "", "x"};

    Exchange ex;
    exchange(
        stub, HIDL_DEBUG_TRANSACTION,
        [&](Parcel& data) {
            // The parcel takes the descriptor as it is, without a duplicate, so the pipe must stay
            // open until the exchange is over; it is closed at the end of the test.
            ASSERT_EQ(OK, data.writeNativeHandleNoDup(handle));
            size_t header = 0, elements = 0;
            ASSERT_EQ(OK, data.writeBuffer(&options, 16, &header));
            // 3 holders of 16 bytes make an array of 48, attached to the header at offset 0.
            ASSERT_EQ(OK, data.writeEmbeddedBuffer(options.data(), 3 * 16, &elements, header, 0));
            for (size_t i = 0; i < options.size(); ++i) {
                // The characters hang on the array, not on the header, at the place of their own
                // holder: offsets 0, 16 and 32.
                ASSERT_EQ(OK, ::android::hardware::writeEmbeddedToParcel(options[i], &data, elements, i * 16));
            }
        },
        &ex);
    ASSERT_EQ(OK, ex.result);
    EXPECT_EQ(1, ex.handedOver);
    expectOkStatus(ex.reply);
    EXPECT_EQ((std::vector<std::string>{"--verbose", "", "x"}), probe->debugOptions);
    // The implementation wrote through its own duplicate of the descriptor.
    EXPECT_EQ(5, probe->debugFdWrite);
    char buf[8] = {};
    ASSERT_EQ(5, ::read(fds[0], buf, sizeof(buf)));
    // The buffer was zeroed and only 5 of its 8 bytes were filled, so the text is terminated.
    EXPECT_STREQ("probe", buf);
    ::close(fds[0]);
    ::close(fds[1]);
    native_handle_delete(handle);
}

TEST_F(BaseStub, DebugAcceptsNullHandleAndNoOptions) {
    hidl_vec<hidl_string> none;
    Exchange ex;
    exchange(
        stub, HIDL_DEBUG_TRANSACTION,
        [&](Parcel& data) {
            ASSERT_EQ(OK, data.writeNativeHandleNoDup(nullptr));
            size_t header = 0, elements = 0;
            ASSERT_EQ(OK, data.writeBuffer(&none, 16, &header));
            // An empty vector still needs its child buffer, here null with length 0, since the
            // stub reads one after every header.
            ASSERT_EQ(OK, data.writeEmbeddedBuffer(nullptr, 0, &elements, header, 0));
        },
        &ex);
    ASSERT_EQ(OK, ex.result);
    expectOkStatus(ex.reply);
    EXPECT_TRUE(probe->debugOptions.empty());
    // The probe shows -1 when it was given no descriptor to write to.
    EXPECT_EQ(-1, probe->debugFdWrite);
}

// Malformed debug requests: each is refused with an error status before the implementation runs.
TEST_F(BaseStub, MalformedDebugRequestsAreRefused) {
    // Everything a request refers to must outlive the transaction.
    hidl_vec<hidl_string> three{"a", "b", "c"};
    hidl_vec<hidl_string> abc{"abc"};
    // Four bytes is just the size due for "abc" with its terminator, so the length check passes
    // and only the last byte, 'd' instead of 0, can give the request away.
    const char abcd[4] = {'a', 'b', 'c', 'd'};
    struct Case {
        const char* name;
        std::function<void(Parcel&)> write;
    };
    // Each request goes wrong at one point. The results of the writes are not checked, as the
    // stub's answer alone decides. The vector of three claims 3 elements, so its array should have
    // 3 * 16 = 48 bytes.
    const std::vector<Case> cases = {
        {"nothing after the token", [](Parcel&) {}},
        {"handle but no options", [](Parcel& d) { d.writeNativeHandleNoDup(nullptr); }},
        {"options header of the wrong size",
         [&](Parcel& d) {
             d.writeNativeHandleNoDup(nullptr);
             size_t h = 0, e = 0;
             // Only 8 of the header's 16 bytes; the array that follows is complete.
             d.writeBuffer(&three, 8, &h);
             d.writeEmbeddedBuffer(three.data(), 3 * 16, &e, h, 0);
         }},
        {"element array shorter than the count",
         [&](Parcel& d) {
             d.writeNativeHandleNoDup(nullptr);
             size_t h = 0, e = 0;
             d.writeBuffer(&three, 16, &h);
             // Room for one holder, although the header counts three.
             d.writeEmbeddedBuffer(three.data(), 16, &e, h, 0);
         }},
        {"null element array for three elements",
         [&](Parcel& d) {
             d.writeNativeHandleNoDup(nullptr);
             size_t h = 0, e = 0;
             d.writeBuffer(&three, 16, &h);
             // Null is accepted for a count of 0 only; with three elements promised it must be
             // refused.
             d.writeEmbeddedBuffer(nullptr, 0, &e, h, 0);
         }},
        {"strings missing",
         [&](Parcel& d) {
             d.writeNativeHandleNoDup(nullptr);
             size_t h = 0, e = 0;
             d.writeBuffer(&three, 16, &h);
             // The array is complete, but characters follow for the first string alone; the second
             // and third have no child buffer.
             d.writeEmbeddedBuffer(three.data(), 3 * 16, &e, h, 0);
             ::android::hardware::writeEmbeddedToParcel(three[0], &d, e, 0);
         }},
        {"string characters without their terminator",
         [&](Parcel& d) {
             d.writeNativeHandleNoDup(nullptr);
             size_t h = 0, e = 0, c = 0;
             d.writeBuffer(&abc, 16, &h);
             d.writeEmbeddedBuffer(abc.data(), 16, &e, h, 0);
             // The holder says 3 characters; 4 bytes without a 0 go as its child.
             d.writeEmbeddedBuffer(abcd, sizeof(abcd), &c, e, 0);
         }},
        {"options as a top-level buffer of elements",
         [&](Parcel& d) {
             d.writeNativeHandleNoDup(nullptr);
             size_t h = 0;
             // The 48-byte array stands where the 16-byte header should be, so the size does not
             // fit.
             d.writeBuffer(three.data(), 3 * 16, &h);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exchange ex;
        exchange(stub, HIDL_DEBUG_TRANSACTION, c.write, &ex);
        EXPECT_NE(OK, ex.result);
        // A refused request gives the caller an error and no reply.
        EXPECT_EQ(0, ex.handedOver);
        EXPECT_TRUE(probe->takeCalls().empty());
    }
}

TEST_F(BaseStub, WrongTokenIsBadTypeForEveryBaseCode) {
    for (uint32_t code = HIDL_INTERFACE_CHAIN_TRANSACTION; code <= HIDL_NOTIFY_SYSPROPS_CHANGED_TRANSACTION; ++code) {
        SCOPED_TRACE(code);
        // The token must be that of the interface declaring the method, exactly. The probe's own
        // descriptor is refused for base codes although the probe is an IBase, and so is the right
        // name short of its last letter.
        for (const char* token : {IProbe::descriptor, "", "android.hidl.base@1.0::IBas"}) {
            Exchange ex;
            // No arguments are written, not even for debug, which still gives BAD_TYPE: the token
            // is checked before anything else is read.
            exchange(stub, code, nullptr, &ex, token);
            EXPECT_EQ(BAD_TYPE, ex.result);
            EXPECT_EQ(0, ex.handedOver);
        }
    }
    EXPECT_TRUE(probe->takeCalls().empty());
}

// The token sent here is the correct one for IBase, so the code alone leads to the refusal. 0 and
// 0xffffffff are the two ends of the 32-bit range.
TEST_F(BaseStub, OtherCodesAreUnknownTransactions) {
    for (uint32_t code : {0u, 1u, 28u, uint32_t{IBinder::LAST_CALL_TRANSACTION}, 0x0f000000u, 0x0f000009u,
                          0x0f0000ffu, 0xffffffffu}) {
        SCOPED_TRACE(code);
        Exchange ex;
        exchange(stub, code, nullptr, &ex);
        EXPECT_EQ(UNKNOWN_TRANSACTION, ex.result);
        EXPECT_EQ(0, ex.handedOver);
    }
    EXPECT_TRUE(probe->takeCalls().empty());
}

TEST_F(BaseStub, SetHalInstrumentationReconfiguresTheStub) {
    auto* instrumentor = dynamic_cast<::android::hardware::details::HidlInstrumentor*>(stub.get());
    ASSERT_NE(nullptr, instrumentor);
    EXPECT_FALSE(instrumentor->isInstrumentationEnabled());
    // Compared before and after, since the stub may have been configured when it was made.
    const size_t before = host::configureInstrumentationCalls();
    // Sets what the next configuration will find: enabled, with one callback that does nothing.
    // The stub does not see it until the transaction below makes it configure itself again.
    host::configureInstrumentation(true, {[](auto, auto, auto, auto, auto, auto) {}});
    Exchange ex;
    exchange(stub, HIDL_SET_HAL_INSTRUMENTATION_TRANSACTION, nullptr, &ex);
    ASSERT_EQ(OK, ex.result);
    EXPECT_LT(before, host::configureInstrumentationCalls());
    EXPECT_TRUE(instrumentor->isInstrumentationEnabled());
    EXPECT_EQ(1u, instrumentor->getInstrumentationCallbacks().size());
    // The implementation is called too; the stub's own work does not replace it.
    EXPECT_EQ(1u, probe->takeCalls().size());
    // The setting is shared by the process, so it is undone for tests that expect a new stub to
    // start with instrumentation off.
    host::resetInstrumentation();
}

// The stub takes the scheduling settings of its implementation when it is made.
TEST_F(BaseStub, TakesSchedulingSettingsOfItsImplementation) {
    sp<Probe> tuned = new Probe();
    // The settings are attached to the implementation before its binder exists, because the stub
    // reads them while it is being made. The stub made in SetUp stands for an implementation
    // without any.
    ASSERT_TRUE(::android::hardware::setMinSchedulerPolicy(tuned, SCHED_FIFO, 10));
    ASSERT_TRUE(::android::hardware::setRequestingSid(tuned, true));
    sp<IBinder> binder = ::android::hardware::getOrCreateCachedBinder(tuned.get());
    ASSERT_NE(nullptr, binder);
    BHwBinder* local = binder->localBinder();
    ASSERT_NE(nullptr, local);
    EXPECT_EQ(SCHED_FIFO, local->getMinSchedulingPolicy());
    EXPECT_EQ(10, local->getMinSchedulingPriority());
    EXPECT_TRUE(local->isRequestingSid());

    BHwBinder* plain = stub->localBinder();
    // The probe behind this stub was given no settings, so it has the defaults: the normal policy,
    // priority 0 and no request. The values of tuned must not spread to it.
    EXPECT_EQ(SCHED_OTHER, plain->getMinSchedulingPolicy());
    EXPECT_EQ(0, plain->getMinSchedulingPriority());
    EXPECT_FALSE(plain->isRequestingSid());
}

// Implementations that break the one-callback rule end the process.
struct SilentChain : public IProbe {
    // Reports success without giving a result, so only a count of the callback's calls can reveal
    // the mistake.
    Return<void> interfaceChain(interfaceChain_cb) override { return Return<void>(); }
};
// Hands over the same valid result twice; the first call is fine, the second is what must end the
// process.
struct DoubleDescriptor : public IProbe {
    Return<void> interfaceDescriptor(interfaceDescriptor_cb cb) override {
        cb(descriptor);
        cb(descriptor);
        return Return<void>();
    }
};

// The implementations are created inside the death statements and so exist only in the child
// processes. The expected text is matched against the child's error output and names the method,
// which tells these deaths from one for another reason.
TEST_F(BaseStub, CallbackNotCalledOrCalledTwiceEndsTheProcess) {
    EXPECT_DEATH(
        {
            sp<IBase> impl = new SilentChain();
            sp<IBinder> b = ::android::hardware::getOrCreateCachedBinder(impl.get());
            Exchange ex;
            exchange(b, HIDL_INTERFACE_CHAIN_TRANSACTION, nullptr, &ex);
        },
        "interfaceChain: _hidl_cb not called, but must be called once.");
    EXPECT_DEATH(
        {
            sp<IBase> impl = new DoubleDescriptor();
            sp<IBinder> b = ::android::hardware::getOrCreateCachedBinder(impl.get());
            Exchange ex;
            exchange(b, HIDL_INTERFACE_DESCRIPTOR_TRANSACTION, nullptr, &ex);
        },
        "interfaceDescriptor: _hidl_cb called a second time, but must be called once.");
}

}  // namespace
}  // namespace runtimetest
