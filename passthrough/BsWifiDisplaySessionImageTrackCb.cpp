#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrackCb.h>

#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

namespace Base = methods::WifiDisplaySessionImageTrackCb::base;

BsWifiDisplaySessionImageTrackCb::BsWifiDisplaySessionImageTrackCb(const sp<IWifiDisplaySessionImageTrackCb> impl)
    : HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionImageTrackCb"), impl(impl) {
    onewayQueue.start(details::kOnewayQueueLimit);
}

BsWifiDisplaySessionImageTrackCb::~BsWifiDisplaySessionImageTrackCb() = default;

Return<int32_t> BsWifiDisplaySessionImageTrackCb::setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::setFreeBuffer>::call(*this, impl.get(), mediaTrackId, bufferId);
}
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackInfoUpdated(int64_t mediaTrackId, const imageInfo& info) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackInfoUpdated>::call(*this, impl.get(), mediaTrackId, info);
}
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackPause(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackPause>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackResume(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackResume>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackStart(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackStart>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackStop(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackStop>::call(*this, impl.get(), mediaTrackId);
}

Return<void> BsWifiDisplaySessionImageTrackCb::interfaceChain(interfaceChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionImageTrackCb::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return details::PassthroughCall<Base::debug>::call(*this, impl.get(), fd, options);
}
Return<void> BsWifiDisplaySessionImageTrackCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceDescriptor>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionImageTrackCb::getHashChain(getHashChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::getHashChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionImageTrackCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::PassthroughCall<Base::linkToDeath>::call(*this, impl.get(), recipient, cookie);
}
Return<void> BsWifiDisplaySessionImageTrackCb::ping() { return details::PassthroughCall<Base::ping>::call(*this, impl.get()); }
Return<void> BsWifiDisplaySessionImageTrackCb::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return details::PassthroughCall<Base::getDebugInfo>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionImageTrackCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::PassthroughCall<Base::unlinkToDeath>::call(*this, impl.get(), recipient);
}

// Reconfigures the wrapper's own instrumentation; the implementation is not called.
Return<void> BsWifiDisplaySessionImageTrackCb::setHALInstrumentation() {
    configureInstrumentation(true);
    return ::android::hardware::Void();
}

Return<void> BsWifiDisplaySessionImageTrackCb::notifySyspropsChanged() {
    return details::queueSyspropsChanged<Base::notifySyspropsChanged>(*this, impl);
}

Return<void> BsWifiDisplaySessionImageTrackCb::addOnewayTask(std::function<void(void)> task) {
    return details::pushOnewayTask(onewayQueue, std::move(task));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
