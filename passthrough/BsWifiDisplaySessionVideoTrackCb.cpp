#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrackCb.h>

#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

namespace Base = methods::WifiDisplaySessionVideoTrackCb::base;

BsWifiDisplaySessionVideoTrackCb::BsWifiDisplaySessionVideoTrackCb(const sp<IWifiDisplaySessionVideoTrackCb> impl)
    : HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionVideoTrackCb"), impl(impl) {
    onewayQueue.start(details::kOnewayQueueLimit);
}

BsWifiDisplaySessionVideoTrackCb::~BsWifiDisplaySessionVideoTrackCb() = default;

Return<int32_t> BsWifiDisplaySessionVideoTrackCb::setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::setFreeBuffer>::call(*this, impl.get(), mediaTrackId, bufferId);
}
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackInfoUpdated(int64_t mediaTrackId, const videoInfo& info) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackInfoUpdated>::call(*this, impl.get(), mediaTrackId, info);
}
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackPause(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackPause>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackResume(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackResume>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackStart(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackStart>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackStop(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackStop>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::resetFrameSkip(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::resetFrameSkip>::call(*this, impl.get(), mediaTrackId);
}

Return<void> BsWifiDisplaySessionVideoTrackCb::interfaceChain(interfaceChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionVideoTrackCb::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return details::PassthroughCall<Base::debug>::call(*this, impl.get(), fd, options);
}
Return<void> BsWifiDisplaySessionVideoTrackCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceDescriptor>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionVideoTrackCb::getHashChain(getHashChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::getHashChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionVideoTrackCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::PassthroughCall<Base::linkToDeath>::call(*this, impl.get(), recipient, cookie);
}
Return<void> BsWifiDisplaySessionVideoTrackCb::ping() { return details::PassthroughCall<Base::ping>::call(*this, impl.get()); }
Return<void> BsWifiDisplaySessionVideoTrackCb::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return details::PassthroughCall<Base::getDebugInfo>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionVideoTrackCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::PassthroughCall<Base::unlinkToDeath>::call(*this, impl.get(), recipient);
}

// Reconfigures the wrapper's own instrumentation; the implementation is not called.
Return<void> BsWifiDisplaySessionVideoTrackCb::setHALInstrumentation() {
    configureInstrumentation(true);
    return ::android::hardware::Void();
}

Return<void> BsWifiDisplaySessionVideoTrackCb::notifySyspropsChanged() {
    return details::queueSyspropsChanged<Base::notifySyspropsChanged>(*this, impl);
}

Return<void> BsWifiDisplaySessionVideoTrackCb::addOnewayTask(std::function<void(void)> task) {
    return details::pushOnewayTask(onewayQueue, std::move(task));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
