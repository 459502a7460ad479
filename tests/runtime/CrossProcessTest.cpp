// The base proxy and stub between two simulated processes: every base query is answered by the
// remote object, and death links tell of the remote process's end.

#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include <android/hidl/base/1.0/BpHwBase.h>
#include <hidl/ServiceManagement.h>
#include <hwbinder/BpHwBinder.h>

#include "RuntimeTestSupport.h"

namespace runtimetest {
namespace {

using ::android::OK;
using ::android::hardware::defaultServiceManager;
using ::android::hardware::getOrCreateCachedBinder;
using ::android::hardware::hidl_death_recipient;
using ::android::hardware::IBinder;
using ::android::hardware::details::canCastInterface;
using ::android::hardware::details::registerAsServiceInternal;

// Records death notices in two lists that run in parallel: cookies[i] and whos[i] belong to the
// same notice. The lock covers both, because a notice may arrive on a thread other than the
// test's.
struct Recipient : public hidl_death_recipient {
    void serviceDied(uint64_t cookie, const wp<IBase>& who) override {
        std::lock_guard<std::mutex> guard(lock);
        cookies.push_back(cookie);
        // Keeps the bare address for comparison and takes no reference, so the recorder does not
        // prolong the proxy's life. The pointer must not be dereferenced.
        whos.push_back(who.unsafe_get());
    }
    std::mutex lock;
    std::vector<uint64_t> cookies;
    std::vector<IBase*> whos;
};

class CrossProcess : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        service = startProcess("service");
        client = startProcess("client");
        // Registration runs inside the service process, so that process owns the object. It has to
        // come before the client's lookup, which finds the service by descriptor and the name
        // "default".
        probe = service->run([] {
            sp<Probe> p = new Probe();
            EXPECT_EQ(OK, registerAsServiceInternal(p, "default"));
            return p;
        });
        // A failed lookup becomes null here and is caught by the assertion below, which also keeps
        // the test body from running without a proxy.
        remote = client->run([] { return defaultServiceManager()->get(IProbe::descriptor, "default").withDefault(nullptr); });
        ASSERT_NE(nullptr, remote);
        ASSERT_TRUE(remote->isRemote());
    }
    void TearDown() override {
        // Lets go of the proxy before the base class resets the service manager and the rest of
        // the platform.
        remote.clear();
        RuntimeTest::TearDown();
    }

    std::shared_ptr<host::Process> service;
    std::shared_ptr<host::Process> client;
    sp<Probe> probe;
    sp<IBase> remote;  // the client's proxy
};

TEST_F(CrossProcess, IdentityQueriesAreAnsweredByTheRemoteObject) {
    // Running inside the client makes it the calling process, so the queries have to cross to the
    // service to be answered.
    client->run([&] {
        std::vector<std::string> chain;
        // The results are copied inside the callback, because the vector passed to it need not
        // outlive the call.
        EXPECT_TRUE(remote->interfaceChain([&](const hidl_vec<hidl_string>& c) { chain.assign(c.begin(), c.end()); })
                        .isOk());
        EXPECT_EQ((std::vector<std::string>{IProbe::descriptor, IBase::descriptor}), chain);

        std::string descriptor;
        EXPECT_TRUE(remote->interfaceDescriptor([&](const hidl_string& d) { descriptor = d; }).isOk());
        EXPECT_EQ(IProbe::descriptor, descriptor);

        std::vector<hidl_array<uint8_t, 32>> hashes;
        EXPECT_TRUE(remote->getHashChain([&](const hidl_vec<hidl_array<uint8_t, 32>>& h) {
                              hashes.assign(h.begin(), h.end());
                          })
                        .isOk());
        // The hashes come in the same order as the names in the chain, the most derived interface
        // first.
        EXPECT_EQ((std::vector<hidl_array<uint8_t, 32>>{IProbe::hash(), IBase::hash()}), hashes);

        DebugInfo info;
        EXPECT_TRUE(remote->getDebugInfo([&](const DebugInfo& i) { info = i; }).isOk());
        // The pid is the service's and not the client's, because Probe::getDebugInfo reads the
        // current process where it runs. The pointer value is the constant it fills in.
        EXPECT_EQ(service->pid(), info.pid);
        EXPECT_EQ(0x5eedu, info.ptr);
        EXPECT_EQ(DebugInfo::Architecture::IS_64BIT, info.arch);
    });
    // Four queries were made but one is recorded: Probe overrides getDebugInfo alone among them,
    // while the other three are answered by IProbe without a record.
    EXPECT_EQ(std::vector<std::string>{"getDebugInfo@service"}, probe->takeCalls());
}

