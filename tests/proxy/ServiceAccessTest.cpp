// getService, tryGetService and castFrom from the base interface: null for nothing, a new proxy
// for every remote object, the object itself for a local one the interface check accepts, and
// what a failed interface check becomes.

#include <future>

#include <android/hidl/base/1.0/BnHwBase.h>
#include <hidl/ServiceManagement.h>
#include <hidl/Static.h>

#include "ProxyTestSupport.h"

namespace proxytest {
namespace {

using ::android::hidl::base::V1_0::BnHwBase;
using ::android::hidl::base::V1_0::IBase;
using ::android::hardware::details::statusOf;
using wfdtest::FakeWifiDisplaySession;
using wfdtest::FakeWifiDisplaySessionCb;

// The counter keeps running through a test, so the tests read it before a step and compare the
// difference, not the total.
uint64_t checks() { return host::seams().canCastInterfaceCalls.load(); }

// Runs fn on a thread of its own; when it has not finished within the bound, the test fails and
// unstick (which must make fn return) is called.
template <typename F>
auto bounded(F fn, const std::function<void()>& unstick) -> decltype(fn()) {
    // The async policy is required: with a deferred one fn would not start until get, and the wait
    // would never report it ready.
    auto future = std::async(std::launch::async, std::move(fn));
    if (future.wait_for(kBound) != std::future_status::ready) {
        // Not a fatal assertion, since those cannot be used in a function that returns a value. It
        // must also go on to unstick: both get and the future's destructor wait for the thread
        // without a bound.
        ADD_FAILURE() << "the look-up did not return in time";
        unstick();
    }
    // Reached after a timeout too, and then returns whatever fn gave once it was released.
    return future.get();
}

class ServiceAccess : public ProxyTest {
  protected:
    void SetUp() override {
        ProxyTest::SetUp();
        // Held by pointer so that it is made after the base class has set up and is gone before
        // the base class tears down; a plain member would outlive TearDown.
        remote = std::make_unique<Remote>();
    }
    void TearDown() override {
        remote.reset();
        ProxyTest::TearDown();
    }

    // An implementation published by the service process.
    template <typename Fake>
    sp<Fake> publishInService(const std::string& name) {
        // Runs as the service process, so a look-up made through asClient sees the object as
        // remote. The returned pointer lets the test read the fake's recorded calls directly. A
        // failed registration is reported, but the fake is still returned.
        return remote->server->run([&] {
            sp<Fake> fake = new Fake();
            EXPECT_EQ(OK, fake->registerAsService(name));
            return fake;
        });
    }

