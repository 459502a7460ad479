// The base-interface operations of both proxies go to the remote object as the base
// interface's own transactions, and whatever comes back (answers or failures) is the caller's.

#include <android/hidl/base/1.0/IBase.h>

#include "ProxyTestSupport.h"

namespace proxytest {
namespace {

using namespace ::android::hidl::base::V1_0;
using ::android::hardware::hidl_handle;

// Runs one set of checks against whichever proxy type it is given, with a single scripted remote
// object behind the proxy for the whole run. The script's answer is replaced before each stage, so
// the order of the stages matters: a plain OK status, an OK status followed by a result, a failed
// transaction, and a failed status inside a delivered reply. The first two stages read the
// recorded requests to see which transaction code arrived. The last two send the same table of
// operations through both kinds of failure and look only at what the caller gets back.
template <typename P>
void checkForwarding() {
    Remote remote;
    sp<P> proxy = remote.proxy<P>();
    // The name belongs to neither proxy's interface, so an answer made up locally from the proxy's
    // own descriptor could not pass the comparisons below. The responders capture the shared
    // pointers by value and so keep the data alive themselves.
    auto descriptor = std::make_shared<const hidl_string>("remote.answer@9.9::IElsewhere");
    auto chain = std::make_shared<const hidl_vec<hidl_string>>(
        hidl_vec<hidl_string>{"remote.answer@9.9::IElsewhere", IBase::descriptor});
    remote.binder->script(IBase::descriptor, nullptr, [](const Parcel&, Parcel* reply) {
        return ::android::hardware::writeToParcel(Status::ok(), reply);
    });
    // The code of each request tells which operation reached the remote object.
    struct Case {
        const char* name;
        uint32_t code;
        std::function<Return<void>(P&)> call;
    };
    const Case cases[] = {
        {"ping", HIDL_PING_TRANSACTION, [](P& p) { return p.ping(); }},
        {"setHALInstrumentation", HIDL_SET_HAL_INSTRUMENTATION_TRANSACTION,
         [](P& p) { return p.setHALInstrumentation(); }},
        {"notifySyspropsChanged", HIDL_NOTIFY_SYSPROPS_CHANGED_TRANSACTION,
         [](P& p) { return p.notifySyspropsChanged(); }},
        {"debug", HIDL_DEBUG_TRANSACTION, [](P& p) { return p.debug(hidl_handle(), hidl_vec<hidl_string>{"-a"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before each call so that the size check proves exactly one transaction per
        // operation; it also guarantees that back() below is this call's request and not an
        // earlier one.
        const size_t before = remote.binder->calls();
        Return<void> r = remote.asClient([&] { return c.call(*proxy); });
        EXPECT_TRUE(r.isOk());
        const auto requests = remote.binder->requests();
        ASSERT_EQ(before + 1, requests.size());
        EXPECT_EQ(c.code, requests.back().code);
        EXPECT_TRUE(requests.back().tokenOk) << "sent as the base interface's own call";
    }

    // Answers come from the remote object, not from the interface's defaults.
    remote.binder->respondWith([descriptor, chain](const Parcel&, Parcel* reply) {
        // The status has to come first because the proxy reads it before any result. The
        // descriptor is added only if that write succeeded; otherwise the write's error becomes
        // the transaction's result.
        status_t st = ::android::hardware::writeToParcel(Status::ok(), reply);
        return st == OK ? encodeOne(reply, *descriptor) : st;
    });
    std::string got;
    Return<void> d = remote.asClient([&] { return proxy->interfaceDescriptor([&](const hidl_string& s) { got = s; }); });
    EXPECT_TRUE(d.isOk());
    EXPECT_EQ("remote.answer@9.9::IElsewhere", got);
    EXPECT_EQ(HIDL_INTERFACE_DESCRIPTOR_TRANSACTION, remote.binder->requests().back().code);

    remote.binder->respondWith([chain](const Parcel&, Parcel* reply) {
        status_t st = ::android::hardware::writeToParcel(Status::ok(), reply);
        return st == OK ? encodeOne(reply, *chain) : st;
    });
    // Filled by copying inside the callback, since the vector passed to it is only good for the
    // duration of the call.
    std::vector<std::string> gotChain;
    Return<void> ch = remote.asClient([&] {
        return proxy->interfaceChain([&](const hidl_vec<hidl_string>& c) { gotChain.assign(c.begin(), c.end()); });
    });
    EXPECT_TRUE(ch.isOk());
    EXPECT_EQ((std::vector<std::string>{"remote.answer@9.9::IElsewhere", IBase::descriptor}), gotChain);
    EXPECT_EQ(HIDL_INTERFACE_CHAIN_TRANSACTION, remote.binder->requests().back().code);

    // Failures come back unchanged, whichever way they arise.
    remote.binder->respondWith([](const Parcel&, Parcel*) { return static_cast<status_t>(-66); });
    // Shared by the four operations that deliver a result through a callback and never reset, so
    // the single check at the end covers both failure loops.
    int cbCalls = 0;
    const std::function<Return<void>(P&)> all[] = {
        [](P& p) { return p.ping(); },
        [](P& p) { return p.setHALInstrumentation(); },
        [](P& p) { return p.notifySyspropsChanged(); },
        [](P& p) { return p.debug(hidl_handle(), hidl_vec<hidl_string>()); },
        [&](P& p) { return p.interfaceChain([&](const hidl_vec<hidl_string>&) { ++cbCalls; }); },
        [&](P& p) { return p.interfaceDescriptor([&](const hidl_string&) { ++cbCalls; }); },
        [&](P& p) { return p.getHashChain([&](const hidl_vec<hidl_array<uint8_t, 32>>&) { ++cbCalls; }); },
        [&](P& p) { return p.getDebugInfo([&](const DebugInfo&) { ++cbCalls; }); },
    };
    for (const auto& call : all) {
        Return<void> r = remote.asClient([&] { return call(*proxy); });
        EXPECT_FALSE(r.isOk());
        // The responder returned -66 as the result of the transaction itself, so it must show up
        // as the status's transaction error.
        EXPECT_EQ(-66, ::android::hardware::details::statusOf(r).transactionError());
    }
    // Here the transaction succeeds and the failure travels as data in the reply, so code and
    // message must both survive being written and read back.
    const Status sent = Status::fromExceptionCode(Status::EX_SECURITY, "not for you");
    remote.binder->respondWith(
        [sent](const Parcel&, Parcel* reply) { return ::android::hardware::writeToParcel(sent, reply); });
    for (const auto& call : all) {
        Return<void> r = remote.asClient([&] { return call(*proxy); });
        EXPECT_FALSE(r.isOk());
        EXPECT_EQ(Status::EX_SECURITY, ::android::hardware::details::statusOf(r).exceptionCode());
        EXPECT_EQ("not for you", ::android::hardware::details::statusOf(r).exceptionMessage());
    }
    EXPECT_EQ(0, cbCalls);
}

TEST_F(ProxyTest, SessionBaseOperationsGoToTheRemoteObject) { checkForwarding<BpHwWifiDisplaySession>(); }
TEST_F(ProxyTest, SessionCbBaseOperationsGoToTheRemoteObject) { checkForwarding<BpHwWifiDisplaySessionCb>(); }

}  // namespace
}  // namespace proxytest
