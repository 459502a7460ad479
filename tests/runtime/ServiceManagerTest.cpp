// The service manager and the service look-up: registration, look-up from the registering
// process and from others, the passthrough fallback, waiting for a registration, notifications,
// and registrations of processes that ended.

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <android/hidl/base/1.0/BpHwBase.h>
#include <android/hidl/manager/1.0/IServiceManager.h>
#include <hidl/ServiceManagement.h>

#include "RuntimeTestSupport.h"

namespace runtimetest {
namespace {

using ::android::BAD_VALUE;
using ::android::OK;
using ::android::UNKNOWN_ERROR;
using ::android::hardware::defaultServiceManager;
using ::android::hardware::details::getRawServiceInternal;
using ::android::hardware::details::registerAsServiceInternal;
using ::android::hidl::base::V1_0::BpHwBase;
using ::android::hidl::manager::V1_0::IServiceManager;
using ::android::hidl::manager::V1_0::IServiceNotification;
using Transport = IServiceManager::Transport;

// Asks as the process the caller runs in, so the same look-up can give the object itself or a
// proxy. A failed call is reported here and then also comes back as null, which lets callers treat
// null as "nothing registered".
sp<IBase> lookUp(const std::string& fqName, const std::string& name) {
    Return<sp<IBase>> r = defaultServiceManager()->get(fqName, name);
    EXPECT_TRUE(r.isOk());
    return r.withDefault(nullptr);
}

// Sorted so that comparisons do not depend on the order in which the manager lists its entries. An
// entry has the form descriptor/name, so one object registered once can appear several times. The
// names are copied because the listed vector belongs to the call.
std::vector<std::string> listed() {
    std::vector<std::string> names;
    EXPECT_TRUE(defaultServiceManager()->list([&](const hidl_vec<hidl_string>& l) { names.assign(l.begin(), l.end()); })
                    .isOk());
    std::sort(names.begin(), names.end());
    return names;
}

// A failed call also gives EMPTY, the value expected for a name without a service, so only the
// other transports prove that the manager answered.
Transport transportOf(const std::string& fqName, const std::string& name) {
    return defaultServiceManager()->getTransport(fqName, name).withDefault(Transport::EMPTY);
}

// Records every notice with the process it ran as.
struct Watcher : public IServiceNotification {
    // Holds std::string copies, so a notice outlives the hidl_string arguments it was made from.
    struct Notice {
        std::string fqName, name;
        bool preexisting;
        std::string process;
        bool operator==(const Notice& o) const {
            return fqName == o.fqName && name == o.name && preexisting == o.preexisting && process == o.process;
        }
    };
    // The process is read inside the callback, so it names where the notice was delivered, not who
    // registered the service or who later reads the list.
    Return<void> onRegistration(const hidl_string& fqName, const hidl_string& name, bool preexisting) override {
        std::lock_guard<std::mutex> guard(lock);
        notices.push_back(Notice{fqName, name, preexisting, host::Process::current().name()});
        return Return<void>();
    }
    // Empties the list while handing it over, under the same lock, so every check sees just the
    // notices since the last take and none can slip in between the copy and the clearing.
    std::vector<Notice> take() {
        std::lock_guard<std::mutex> guard(lock);
        return std::exchange(notices, {});
    }
    std::mutex lock;
    std::vector<Notice> notices;
};

// GoogleTest finds this by argument-dependent look-up, so it has to stay in the namespace that
// encloses Watcher. Without it a failed comparison would print raw bytes.
void PrintTo(const Watcher::Notice& n, std::ostream* os) {
    *os << "{" << n.fqName << ", " << n.name << ", " << n.preexisting << ", " << n.process << "}";
}

class ServiceManager : public RuntimeTest {
  protected:
    // A probe made and registered by the service process.
    sp<Probe> serve(host::Process& process, const std::string& name) {
        // Creation and registration both happen inside run, because a registration is refused when
        // another process serves the object's stub (see RegistrationFailures). The caller gets the
        // real object back, not a proxy, and can read its recorded calls from outside.
        return process.run([&] {
            sp<Probe> probe = new Probe();
            // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
            // that returns a probe cannot do.
            EXPECT_EQ(OK, registerAsServiceInternal(probe, name));
            return probe;
        });
    }
};

// One registration makes two entries, one for IProbe and one for IBase. IProbeChild lies below
// Probe's interface, not in its chain, so a look-up by it finds nothing even though the name
// matches.
TEST_F(ServiceManager, RegisteredUnderEveryDescriptorOfItsChain) {
    sp<Probe> probe = new Probe();
    ASSERT_EQ(OK, registerAsServiceInternal(probe, "default"));
    // In its own process a look-up gives the object itself.
    EXPECT_EQ(probe.get(), lookUp(IProbe::descriptor, "default").get());
    EXPECT_EQ(probe.get(), lookUp(IBase::descriptor, "default").get());
    EXPECT_EQ(nullptr, lookUp(IProbe::descriptor, "other"));
    EXPECT_EQ(nullptr, lookUp(IProbeChild::descriptor, "default"));
    EXPECT_EQ((std::vector<std::string>{"android.hidl.base@1.0::IBase/default", "test.runtime@1.0::IProbe/default"}),
              listed());
    EXPECT_EQ(Transport::HWBINDER, transportOf(IProbe::descriptor, "default"));
    EXPECT_EQ(Transport::EMPTY, transportOf(IProbe::descriptor, "other"));
}

TEST_F(ServiceManager, LaterRegistrationReplacesTheEarlier) {
    sp<Probe> first = new Probe();
    sp<Probe> second = new Probe();
    ASSERT_EQ(OK, registerAsServiceInternal(first, "default"));
    ASSERT_EQ(OK, registerAsServiceInternal(second, "default"));
    EXPECT_EQ(second.get(), lookUp(IProbe::descriptor, "default").get());
    // Still two and not four: the second registration takes over the same two keys, one per
    // descriptor of the chain.
    EXPECT_EQ(2u, listed().size());
    // Once replaced and dropped by everyone else, the first object is released.
    wp<Probe> weakFirst = first;
    // This drops the test's own strong reference. The promote that follows gives null only if
    // neither of the two registry entries kept one.
    first.clear();
    EXPECT_EQ(nullptr, weakFirst.promote());
}

TEST_F(ServiceManager, RegistrationFailures) {
    EXPECT_EQ(BAD_VALUE, registerAsServiceInternal(nullptr, "default"));
    // No stub factory for the descriptor: no binder to register.
    sp<IProbeChild> orphan = new IProbeChild();
    EXPECT_EQ(UNKNOWN_ERROR, registerAsServiceInternal(orphan, "default"));
    // A proxy is not a local object of the caller.
    sp<Probe> probe = new Probe();
    // Wrapping the probe's own binder by hand makes a proxy inside the owning process, where a
    // look-up would have given the local object.
    sp<IBase> proxy = new BpHwBase(::android::hardware::getOrCreateCachedBinder(probe.get()));
    // The default is true, so a call that failed on the way would fail this check too; only an
    // answered false passes.
    EXPECT_FALSE(defaultServiceManager()->add("default", proxy).withDefault(true));
    EXPECT_FALSE(defaultServiceManager()->add("default", nullptr).withDefault(true));
    // An object whose stub another process serves.
    auto other = startProcess("other");
    sp<Probe> foreign = new Probe();
    // The first request for the binder creates the stub and ties it to the process that asked. The
    // probe was made in the test's process, yet its stub now belongs to "other", and that decides
    // the outcome below.
    sp<::android::hardware::IBinder> foreignStub =
        other->run([&] { return ::android::hardware::getOrCreateCachedBinder(foreign.get()); });
    ASSERT_NE(nullptr, foreignStub);
    EXPECT_EQ(UNKNOWN_ERROR, registerAsServiceInternal(foreign, "default"));
    // None of the refused attempts left a partial entry, for instance under just one descriptor of
    // the chain.
    EXPECT_TRUE(listed().empty());

    // Has to come last, since listed and lookUp call through the manager pointer. With no manager,
    // a registration reports an error and a raw look-up gives null.
    host::seams().noServiceManager = true;
    EXPECT_EQ(nullptr, defaultServiceManager());
    EXPECT_EQ(UNKNOWN_ERROR, registerAsServiceInternal(new Probe(), "default"));
    EXPECT_EQ(nullptr, getRawServiceInternal(IProbe::descriptor, "default", false, false));
}

TEST_F(ServiceManager, OtherProcessesGetAProxyAnsweredByTheService) {
    auto service = startProcess("service");
    auto client = startProcess("client");
    sp<Probe> probe = serve(*service, "default");

    client->run([&] {
        sp<IBase> remote = lookUp(IProbe::descriptor, "default");
        // A fatal assertion leaves only this lambda; the test goes on after run.
        ASSERT_NE(nullptr, remote);
        EXPECT_TRUE(remote->isRemote());
        // The look-up gives the generic base proxy, whatever descriptor was asked for; it is not
        // yet a proxy of the specific interface.
        EXPECT_NE(nullptr, dynamic_cast<BpHwBase*>(remote.get()));
        EXPECT_TRUE(remote->ping().isOk());
        std::string descriptor;
        EXPECT_TRUE(remote->interfaceDescriptor([&](const hidl_string& d) { descriptor = d; }).isOk());
        EXPECT_EQ(IProbe::descriptor, descriptor);
        // Two look-ups reach the same remote object through the same binder of this process.
        sp<IBase> again = lookUp(IBase::descriptor, "default");
        // Binders are compared, not proxies, because each look-up may build its own proxy object.
        // The two look-ups also use different descriptors, which must not matter for the identity
        // of the remote object.
        EXPECT_EQ(::android::hardware::getOrCreateCachedBinder(remote.get()),
                  ::android::hardware::getOrCreateCachedBinder(again.get()));
    });
    // The part after the @ is the process the call ran in: the client called, the service
    // executed. The interfaceDescriptor call leaves no record, so ping stands alone.
    EXPECT_EQ(std::vector<std::string>{"ping@service"}, probe->takeCalls());
    // The service itself still gets its own object.
    service->run([&] { EXPECT_EQ(probe.get(), lookUp(IProbe::descriptor, "default").get()); });
}

TEST_F(ServiceManager, RawLookUpPrefersTheBinderizedService) {
    sp<Probe> registered = new Probe();
    ASSERT_EQ(OK, registerAsServiceInternal(registered, "default"));
    // This factory makes a new Probe at each call, so its result could never equal the registered
    // pointer. That is how the loop tells which of the two sources answered, with and without
    // getStub.
    host::registerPassthroughImplementation(IProbe::descriptor, [](const std::string&) { return new Probe(); });
    for (bool getStub : {false, true}) {
        EXPECT_EQ(registered.get(), getRawServiceInternal(IProbe::descriptor, "default", false, getStub).get());
    }
}

TEST_F(ServiceManager, RawLookUpFallsBackToPassthrough) {
    sp<Probe> impl = new Probe();
    std::vector<std::string> asked;
    // Hands out the same object each time, so pointers show whether it came back bare or wrapped.
    // The recorded names show that the factory gets the instance name.
    host::registerPassthroughImplementation(IProbe::descriptor, [&](const std::string& name) -> sp<IBase> {
        asked.push_back(name);
        return impl;
    });
    // With getStub: the implementation itself.
    EXPECT_EQ(impl.get(), getRawServiceInternal(IProbe::descriptor, "fast", false, true).get());
    // Without: the implementation in its passthrough wrapper.
    sp<IBase> wrapped = getRawServiceInternal(IProbe::descriptor, "fast", false, false);
    auto* wrapper = dynamic_cast<BsProbe*>(wrapped.get());
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(impl.get(), wrapper->impl.get());
    // Two look-ups, two questions: the result of the first is not kept for the second.
    EXPECT_EQ((std::vector<std::string>{"fast", "fast"}), asked);
    // Nothing was added to the registry under this name; having a factory for the descriptor is
    // enough for this answer.
    EXPECT_EQ(Transport::PASSTHROUGH, transportOf(IProbe::descriptor, "fast"));

    // A factory that has nothing for the name: nothing is found.
    host::registerPassthroughImplementation(IProbe::descriptor, [](const std::string&) { return nullptr; });
    // The second factory took the place of the first for this descriptor, otherwise impl would
    // still be found.
    EXPECT_EQ(nullptr, getRawServiceInternal(IProbe::descriptor, "fast", false, true));
}

TEST_F(ServiceManager, PassthroughImplementationsBelongToTheirProcess) {
    auto other = startProcess("other");
    other->run([] {
        host::registerPassthroughImplementation(IProbe::descriptor, [](const std::string&) { return new Probe(); });
    });
    // The same look-up runs in two processes and only the one that registered the factory gets an
    // object.
    EXPECT_EQ(nullptr, getRawServiceInternal(IProbe::descriptor, "default", false, true));
    other->run([] { EXPECT_NE(nullptr, getRawServiceInternal(IProbe::descriptor, "default", false, true)); });
}

TEST_F(ServiceManager, LookUpWithRetryWaitsForALateRegistration) {
    auto service = startProcess("service");
    host::seams().serviceWaitMillis = 20000;  // the registration ends the wait long before
    // Read before the thread starts, because the counter may already hold earlier calls and only
    // the increase matters.
    const uint64_t baseline = host::seams().serviceManagerCalls.load();
    sp<Probe> probe;
    std::thread registrar([&] {
        // Once the look-up has asked (defaultServiceManager, then get), register.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // With a baseline of 7, for example, the loop ends at 9, after the first get was counted,
        // so the service appears only once the look-up is under way. The limit of 10 seconds keeps
        // the thread from spinning for good and is shorter than the look-up's wait of 20.
        while (host::seams().serviceManagerCalls.load() < baseline + 2 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
        probe = serve(*service, "late");
    });
    sp<IBase> found = getRawServiceInternal(IProbe::descriptor, "late", true, false);
    // The join comes before probe is read, since the other thread writes it without a lock.
    registrar.join();
    ASSERT_NE(nullptr, found);
    EXPECT_TRUE(found->isRemote());
    EXPECT_TRUE(found->ping().isOk());
    EXPECT_EQ(std::vector<std::string>{"ping@service"}, probe->takeCalls());
}

TEST_F(ServiceManager, LookUpWithRetryGivesUpAtTheConfiguredTime) {
    host::seams().serviceWaitMillis = 20;
    // The third argument asks for retry, the fourth for the bare passthrough implementation. With
    // retry, null comes back only after the configured 20 ms.
    EXPECT_EQ(nullptr, getRawServiceInternal(IProbe::descriptor, "never", true, false));
    // Other registrations wake the wait but do not end it.
    host::seams().serviceWaitMillis = 200;
    std::thread registrar([] {
        sp<IBase> unrelated = new Probe();
        registerAsServiceInternal(unrelated, "unrelated");
    });
    // The unrelated registration falls into this wait or just before it; the result is null in
    // either order, so the thread needs no timing.
    EXPECT_EQ(nullptr, getRawServiceInternal(IProbe::descriptor, "never", true, false));
    registrar.join();
    // Without retry nothing is waited for.
    host::seams().serviceWaitMillis = 60000;
    // With a limit of a minute, any waiting would show plainly in the run time.
    EXPECT_EQ(nullptr, getRawServiceInternal(IProbe::descriptor, "never", false, false));
}

TEST_F(ServiceManager, NotificationsForExistingAndNewRegistrations) {
    auto service = startProcess("service");
    auto watcherProcess = startProcess("watcher");
    serve(*service, "first");

    sp<Watcher> watcher = new Watcher();
    // Both requests are made as the watcher process, and that is the process named in the notices
    // below.
    watcherProcess->run([&] {
        EXPECT_TRUE(defaultServiceManager()->registerForNotifications(IProbe::descriptor, "first", watcher).withDefault(false));
        EXPECT_TRUE(defaultServiceManager()->registerForNotifications(IProbe::descriptor, "second", watcher).withDefault(false));
    });
    // The request for "first" is answered at once with preexisting set, as the service was there
    // already. The one for "second" stays silent until a registration comes.
    EXPECT_EQ((std::vector<Watcher::Notice>{{IProbe::descriptor, "first", true, "watcher"}}), watcher->take());

    // A new registration, made by another process, is told as the process that asked.
    serve(*service, "second");
    serve(*service, "third");
    // "third" was registered as well but nobody asked for that name, so it does not show up.
    EXPECT_EQ((std::vector<Watcher::Notice>{{IProbe::descriptor, "second", false, "watcher"}}), watcher->take());
    // A replacement is a registration too.
    serve(*service, "first");
    // preexisting is false although the name was taken: the flag tells whether the service was
    // there when the notification was requested, not whether the name is new.
    EXPECT_EQ((std::vector<Watcher::Notice>{{IProbe::descriptor, "first", false, "watcher"}}), watcher->take());

    // After unregistering, nothing more.
    watcherProcess->run([&] {
        EXPECT_TRUE(defaultServiceManager()->unregisterForNotifications(IProbe::descriptor, "first", watcher).withDefault(false));
        // The second attempt finds nothing to remove and says so; the default true keeps a failed
        // call from passing for that answer.
        EXPECT_FALSE(defaultServiceManager()->unregisterForNotifications(IProbe::descriptor, "first", watcher).withDefault(true));
    });
    serve(*service, "first");
    EXPECT_TRUE(watcher->take().empty());
}

TEST_F(ServiceManager, NotificationsByDescriptorOfTheChainAndForEveryName) {
    sp<Watcher> base = new Watcher();
    sp<Watcher> any = new Watcher();
    ASSERT_TRUE(defaultServiceManager()->registerForNotifications(IBase::descriptor, "x", base).withDefault(false));
    // An empty name asks for every instance.
    ASSERT_TRUE(defaultServiceManager()->registerForNotifications(IProbe::descriptor, "", any).withDefault(false));
    // A missing callback is refused with an answer of false, not with a failed call.
    EXPECT_FALSE(defaultServiceManager()->registerForNotifications(IProbe::descriptor, "x", nullptr).withDefault(true));
    registerAsServiceInternal(new Probe(), "x");
    registerAsServiceInternal(new Probe(), "y");
    const std::string here = host::Process::current().name();
    // Registering "x" touches both the IBase and the IProbe entry, but a watcher hears only of the
    // descriptor it named, so there is one notice and not two. "y" does not match the name.
    EXPECT_EQ((std::vector<Watcher::Notice>{{IBase::descriptor, "x", false, here}}), base->take());
    // Notices come in the order of the registrations, and both are new because this watcher asked
    // first.
    EXPECT_EQ((std::vector<Watcher::Notice>{{IProbe::descriptor, "x", false, here}, {IProbe::descriptor, "y", false, here}}),
              any->take());
    // Registering for every instance when some exist tells of each.
    sp<Watcher> late = new Watcher();
    ASSERT_TRUE(defaultServiceManager()->registerForNotifications(IProbe::descriptor, "", late).withDefault(false));
    EXPECT_EQ((std::vector<Watcher::Notice>{{IProbe::descriptor, "x", true, here}, {IProbe::descriptor, "y", true, here}}),
              late->take());
}

// A notification may use the service manager: it runs outside the registry's lock.
struct LookingWatcher : public IServiceNotification {
    sp<IBase> seen;
    Return<void> onRegistration(const hidl_string& fqName, const hidl_string& name, bool) override {
        // The new entry has to be in the registry before notices go out, or this look-up would
        // find nothing.
        seen = defaultServiceManager()->get(fqName, name).withDefault(nullptr);
        return Return<void>();
    }
};

TEST_F(ServiceManager, NotificationMayCallTheServiceManager) {
    sp<LookingWatcher> watcher = new LookingWatcher();
    ASSERT_TRUE(defaultServiceManager()->registerForNotifications(IProbe::descriptor, "default", watcher).withDefault(false));
    sp<Probe> probe = new Probe();
    ASSERT_EQ(OK, registerAsServiceInternal(probe, "default"));
    // Read without waiting: the notice has run by the time the registration returns. The pointers
    // are equal because everything happens in one process.
    EXPECT_EQ(probe.get(), watcher->seen.get());
}

TEST_F(ServiceManager, RegistrationsOfAnEndedProcessAreDropped) {
    auto service = startProcess("service");
    auto watcherProcess = startProcess("watcher");
    serve(*service, "default");
    sp<Watcher> watcher = new Watcher();
    watcherProcess->run([&] {
        // isOk is called to mark the result as checked, which HIDL expects of a Return before it
        // is destroyed.
        defaultServiceManager()->registerForNotifications(IProbe::descriptor, "later", watcher).isOk();
    });
    watcher->take();

    service->kill();
    // Nothing is unregistered by hand; the end of the process alone removes its entries, and the
    // manager's answers reflect that straight after kill.
    EXPECT_EQ(nullptr, lookUp(IProbe::descriptor, "default"));
    EXPECT_EQ(Transport::EMPTY, transportOf(IProbe::descriptor, "default"));
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(nullptr, getRawServiceInternal(IProbe::descriptor, "default", false, false));

    // Notifications of an ended process are not run.
    watcherProcess->kill();
    // The registering process is alive and the name matches the request, so only the watcher's
    // ended process explains the silence.
    registerAsServiceInternal(new Probe(), "later");
    EXPECT_TRUE(watcher->take().empty());
}

TEST_F(ServiceManager, CallsAreCounted) {
    // Obtaining the manager counts as a call of its own. LookUpWithRetryWaitsForALateRegistration
    // relies on this when it waits for two more calls.
    const uint64_t before = host::seams().serviceManagerCalls.load();
    sp<IServiceManager> sm = defaultServiceManager();  // 1
    sm->get(IProbe::descriptor, "default").isOk();      // 2
    sm->getTransport(IProbe::descriptor, "default").isOk();  // 3
    sm->list([](const auto&) {}).isOk();                // 4
    EXPECT_EQ(before + 4, host::seams().serviceManagerCalls.load());
}

}  // namespace
}  // namespace runtimetest
