/*
 * Implements the service manager inside the program: one registry, shared by all simulated
 * processes, maps an interface and instance name to a binder. Registration stores the binder under
 * each descriptor of the service's chain, wakes waiting look-ups and then notifies matching
 * callbacks. A look-up asks the registry first, then the passthrough factories, and may wait for
 * the next registration until a deadline. The current host::Process decides who owns a stub and
 * whether a caller receives the implementation or a proxy.
 */
#include <hidl/ServiceManagement.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <android/hidl/base/1.0/BnHwBase.h>
#include <android/hidl/base/1.0/BpHwBase.h>
#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlPassthroughSupport.h>
#include <host/Process.h>
#include <host/Seams.h>
#include <hwbinder/Binder.h>

#include "hidl/RuntimeInternal.h"

namespace android {
namespace hardware {

using ::android::hidl::base::V1_0::BnHwBase;
using ::android::hidl::base::V1_0::BpHwBase;
using ::android::hidl::base::V1_0::IBase;
using ::android::hidl::manager::V1_0::IServiceManager;
using ::android::hidl::manager::V1_0::IServiceNotification;

namespace {

using Key = std::pair<std::string, std::string>;  // fqName, instance name

struct Notification {
    std::string fqName;
    std::string name;  // empty: every instance
    sp<IServiceNotification> callback;
    // A bare pointer that add follows on later registrations, so the Process object must outlive
    // this entry even after the process has ended.
    host::Process* registrant;  // the notification runs as this process
};

// The platform-wide registry. Every registered binder is the local stub of a live process;
// entries of an ended process are dropped when next met. References are released and
// notifications run outside the lock: both may run code that calls back in.
struct Registry {
    // Guards the other fields; added is waited on with this lock.
    std::mutex lock;
    std::condition_variable added;
    uint64_t generation = 0;  // bumped by every registration
    std::map<Key, sp<IBinder>> services;
    std::vector<Notification> notifications;
};

Registry& registry() {
    // Never destroyed: it holds stubs whose destructors use other globals of the platform.
    static Registry* instance = new Registry();
    return *instance;
}

// A binder without a local stub or without an owner counts as dead, so callers drop it like one
// whose process has ended.
bool ownerAlive(const sp<IBinder>& binder) {
    BHwBinder* local = binder->localBinder();
    return local != nullptr && local->owner() != nullptr && local->owner()->isAlive();
}

bool matches(const Notification& n, const std::string& fqName, const std::string& name) {
    return n.fqName == fqName && (n.name.empty() || n.name == name);
}

void countCall() { host::seams().serviceManagerCalls.fetch_add(1, std::memory_order_relaxed); }

// A registered stub as the calling process sees it: its implementation at home, a proxy
// around the caller's binder for it elsewhere.
sp<IBase> asSeenByCaller(const sp<IBinder>& binder) {
    // Not checked for null here: get passes only binders that ownerAlive has just accepted.
    BHwBinder* local = binder->localBinder();
    if (local->owner() == &host::Process::current()) {
        auto* stub = dynamic_cast<BnHwBase*>(local);
        return stub != nullptr ? stub->getImpl() : nullptr;
    }
    sp<IBinder> remote = host::Process::current().translate(binder);
    if (remote == nullptr) return nullptr;
    return new BpHwBase(remote);
}

class ServiceManager : public IServiceManager {
  public:
    Return<sp<IBase>> get(const hidl_string& fqName, const hidl_string& name) override {
        countCall();
        Registry& r = registry();
        // Declared outside the locked block so that the dropped reference is released after the
        // lock; a destructor that calls back into the registry would otherwise deadlock.
        sp<IBinder> stale;
        sp<IBinder> binder;
        {
            std::lock_guard<std::mutex> guard(r.lock);
            auto it = r.services.find(Key(fqName, name));
            if (it == r.services.end()) return sp<IBase>();
            if (ownerAlive(it->second)) {
                binder = it->second;
            } else {
                // Moved out before the erase, which would otherwise release the reference under
                // the lock.
                stale = std::move(it->second);
                r.services.erase(it);
            }
        }
        if (binder == nullptr) return sp<IBase>();
        return asSeenByCaller(binder);
    }