TEST_F(CrossProcess, CallsWithoutResultsRunInTheServiceProcess) {
    int fds[2];
    ASSERT_EQ(0, ::pipe(fds));
    // Room for one descriptor and no integers. It carries the write end of the pipe, so the read
    // end stays here to show what the service wrote.
    native_handle_t* handle = native_handle_create(1, 0);
    handle->data[0] = fds[1];
    client->run([&] {
        EXPECT_TRUE(remote->ping().isOk());
        EXPECT_TRUE(remote->debug(hidl_handle(handle), {"--dump", "all"}).isOk());
        EXPECT_TRUE(remote->notifySyspropsChanged().isOk());
        EXPECT_TRUE(remote->setHALInstrumentation().isOk());
    });
    // The list shows the order of arrival as well as the process: the suffix "@service" proves
    // that the calls did not run in the client.
    EXPECT_EQ((std::vector<std::string>{"ping@service", "debug@service", "notifySyspropsChanged@service",
                                        "setHALInstrumentation@service"}),
              probe->takeCalls());
    EXPECT_EQ((std::vector<std::string>{"--dump", "all"}), probe->debugOptions);
    // The service wrote through its own duplicate of the client's descriptor.
    EXPECT_EQ(5, probe->debugFdWrite);
    // Zero-filled and larger than the five bytes expected, so the text is terminated for the
    // string comparison.
    char buf[8] = {};
    EXPECT_EQ(5, ::read(fds[0], buf, sizeof(buf)));
    EXPECT_STREQ("probe", buf);
    ::close(fds[0]);
    ::close(fds[1]);
    // Frees the handle structure but does not close its descriptors, which is why both pipe ends
    // are closed separately above.
    native_handle_delete(handle);
}

TEST_F(CrossProcess, CachedBinderOfTheProxyIsTheClientsRemoteBinder) {
    client->run([&] {
        sp<IBinder> binder = getOrCreateCachedBinder(remote.get());
        ASSERT_NE(nullptr, binder);
        // A binder is either local or remote to its holder; from the client the service's object
        // must be remote.
        EXPECT_EQ(nullptr, binder->localBinder());
        ASSERT_NE(nullptr, binder->remoteBinder());
        // The handle belongs to the client process itself. Handles are held per process, so one
        // held by the service would be wrong here.
        EXPECT_EQ(&*client, binder->remoteBinder()->holder());
    });
}

TEST_F(CrossProcess, InterfaceCheckAsksTheRemoteObject) {
    client->run([&] {
        EXPECT_TRUE(canCastInterface(remote.get(), IProbe::descriptor).withDefault(false));
        Return<bool> no = canCastInterface(remote.get(), IProbeChild::descriptor);
        ASSERT_TRUE(no.isOk());
        EXPECT_FALSE(no);
    });
    service->kill();
    client->run([&] {
        // The same question that was answered with true before the kill now gives a failed status.
        // A plain false would be taken for a live object that lacks the interface.
        Return<bool> dead = canCastInterface(remote.get(), IProbe::descriptor);
        ASSERT_FALSE(dead.isOk());
        EXPECT_TRUE(dead.isDeadObject());
    });
}

TEST_F(CrossProcess, DeathRecipientsAreToldOnceWithTheirCookie) {
    sp<Recipient> kept = new Recipient();
    sp<Recipient> unlinked = new Recipient();
    client->run([&] {
        EXPECT_TRUE(remote->linkToDeath(kept, 7).withDefault(false));
        // A second link of the same recipient is a separate link with its own cookie, so two
        // notices are expected for it.
        EXPECT_TRUE(remote->linkToDeath(kept, 8).withDefault(false));
        EXPECT_TRUE(remote->linkToDeath(unlinked, 9).withDefault(false));
        EXPECT_TRUE(remote->unlinkToDeath(unlinked).withDefault(false));
        // The default is the opposite of the expected answer. A failed call would yield true and
        // fail the check, so the false must really come from unlinkToDeath, which finds no link
        // left to remove.
        EXPECT_FALSE(remote->unlinkToDeath(unlinked).withDefault(true));
    });
    // The checks follow at once without waiting, so they count on the notices having been
    // delivered by the time kill() returns.
    service->kill();
    {
        std::lock_guard<std::mutex> guard(kept->lock);
        EXPECT_EQ((std::vector<uint64_t>{7, 8}), kept->cookies);
        // Each notice names the client's own proxy, the object on which the link was made.
        EXPECT_EQ((std::vector<IBase*>{remote.get(), remote.get()}), kept->whos);
    }
    EXPECT_TRUE(unlinked->cookies.empty());

    client->run([&] {
        Return<void> ping = remote->ping();
        EXPECT_FALSE(ping.isOk());
        EXPECT_TRUE(ping.isDeadObject());
        // A link to a process that has already died is refused, so the caller learns of the death
        // from the result and not from a later notice.
        EXPECT_FALSE(remote->linkToDeath(kept, 10).withDefault(true));
    });
}

TEST_F(CrossProcess, RecipientReleasedBeforeDeathIsNotTold) {
    wp<Recipient> weak;
    client->run([&] {
        // The lambda's local is the one strong reference the test holds. Promotion fails after the
        // lambda ends, which shows that the link does not keep its recipient alive.
        sp<Recipient> gone = new Recipient();
        weak = gone;
        EXPECT_TRUE(remote->linkToDeath(gone, 1).withDefault(false));
    });
    EXPECT_EQ(nullptr, weak.promote());
    service->kill();  // the adapter finds no recipient and does nothing
}

}  // namespace
}  // namespace runtimetest
