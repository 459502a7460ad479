#pragma once

// The death links of a proxy, the same for every proxy class.

#include <cstdint>
#include <mutex>
#include <vector>

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/HidlBinderSupport.h>
#include <hwbinder/IBinder.h>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

using DeathLinks = std::vector<::android::sp<::android::hardware::hidl_binder_death_recipient>>;

// Appends a new link and asks the binder to make it; the entry stays when the binder refuses.
::android::hardware::Return<bool> linkDeath(std::mutex& mutex, DeathLinks& links, ::android::hardware::IBinder* remote,
                                            ::android::hidl::base::V1_0::IBase* proxy,
                                            const ::android::sp<::android::hardware::hidl_death_recipient>& recipient,
                                            uint64_t cookie);
// Removes the most recent link of the recipient (a null recipient matches a link made with null).
::android::hardware::Return<bool> unlinkDeath(std::mutex& mutex, DeathLinks& links,
                                              ::android::hardware::IBinder* remote,
                                              const ::android::sp<::android::hardware::hidl_death_recipient>& recipient);
void clearDeathLinks(std::mutex& mutex, DeathLinks& links);

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
