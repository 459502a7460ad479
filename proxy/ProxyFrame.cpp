#include "proxy/ProxyFrame.h"

#include <hwbinder/ProcessState.h>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

using ::android::sp;
using ::android::wp;
using ::android::hardware::hidl_binder_death_recipient;
using ::android::hardware::hidl_death_recipient;
using ::android::hardware::IBinder;
using ::android::hardware::Return;

Return<bool> linkDeath(std::mutex& mutex, DeathLinks& links, IBinder* remote, ::android::hidl::base::V1_0::IBase* proxy,
                       const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    // Death notices are delivered on the thread pool.
    ::android::hardware::ProcessState::self()->startThreadPool();
    sp<hidl_binder_death_recipient> adapter =
        new hidl_binder_death_recipient(recipient, cookie, sp<::android::hidl::base::V1_0::IBase>(proxy));
    std::lock_guard<std::mutex> guard(mutex);
    links.push_back(adapter);
    const ::android::status_t status = remote->linkToDeath(adapter, nullptr /* cookie */, 0 /* flags */);
    return status == ::android::OK;
}

namespace {
// A non-null recipient matches by identity of its reference record, so that a new object at the
// address of a dead one does not match.
bool sameRecipient(const wp<hidl_death_recipient>& linked, const sp<hidl_death_recipient>& wanted) {
    if (wanted == nullptr) return linked.unsafe_get() == nullptr;
    return linked.get_refs() == wanted->getWeakRefs();
}
}  // namespace

Return<bool> unlinkDeath(std::mutex& mutex, DeathLinks& links, IBinder* remote,
                         const sp<hidl_death_recipient>& recipient) {
    std::lock_guard<std::mutex> guard(mutex);
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        if (!sameRecipient((*it)->getRecipient(), recipient)) continue;
        const ::android::status_t status =
            remote->unlinkToDeath(wp<IBinder::DeathRecipient>(*it), nullptr /* cookie */, 0 /* flags */, nullptr);
        links.erase(std::next(it).base());
        return status == ::android::OK;
    }
    return false;
}

void clearDeathLinks(std::mutex& mutex, DeathLinks& links) {
    std::lock_guard<std::mutex> guard(mutex);
    links.clear();
}

void releaseDeathLinks(DeathLinks& links) noexcept {
    while (!links.empty()) links.pop_back();
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