    std::unique_ptr<Remote> remote;
};

TEST_F(ServiceAccess, NothingRegisteredGivesNull) {
    // getService retries until this wait is over, so a short one keeps the two getService calls
    // below from holding up the test.
    host::seams().serviceWaitMillis = 20;
    remote->asClient([] {
        EXPECT_EQ(nullptr, IWifiDisplaySession::tryGetService("nobody"));
        EXPECT_EQ(nullptr, IWifiDisplaySession::getService("nobody"));
        EXPECT_EQ(nullptr, IWifiDisplaySessionCb::tryGetService("nobody"));
        EXPECT_EQ(nullptr, IWifiDisplaySessionCb::getService("nobody"));
    });
}

// tryGetService asks without retry: it answers at once however long a retry would wait.
TEST_F(ServiceAccess, TryGetServiceDoesNotWait) {
    // A look-up that retried would now hang for up to a minute, which the bound turns into a
    // failure.
    host::seams().serviceWaitMillis = 60000;
    sp<IWifiDisplaySession> got = bounded(
        [this] { return remote->asClient([] { return IWifiDisplaySession::tryGetService("absent"); }); },
        [this] { publishInService<FakeWifiDisplaySession>("absent"); });
    EXPECT_EQ(nullptr, got);
}

// getService asks with retry: it waits for a registration made meanwhile by another process.
TEST_F(ServiceAccess, GetServiceWaitsForARegistration) {
    host::seams().serviceWaitMillis = 60000;
    // The look-up needs its own thread because this one has to register the service while the
    // look-up is waiting.
    auto future = std::async(std::launch::async, [this] {
        return remote->asClient([] { return IWifiDisplaySession::getService("late"); });
    });
    // Not fatal on purpose: the test has to go on and register the service, since leaving here
    // would make the future's destructor wait for the look-up to end.
    EXPECT_EQ(std::future_status::timeout, future.wait_for(std::chrono::milliseconds(50)))
        << "returned before anything was registered";
    sp<FakeWifiDisplaySession> fake = publishInService<FakeWifiDisplaySession>("late");
    ASSERT_EQ(std::future_status::ready, future.wait_for(kBound));
    sp<IWifiDisplaySession> got = future.get();
    ASSERT_NE(nullptr, got);
    EXPECT_TRUE(got->isRemote());
}

// A remote service comes back as a new proxy on every look-up, without an interface check.
TEST_F(ServiceAccess, RemoteServiceGivesANewProxyEveryTime) {
    // Both interfaces can use one instance name, because services are registered under the
    // descriptor and the name together.
    sp<FakeWifiDisplaySession> fake = publishInService<FakeWifiDisplaySession>("remote");
    sp<FakeWifiDisplaySessionCb> fakeCb = publishInService<FakeWifiDisplaySessionCb>("remote");
    remote->asClient([&] {
        // Read before the three look-ups, so the comparison below covers all of them.
        const uint64_t before = checks();
        sp<IWifiDisplaySession> first = IWifiDisplaySession::tryGetService("remote");
        sp<IWifiDisplaySession> second = IWifiDisplaySession::getService("remote");
        sp<IWifiDisplaySessionCb> cb = IWifiDisplaySessionCb::tryGetService("remote");
        EXPECT_EQ(before, checks()) << "no interface check on the remote path";
        ASSERT_NE(nullptr, first);
        ASSERT_NE(nullptr, second);
        ASSERT_NE(nullptr, cb);
        EXPECT_NE(first.get(), second.get());
        EXPECT_NE(nullptr, dynamic_cast<BpHwWifiDisplaySession*>(first.get()));
        EXPECT_NE(nullptr, dynamic_cast<BpHwWifiDisplaySession*>(second.get()));
        EXPECT_NE(nullptr, dynamic_cast<BpHwWifiDisplaySessionCb*>(cb.get()));
        // The proxies differ but share one binder. The casts are needed because asBinder takes an
        // IInterface, which the proxy class is and the interface class is not.
        EXPECT_EQ(IInterface::asBinder(dynamic_cast<BpHwWifiDisplaySession*>(first.get())),
                  IInterface::asBinder(dynamic_cast<BpHwWifiDisplaySession*>(second.get())));

        // A call through the new proxy shows that it works; the fake's record, read at the end of
        // the test, shows that it reached the published object.
        Return<int32_t> started = first->start(5);
        ASSERT_TRUE(started.isOk());
        EXPECT_EQ(7, static_cast<int32_t>(started));
        Return<int32_t> deleted = cb->notifyMediaTrackDeleted(1, 2);
        ASSERT_TRUE(deleted.isOk());
    });
    EXPECT_EQ("start(5)", fake->state.lastCall());
    EXPECT_EQ("notifyMediaTrackDeleted(1, 2)", fakeCb->state.lastCall());
}

// A service of the caller's own process comes back as the object itself, once the interface
// check has accepted it.
TEST_F(ServiceAccess, LocalServiceIsTheObjectItself) {
    // Registered from within asClient, unlike publishInService, so the later look-up comes from
    // the process that owns the object.
    sp<FakeWifiDisplaySession> fake = remote->asClient([] {
        sp<FakeWifiDisplaySession> f = new FakeWifiDisplaySession();
        EXPECT_EQ(OK, f->registerAsService("here"));
        return f;
    });
    remote->asClient([&] {
        const uint64_t before = checks();
        sp<IWifiDisplaySession> got = IWifiDisplaySession::tryGetService("here");
        // The cast gives the address of the interface part of the fake, which is what the look-up
        // returns.
        EXPECT_EQ(static_cast<IWifiDisplaySession*>(fake.get()), got.get());
        // Exactly one check for the one look-up so far; the getService call on the next line makes
        // its own and is not counted here.
        EXPECT_EQ(before + 1, checks());
        EXPECT_EQ(static_cast<IWifiDisplaySession*>(fake.get()), IWifiDisplaySession::getService("here").get());
    });
}

// An object registered under the session descriptor whose interface chain no longer names it
// when the look-up's interface check asks.
class Turncoat : public IBase {
  public:
    // Serves as the key of the stub constructor that the test enters, so it must be the name that
    // interfaceDescriptor reports.
    static constexpr const char* kDescriptor = "test.proxy@1.0::ITurncoat";
    // Starts true so that registration files the object under the session descriptor; the test
    // clears it before the look-up.
    std::atomic<bool> claimsSession{true};

