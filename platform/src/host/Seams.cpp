/*
 * Holds process-wide switches and call counters, an observer of released death adapters, and a
 * table of passthrough factories kept per host process. resetSeams() restores the switches, zeroes
 * the counters and drops the observer, but leaves the factories and the service registry, which
 * have resets of their own.
 */
#include <host/Process.h>
#include <host/Seams.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "hidl/RuntimeInternal.h"

namespace host {

Seams& seams() {
    // Never destroyed: platform threads may still read it while the program exits.
    static Seams* instance = new Seams();
    return *instance;
}

void resetSeams() {
    Seams& s = seams();
    // A fresh object supplies the defaults, so they need no second list here. The fields are
    // stored one by one, so a concurrent reader may see a mix of old and new.
    const Seams defaults;
    s.binderCacheAnswersNull = defaults.binderCacheAnswersNull.load();
    s.wrapPassthroughAnswersNull = defaults.wrapPassthroughAnswersNull.load();
    s.canCastInterfaceFails = defaults.canCastInterfaceFails.load();
    s.noServiceManager = defaults.noServiceManager.load();
    s.debuggable = defaults.debuggable.load();
    s.serviceWaitMillis = defaults.serviceWaitMillis.load();
    s.serviceManagerCalls = 0;
    s.canCastInterfaceCalls = 0;
    s.binderCacheCalls = 0;
    s.wrapPassthroughCalls = 0;
    observeDeathAdapterRelease(nullptr);
}

namespace {
struct DeathAdapterSeam {
    std::mutex lock;
    DeathAdapterObserver observer;
};
DeathAdapterSeam& deathAdapterSeam() {
    static DeathAdapterSeam* seam = new DeathAdapterSeam();
    return *seam;
}
}  // namespace

void observeDeathAdapterRelease(DeathAdapterObserver observer) {
    DeathAdapterSeam& seam = deathAdapterSeam();
    // Declared before the guard and so destroyed after it: what the old observer captured is
    // released outside the lock.
    DeathAdapterObserver old;
    std::lock_guard<std::mutex> guard(seam.lock);
    old = std::exchange(seam.observer, std::move(observer));
}

void deathAdapterReleased(const void* recipient) {
    DeathAdapterSeam& seam = deathAdapterSeam();
    std::lock_guard<std::mutex> guard(seam.lock);
    // Runs under the lock, so an observer must not call back into these two functions. In return,
    // a replaced observer is no longer running once observeDeathAdapterRelease() returns.
    if (seam.observer) seam.observer(recipient);
}

namespace {

struct PassthroughRegistry {
    std::mutex lock;
    std::map<const Process*, std::map<std::string, PassthroughFactory>> byProcess;
};

PassthroughRegistry& passthroughRegistry() {
    static PassthroughRegistry* registry = new PassthroughRegistry();
    return *registry;
}

}  // namespace

void registerPassthroughImplementation(const std::string& descriptor, PassthroughFactory factory) {
    PassthroughRegistry& r = passthroughRegistry();
    PassthroughFactory old;
    std::lock_guard<std::mutex> guard(r.lock);
    // The calling thread's current process picks the table; registering a descriptor again
    // replaces its factory.
    auto& slot = r.byProcess[&Process::current()][descriptor];
    old = std::exchange(slot, std::move(factory));
}

void clearPassthroughImplementations() {
    PassthroughRegistry& r = passthroughRegistry();
    // Outlives the guard, so the factories are destroyed after unlocking.
    std::map<const Process*, std::map<std::string, PassthroughFactory>> old;
    std::lock_guard<std::mutex> guard(r.lock);
    old.swap(r.byProcess);
}

void resetServiceManager() { android::hardware::details::resetServiceRegistry(); }

namespace internal {

// Returns a copy, which stays usable after a clear, or an empty function when the current process
// has none; a lookup adds no entry.
PassthroughFactory findPassthroughImplementation(const std::string& descriptor) {
    PassthroughRegistry& r = passthroughRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    auto process = r.byProcess.find(&Process::current());
    if (process == r.byProcess.end()) return {};
    auto factory = process->second.find(descriptor);
    return factory == process->second.end() ? PassthroughFactory{} : factory->second;
}

}  // namespace internal
}  // namespace host
