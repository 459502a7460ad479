/*
 * Keeps the scheduling policy and requesting-SID setting of service objects in process-wide maps
 * keyed by the object's address. The maps hold no reference to the object; the IBase destructor
 * drops its entries through forgetServiceSettings.
 */
#include <hidl/HidlTransportSupport.h>

#include <sched.h>

#include <host/Process.h>
#include <host/Seams.h>

namespace android {
namespace hardware {

using ::android::hidl::base::V1_0::IBase;

namespace {
// Linux names the default time-sharing policy SCHED_OTHER.
constexpr int kSchedNormal = SCHED_OTHER;
}  // namespace

bool setMinSchedulerPolicy(const sp<IBase>& service, int policy, int priority) {
    if (service == nullptr) return false;
    if (policy == kSchedNormal) {
        // A nice value.
        if (priority < -20 || priority > 19) return false;
    } else if (policy == SCHED_FIFO || policy == SCHED_RR) {
        // A real-time priority.
        if (priority < 1 || priority > 99) return false;
    } else {
        return false;
    }
    // Reached only with a valid pair: SCHED_FIFO with 99 is stored, while with 0 it is refused and
    // any earlier setting stays.
    details::gServicePrioMap.set(service.get(), details::SchedPrio{policy, priority});
    return true;
}

details::SchedPrio getMinSchedulerPolicy(const sp<IBase>& service) {
    auto guard = details::gServicePrioMap.lock();
    // The pointer leads into the map, so the value is copied out before the guard is released.
    const details::SchedPrio* prio = details::gServicePrioMap.getLocked(service.get());
    return prio != nullptr ? *prio : details::SchedPrio{kSchedNormal, 0};
}

bool setRequestingSid(const sp<IBase>& service, bool requesting) {
    if (service == nullptr) return false;
    details::gServiceSidMap.set(service.get(), bool(requesting));
    return true;
}

bool getRequestingSid(const sp<IBase>& service) { return details::gServiceSidMap.get(service.get()); }

namespace details {

// The result is -1 when the debuggable seam is off, so callers must not take it for a real pid.
int32_t getPidIfSharable() { return debuggable() ? host::Process::current().pid() : -1; }

bool debuggable() { return host::seams().debuggable.load(std::memory_order_relaxed); }

}  // namespace details
}  // namespace hardware
}  // namespace android
