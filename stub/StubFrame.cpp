#include "stub/StubFrame.h"

#include <hidl/HidlTransportSupport.h>
#include <hidl/Static.h>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

void forgetCachedStub(const ::android::hidl::base::V1_0::IBase* impl, ::android::hardware::BHwBinder* stub) {
    auto& cache = ::android::hardware::details::gBnMap;
    // The lock has to cover lookup, comparison and erase, or another thread could replace the
    // entry in between.
    auto guard = cache.lock();
    const auto* entry = cache.getLocked(impl);
    // Comparing the weak reference block as well tells this stub from an earlier one that had the
    // same address.
    if (entry != nullptr && entry->unsafe_get() == stub && entry->get_refs() == stub->getWeakRefs()) {
        cache.eraseLocked(impl);
    }
}

::android::hardware::Return<void> stubDebugInfo(const void* stub,
                                                const ::android::hidl::base::V1_0::IBase::getDebugInfo_cb& cb,
                                                const char* tag) {
    ::android::hidl::base::V1_0::DebugInfo info;
    info.pid = ::android::hardware::details::getPidIfSharable();
    info.ptr = ::android::hardware::details::debuggable() ? reinterpret_cast<uint64_t>(stub) : 0;
    info.arch = ::android::hidl::base::V1_0::DebugInfo::Architecture::IS_64BIT;
    callChecked(cb, tag, "getDebugInfo: _hidl_cb is empty, but must be callable.", info);
    return ::android::hardware::Void();
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
