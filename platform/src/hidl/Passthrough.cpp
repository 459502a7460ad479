/*
 * Wraps an in-process implementation in the object built by the factory that the constructor map
 * holds for its descriptor. Null and remote objects come back unchanged; a failed descriptor call
 * or a missing factory gives null.
 */
#include <hidl/HidlPassthroughSupport.h>

#include <functional>
#include <string>

#include <hidl/Static.h>
#include <host/Seams.h>

namespace android {
namespace hardware {
namespace details {

using ::android::hidl::base::V1_0::IBase;

sp<IBase> wrapPassthroughInternal(sp<IBase> iface) {
    host::Seams& s = host::seams();
    s.wrapPassthroughCalls.fetch_add(1, std::memory_order_relaxed);
    if (iface == nullptr || iface->isRemote()) return iface;
    if (s.wrapPassthroughAnswersNull.load(std::memory_order_relaxed)) return nullptr;

    std::string descriptor;
    Return<void> ret = iface->interfaceDescriptor([&](const hidl_string& d) { descriptor = d; });
    if (!ret.isOk()) return nullptr;

    std::function<sp<IBase>(void*)> factory;
    {
        auto& map = getBsConstructorMap();
        auto guard = map.lock();
        // Copied while the lock is held, because the pointer into the map must not be used after
        // it is released.
        if (const auto* f = map.getLocked(descriptor)) factory = *f;
    }
    // The factory runs outside the map's lock: a wrapper may itself look factories up.
    if (!factory) return nullptr;
    return factory(static_cast<void*>(iface.get()));
}

}  // namespace details
}  // namespace hardware
}  // namespace android