    Return<bool> add(const hidl_string& name, const sp<IBase>& service) override {
        countCall();
        if (service == nullptr || service->isRemote()) return false;
        sp<IBinder> binder = getOrCreateCachedBinder(service.get());
        if (binder == nullptr) return false;
        BHwBinder* local = binder->localBinder();
        // A process may register only its own stubs, since ownership later decides liveness and
        // who gets the bare implementation.
        if (local == nullptr || local->owner() != &host::Process::current()) return false;

        std::vector<std::string> chain;
        // The service's own code runs here, so the chain is collected before the lock is taken.
        Return<void> ret = service->interfaceChain([&](const hidl_vec<hidl_string>& descriptors) {
            for (const hidl_string& d : descriptors) chain.emplace_back(d);
        });
        if (!ret.isOk() || chain.empty()) return false;

        Registry& r = registry();
        const std::string instance = name;
        std::vector<sp<IBinder>> replaced;
        std::vector<std::pair<std::string, Notification>> toNotify;
        {
            std::lock_guard<std::mutex> guard(r.lock);
            // One service fills a slot per descriptor. With the chain {IFoo, IBase} and the name
            // "default" it takes IFoo/default and IBase/default; a later {IBar, IBase} under
            // "default" replaces only the IBase slot, and IFoo/default still leads to the first
            // service.
            for (const std::string& fqName : chain) {
                sp<IBinder>& slot = r.services[Key(fqName, instance)];
                if (slot != nullptr) replaced.push_back(std::move(slot));
                slot = binder;
                for (const Notification& n : r.notifications) {
                    // The notification is copied, so its callback stays alive even if it is
                    // unregistered before the loop below reaches it. A wildcard or repeated
                    // registration can yield several notices from one add.
                    if (matches(n, fqName, instance) && n.registrant->isAlive()) toNotify.emplace_back(fqName, n);
                }
            }
            // Raised under the same lock as the slots, so a waiter that sees the new number also
            // finds the new entries.
            ++r.generation;
        }
        r.added.notify_all();
        for (const auto& notice : toNotify) {
            const Notification& n = notice.second;
            // Runs as the registrant because the callback belongs to that process. A failed
            // callback does not stop the remaining ones, nor does it undo the registration.
            n.registrant->run([&] { n.callback->onRegistration(notice.first, instance, false).isOk(); });
        }
        return true;
    }

    Return<Transport> getTransport(const hidl_string& fqName, const hidl_string& name) override {
        countCall();
        Registry& r = registry();
        sp<IBinder> stale;
        {
            std::lock_guard<std::mutex> guard(r.lock);
            auto it = r.services.find(Key(fqName, name));
            if (it != r.services.end()) {
                // A live registration wins over a passthrough factory for the same interface.
                if (ownerAlive(it->second)) return Transport::HWBINDER;
                stale = std::move(it->second);
                r.services.erase(it);
            }
        }
        if (host::internal::findPassthroughImplementation(fqName)) return Transport::PASSTHROUGH;
        return Transport::EMPTY;
    }

    Return<void> list(list_cb _hidl_cb) override {
        countCall();
        if (!_hidl_cb) std::abort();
        Registry& r = registry();
        std::vector<sp<IBinder>> stale;
        std::vector<hidl_string> names;
        {
            std::lock_guard<std::mutex> guard(r.lock);
            for (auto it = r.services.begin(); it != r.services.end();) {
                if (ownerAlive(it->second)) {
                    // Entries follow the map's order, by interface and then by instance, in the
                    // form "IFoo/default".
                    names.emplace_back(it->first.first + "/" + it->first.second);
                    ++it;
                } else {
                    stale.push_back(std::move(it->second));
                    it = r.services.erase(it);
                }
            }
        }
        // The callback gets a copy made under the lock, so it may call the manager itself.
        _hidl_cb(hidl_vec<hidl_string>(names));
        return Return<void>();
    }

    Return<bool> registerForNotifications(const hidl_string& fqName, const hidl_string& name,
                                          const sp<IServiceNotification>& callback) override {
        countCall();
        if (callback == nullptr) return false;
        Registry& r = registry();
        const std::string fq = fqName;
        const std::string instance = name;
        std::vector<std::string> existing;
        {
            std::lock_guard<std::mutex> guard(r.lock);
            // The entry is added and the present services are scanned under one lock. A concurrent
            // add therefore either shows up in the scan or finds this entry and notifies it, but
            // not both.
            r.notifications.push_back(Notification{fq, instance, callback, &host::Process::current()});
            for (const auto& [key, binder] : r.services) {
                if (key.first == fq && (instance.empty() || key.second == instance) && ownerAlive(binder)) {
                    existing.push_back(key.second);
                }
            }
        }
        // Here true marks a service that was registered before the callback; add passes false for
        // new ones.
        for (const std::string& registered : existing) callback->onRegistration(fq, registered, true).isOk();
        return true;
    }

