#include <hidl/Static.h>

#include "hidl/RuntimeInternal.h"

namespace android {
namespace hardware {
namespace details {

BnMap gBnMap;
ConcurrentMap<const ::android::hidl::base::V1_0::IBase*, SchedPrio> gServicePrioMap;
ConcurrentMap<const ::android::hidl::base::V1_0::IBase*, bool> gServiceSidMap;

namespace {
// Cleared when this library's globals are being destroyed: objects that die later must not
// touch the maps above.
struct SettingsGuard {
    bool alive = true;
    ~SettingsGuard() { alive = false; }
} gSettingsGuard;
}  // namespace

void forgetServiceSettings(const ::android::hidl::base::V1_0::IBase* service) {
    if (!gSettingsGuard.alive) return;
    gServicePrioMap.erase(service);
    gServiceSidMap.erase(service);
}

// Function-local statics: the package's load-time constructors may run before this library's
// own globals are initialised.
BnConstructorMap& getBnConstructorMap() {
    static BnConstructorMap* map = new BnConstructorMap();
    return *map;
}

BsConstructorMap& getBsConstructorMap() {
    static BsConstructorMap* map = new BsConstructorMap();
    return *map;
}

}  // namespace details
}  // namespace hardware
}  // namespace android