    // The chain runs from the most derived interface to IBase. With the flag set the session
    // interface stands in first place; with it clear only the object's own name and IBase are
    // left, and a check for the session interface finds no match.
    Return<void> interfaceChain(interfaceChain_cb cb) override {
        if (claimsSession) {
            cb(hidl_vec<hidl_string>{IWifiDisplaySession::descriptor, IBase::descriptor});
        } else {
            cb(hidl_vec<hidl_string>{kDescriptor, IBase::descriptor});
        }
        return ::android::hardware::Void();
    }
    // Does not depend on the flag, so the object's stub can be found whatever the chain says.
    Return<void> interfaceDescriptor(interfaceDescriptor_cb cb) override {
        cb(kDescriptor);
        return ::android::hardware::Void();
    }
};

// A hand-written interface has no generated code that enters a stub constructor at load, so the
// test enters one, which wraps the object in the plain base stub.
TEST_F(ServiceAccess, LocalServiceThatTheCheckRejectsGivesNull) {
    ::android::hardware::details::getBnConstructorMap().set(
        Turncoat::kDescriptor, [](void* impl) -> sp<IBinder> { return new BnHwBase(static_cast<IBase*>(impl)); });
    sp<Turncoat> turncoat = new Turncoat();
    remote->asClient([&] {
        ASSERT_EQ(OK, ::android::hardware::details::registerAsServiceInternal(turncoat, "turncoat"));
        // Must come after the registration: cleared earlier, the object would not be registered
        // under the session descriptor, and the look-up would give null without reaching the
        // check.
        turncoat->claimsSession = false;
        const uint64_t before = checks();
        EXPECT_EQ(nullptr, IWifiDisplaySession::tryGetService("turncoat"));
        // The one check proves that null came from a rejection and not from a name that was not
        // found.
        EXPECT_EQ(before + 1, checks());
    });
}

// The flag goes to the look-up unchanged: with it set a passthrough implementation comes back
// unwrapped, without it the look-up wraps it.
TEST_F(ServiceAccess, GetStubFlagIsHandedOn) {
    sp<FakeWifiDisplaySession> impl = new FakeWifiDisplaySession();
    remote->asClient([&] {
        // The factory ignores the name it is given and returns the same object each time, so a
        // different pointer from a look-up can only be a wrapper.
        host::registerPassthroughImplementation(IWifiDisplaySession::descriptor,
                                                [impl](const std::string&) -> sp<IBase> { return impl; });
        EXPECT_EQ(static_cast<IWifiDisplaySession*>(impl.get()), IWifiDisplaySession::tryGetService("pt", true).get());
        EXPECT_EQ(static_cast<IWifiDisplaySession*>(impl.get()), IWifiDisplaySession::getService("pt", true).get());
        EXPECT_EQ(0u, host::seams().wrapPassthroughCalls.load());
        sp<IWifiDisplaySession> wrapped = IWifiDisplaySession::tryGetService("pt", false);
        EXPECT_EQ(1u, host::seams().wrapPassthroughCalls.load());
        // Null would pass this comparison too, so the next line has to rule it out.
        EXPECT_NE(static_cast<IWifiDisplaySession*>(impl.get()), wrapped.get());
        ASSERT_NE(nullptr, wrapped) << "the wrapper, made through the factory entered at load";
        EXPECT_FALSE(wrapped->isRemote());
        Return<int32_t> started = wrapped->start(4);
        ASSERT_TRUE(started.isOk());
        EXPECT_EQ("start(4)", impl->state.lastCall()) << "the wrapper calls the implementation";
        // Leaves the flag out, which shows that it defaults to false: the look-up wraps again and
        // the count goes from 1 to 2.
        wrapped = IWifiDisplaySession::getService("pt");
        EXPECT_EQ(2u, host::seams().wrapPassthroughCalls.load());
        EXPECT_NE(static_cast<IWifiDisplaySession*>(impl.get()), wrapped.get());
    });
}

// ---- castFrom -----------------------------------------------------------------------------------

TEST_F(ServiceAccess, CastOfNullAsksNoCheck) {
    const uint64_t before = checks();
    // A null object is not an error in either mode: the status is ok and the value null.
    for (bool emitError : {false, true}) {
        Return<sp<IWifiDisplaySession>> s = IWifiDisplaySession::castFrom(sp<IBase>(), emitError);
        Return<sp<IWifiDisplaySessionCb>> c = IWifiDisplaySessionCb::castFrom(sp<IBase>(), emitError);
        ASSERT_TRUE(s.isOk());
        ASSERT_TRUE(c.isOk());
        EXPECT_EQ(nullptr, static_cast<sp<IWifiDisplaySession>>(s));
        EXPECT_EQ(nullptr, static_cast<sp<IWifiDisplaySessionCb>>(c));
    }
    EXPECT_EQ(before, checks());
}

TEST_F(ServiceAccess, CastOfLocalObjects) {
    sp<FakeWifiDisplaySession> session = new FakeWifiDisplaySession();
    sp<FakeWifiDisplaySessionCb> cb = new FakeWifiDisplaySessionCb();
    const uint64_t before = checks();
    // Converting to sp<IBase> picks the castFrom that takes the base interface; passing the
    // session type would pick the one that makes no check.
    Return<sp<IWifiDisplaySession>> accepted = IWifiDisplaySession::castFrom(sp<IBase>(session));
    ASSERT_TRUE(accepted.isOk());
    EXPECT_EQ(static_cast<IWifiDisplaySession*>(session.get()), static_cast<sp<IWifiDisplaySession>>(accepted).get());
    // Errors are asked for here, to show that a rejection is still an ok status with a null value.
    Return<sp<IWifiDisplaySession>> rejected = IWifiDisplaySession::castFrom(sp<IBase>(cb), true);
    ASSERT_TRUE(rejected.isOk()) << "a check that answers false is no error";
    EXPECT_EQ(nullptr, static_cast<sp<IWifiDisplaySession>>(rejected));
    Return<sp<IWifiDisplaySessionCb>> own = IWifiDisplaySessionCb::castFrom(sp<IBase>(cb));
    ASSERT_TRUE(own.isOk());
    EXPECT_EQ(static_cast<IWifiDisplaySessionCb*>(cb.get()), static_cast<sp<IWifiDisplaySessionCb>>(own).get());
    // One check for each of the three casts above, the rejected one included.
    EXPECT_EQ(before + 3, checks()) << "local objects are checked too";

    // From the interface's own type: the object, unchecked.
    Return<sp<IWifiDisplaySession>> same = IWifiDisplaySession::castFrom(sp<IWifiDisplaySession>(session));
    ASSERT_TRUE(same.isOk());
    EXPECT_EQ(static_cast<IWifiDisplaySession*>(session.get()), static_cast<sp<IWifiDisplaySession>>(same).get());
    // Still three, so the cast from the interface's own type added none.
    EXPECT_EQ(before + 3, checks());
}

// Casting a remote object gives a new proxy around its binder, never the object cast.
TEST_F(ServiceAccess, CastOfRemoteObjects) {
    sp<FakeWifiDisplaySession> fake = publishInService<FakeWifiDisplaySession>("cast");
    sp<FakeWifiDisplaySessionCb> fakeCb = publishInService<FakeWifiDisplaySessionCb>("cast");
    remote->asClient([&] {
        sp<IWifiDisplaySession> proxy = IWifiDisplaySession::tryGetService("cast");
        ASSERT_NE(nullptr, proxy);
        const uint64_t before = checks();
        Return<sp<IWifiDisplaySession>> cast = IWifiDisplaySession::castFrom(sp<IBase>(proxy));
        // Asserted before the value is read, because libhidl aborts the process when the value of
        // a failed Return is used.
        ASSERT_TRUE(cast.isOk());
        sp<IWifiDisplaySession> again = cast;
        ASSERT_NE(nullptr, again);
        EXPECT_NE(proxy.get(), again.get());
        EXPECT_TRUE(again->isRemote());
        EXPECT_EQ(IInterface::asBinder(dynamic_cast<BpHwWifiDisplaySession*>(proxy.get())),
                  IInterface::asBinder(dynamic_cast<BpHwWifiDisplaySession*>(again.get())));
        // The cast checks a remote object, although the look-up that produced the proxy did not.
        EXPECT_EQ(before + 1, checks());
        Return<int32_t> played = again->play(3);
        ASSERT_TRUE(played.isOk());

        // The platform's own base proxy for the same service.
        sp<IBase> base = ::android::hardware::details::getRawServiceInternal(IWifiDisplaySession::descriptor, "cast",
                                                                             false, false);
        ASSERT_NE(nullptr, base);
        // The source is not a session proxy, so the cast has to build one around the binder of the
        // base proxy.
        Return<sp<IWifiDisplaySession>> fromBase = IWifiDisplaySession::castFrom(base);
        ASSERT_TRUE(fromBase.isOk());
        sp<IWifiDisplaySession> fromBaseProxy = fromBase;
        ASSERT_NE(nullptr, fromBaseProxy);
        EXPECT_NE(nullptr, dynamic_cast<BpHwWifiDisplaySession*>(fromBaseProxy.get()));

        // A remote object of another interface.
        sp<IWifiDisplaySessionCb> cb = IWifiDisplaySessionCb::tryGetService("cast");
        ASSERT_NE(nullptr, cb);
        // Same instance name but the callback interface: the check answers no, which gives null
        // and no error even though errors are asked for.
        Return<sp<IWifiDisplaySession>> wrong = IWifiDisplaySession::castFrom(sp<IBase>(cb), true);
        ASSERT_TRUE(wrong.isOk());
        EXPECT_EQ(nullptr, static_cast<sp<IWifiDisplaySession>>(wrong));
    });
    EXPECT_EQ("play(3)", fake->state.lastCall());
}

// A check that fails is an error status only when errors are asked for.
TEST_F(ServiceAccess, FailedCheck) {
    sp<FakeWifiDisplaySession> fake = publishInService<FakeWifiDisplaySession>("failing");
    remote->asClient([&] {
        sp<IWifiDisplaySession> proxy = IWifiDisplaySession::tryGetService("failing");
        ASSERT_NE(nullptr, proxy);
        sp<FakeWifiDisplaySession> local = new FakeWifiDisplaySession();
        // From here the check itself fails with this status, as opposed to answering no. Both
        // objects are made beforehand, so only the casts meet the failure.
        host::seams().canCastInterfaceFails = -110;
        // The same expectations hold for both kinds of object, so where the object lives does not
        // change how a failure is reported.
        for (const sp<IBase>& object : {sp<IBase>(proxy), sp<IBase>(local)}) {
            SCOPED_TRACE(object->isRemote() ? "remote" : "local");
            Return<sp<IWifiDisplaySession>> loud = IWifiDisplaySession::castFrom(object, true);
            EXPECT_FALSE(loud.isOk());
            EXPECT_EQ(Status::EX_TRANSACTION_FAILED, statusOf(loud).exceptionCode());
            // The status of the check arrives unchanged as the transaction error. The value of
            // loud is not read, since it has none.
            EXPECT_EQ(-110, statusOf(loud).transactionError());
            // Without errors asked for, a failed check looks just like a rejection: ok and null.
            Return<sp<IWifiDisplaySession>> quiet = IWifiDisplaySession::castFrom(object, false);
            ASSERT_TRUE(quiet.isOk());
            EXPECT_EQ(nullptr, static_cast<sp<IWifiDisplaySession>>(quiet));
            // Called without the flag, so this also shows that errors are off by default.
            Return<sp<IWifiDisplaySessionCb>> quietCb = IWifiDisplaySessionCb::castFrom(object);
            ASSERT_TRUE(quietCb.isOk());
            EXPECT_EQ(nullptr, static_cast<sp<IWifiDisplaySessionCb>>(quietCb));
        }
        host::seams().canCastInterfaceFails = 0;
    });
}

}  // namespace
}  // namespace proxytest
