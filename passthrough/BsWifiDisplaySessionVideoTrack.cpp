#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrack.h>

#include "interfaces/WifiDisplaySessionVideoTrackMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

namespace Base = methods::WifiDisplaySessionVideoTrack::base;

BsWifiDisplaySessionVideoTrack::BsWifiDisplaySessionVideoTrack(const sp<IWifiDisplaySessionVideoTrack> impl)
    : HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionVideoTrack"), impl(impl) {
    onewayQueue.start(details::kOnewayQueueLimit);
}

BsWifiDisplaySessionVideoTrack::~BsWifiDisplaySessionVideoTrack() = default;

Return<void> BsWifiDisplaySessionVideoTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionVideoTrackCb>& cb, createMediaTrack_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrack::createMediaTrack>::call(*this, impl.get(), sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<int32_t> BsWifiDisplaySessionVideoTrack::encode(int64_t mediaTrackId, const hidl_handle& buffer, const sampleInfo& sample) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrack::encode>::call(*this, impl.get(), mediaTrackId, buffer, sample);
}
Return<void> BsWifiDisplaySessionVideoTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrack::getTrackInfo>::call(*this, impl.get(), mediaTrackId, std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionVideoTrack::destroyMediaTrack(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrack::destroyMediaTrack>::call(*this, impl.get(), mediaTrackId);
}

Return<void> BsWifiDisplaySessionVideoTrack::interfaceChain(interfaceChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionVideoTrack::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return details::PassthroughCall<Base::debug>::call(*this, impl.get(), fd, options);
}
Return<void> BsWifiDisplaySessionVideoTrack::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceDescriptor>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionVideoTrack::getHashChain(getHashChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::getHashChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionVideoTrack::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::PassthroughCall<Base::linkToDeath>::call(*this, impl.get(), recipient, cookie);
}
Return<void> BsWifiDisplaySessionVideoTrack::ping() { return details::PassthroughCall<Base::ping>::call(*this, impl.get()); }
Return<void> BsWifiDisplaySessionVideoTrack::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return details::PassthroughCall<Base::getDebugInfo>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionVideoTrack::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::PassthroughCall<Base::unlinkToDeath>::call(*this, impl.get(), recipient);
}

// Reconfigures the wrapper's own instrumentation; the implementation is not called.
Return<void> BsWifiDisplaySessionVideoTrack::setHALInstrumentation() {
    configureInstrumentation(true);
    return ::android::hardware::Void();
}

Return<void> BsWifiDisplaySessionVideoTrack::notifySyspropsChanged() {
    return details::queueSyspropsChanged<Base::notifySyspropsChanged>(*this, impl);
}

Return<void> BsWifiDisplaySessionVideoTrack::addOnewayTask(std::function<void(void)> task) {
    return details::pushOnewayTask(onewayQueue, std::move(task));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