    Return<bool> unregisterForNotifications(const hidl_string& fqName, const hidl_string& name,
                                            const sp<IServiceNotification>& callback) override {
        countCall();
        Registry& r = registry();
        std::vector<Notification> removed;
        {
            std::lock_guard<std::mutex> guard(r.lock);
            for (auto it = r.notifications.begin(); it != r.notifications.end();) {
                // The name must match exactly: an empty name removes only the entry made with an
                // empty name, not those for single instances. Duplicates of the same entry go
                // together.
                if (it->callback == callback && it->fqName == fqName && it->name == name) {
                    removed.push_back(std::move(*it));
                    it = r.notifications.erase(it);
                } else {
                    ++it;
                }
            }
        }
        return !removed.empty();
    }
};

// The next registration after the one counted in seen, or false at the deadline.
bool waitForRegistration(uint64_t seen, std::chrono::steady_clock::time_point deadline) {
    Registry& r = registry();
    std::unique_lock<std::mutex> guard(r.lock);
    // The predicate filters out spurious wake-ups. If seen is 4 and a registration has already
    // made it 5, this returns true without sleeping.
    return r.added.wait_until(guard, deadline, [&] { return r.generation != seen; });
}

uint64_t registrationGeneration() {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.generation;
}

}  // namespace

sp<IServiceManager> defaultServiceManager() {
    host::Seams& s = host::seams();
    s.serviceManagerCalls.fetch_add(1, std::memory_order_relaxed);
    if (s.noServiceManager.load(std::memory_order_relaxed)) return nullptr;
    // Created on first use and kept for the life of the program. The seam above is read on every
    // call, so it still applies once the manager exists.
    static sp<IServiceManager>* manager = new sp<IServiceManager>(new ServiceManager());
    return *manager;
}

namespace details {

void resetServiceRegistry() {
    Registry& r = registry();
    std::map<Key, sp<IBinder>> services;
    std::vector<Notification> notifications;
    // Declared after the two containers and so destroyed before them: the lock is released first,
    // and only then the old references.
    std::lock_guard<std::mutex> guard(r.lock);
    services.swap(r.services);
    notifications.swap(r.notifications);
}

status_t registerAsServiceInternal(const sp<IBase>& service, const std::string& name) {
    if (service == nullptr) return BAD_VALUE;
    sp<IServiceManager> sm = defaultServiceManager();
    if (sm == nullptr) return UNKNOWN_ERROR;
    // A failed call counts as a refusal, so both give UNKNOWN_ERROR.
    return sm->add(name, service).withDefault(false) ? OK : UNKNOWN_ERROR;
}

sp<IBase> getRawServiceInternal(const std::string& descriptor, const std::string& instance, bool retry, bool getStub) {
    sp<IServiceManager> sm = defaultServiceManager();
    if (sm == nullptr) return nullptr;
    // Fixed once before the loop, so repeated wake-ups share a single time budget.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(host::seams().serviceWaitMillis.load());
    for (;;) {
        // Taken before looking, so that a registration made during the look is not slept through.
        const uint64_t seen = registrationGeneration();
        sp<IBase> service = sm->get(descriptor, instance).withDefault(nullptr);
        if (service != nullptr) return service;

        if (host::PassthroughFactory factory = host::internal::findPassthroughImplementation(descriptor)) {
            sp<IBase> impl = factory(instance);
            // With getStub the caller receives the bare implementation. Otherwise the wrapper's
            // result is final, even when it is null: no retry follows.
            if (impl != nullptr) return getStub ? impl : wrapPassthroughInternal(impl);
        }
        // Any registration wakes this, also one for another interface; the loop then looks again
        // with the time that is left.
        if (!retry || !waitForRegistration(seen, deadline)) return nullptr;
    }
}

}  // namespace details
}  // namespace hardware
}  // namespace android
