#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrack.h>

#include "interfaces/WifiDisplaySessionImageTrackMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

namespace Base = methods::WifiDisplaySessionImageTrack::base;

BsWifiDisplaySessionImageTrack::BsWifiDisplaySessionImageTrack(const sp<IWifiDisplaySessionImageTrack> impl)
    : HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionImageTrack"), impl(impl) {
    onewayQueue.start(details::kOnewayQueueLimit);
}

BsWifiDisplaySessionImageTrack::~BsWifiDisplaySessionImageTrack() = default;

Return<void> BsWifiDisplaySessionImageTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionImageTrackCb>& cb, createMediaTrack_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::createMediaTrack>::call(*this, impl.get(), sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<int32_t> BsWifiDisplaySessionImageTrack::encode(int64_t mediaTrackId, const hidl_handle& buffer, const sampleInfo& sample) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::encode>::call(*this, impl.get(), mediaTrackId, buffer, sample);
}
Return<void> BsWifiDisplaySessionImageTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::getTrackInfo>::call(*this, impl.get(), mediaTrackId, std::move(_hidl_cb));
}
Return<int32_t> BsWifiDisplaySessionImageTrack::clearOverlays(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::clearOverlays>::call(*this, impl.get(), mediaTrackId);
}
Return<void> BsWifiDisplaySessionImageTrack::destroyMediaTrack(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::destroyMediaTrack>::call(*this, impl.get(), mediaTrackId);
}

Return<void> BsWifiDisplaySessionImageTrack::interfaceChain(interfaceChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionImageTrack::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return details::PassthroughCall<Base::debug>::call(*this, impl.get(), fd, options);
}
Return<void> BsWifiDisplaySessionImageTrack::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceDescriptor>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionImageTrack::getHashChain(getHashChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::getHashChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionImageTrack::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::PassthroughCall<Base::linkToDeath>::call(*this, impl.get(), recipient, cookie);
}
Return<void> BsWifiDisplaySessionImageTrack::ping() { return details::PassthroughCall<Base::ping>::call(*this, impl.get()); }
Return<void> BsWifiDisplaySessionImageTrack::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return details::PassthroughCall<Base::getDebugInfo>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionImageTrack::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::PassthroughCall<Base::unlinkToDeath>::call(*this, impl.get(), recipient);
}

// Reconfigures the wrapper's own instrumentation; the implementation is not called.
Return<void> BsWifiDisplaySessionImageTrack::setHALInstrumentation() {
    configureInstrumentation(true);
    return ::android::hardware::Void();
}

Return<void> BsWifiDisplaySessionImageTrack::notifySyspropsChanged() {
    return details::queueSyspropsChanged<Base::notifySyspropsChanged>(*this, impl);
}

Return<void> BsWifiDisplaySessionImageTrack::addOnewayTask(std::function<void(void)> task) {
    return details::pushOnewayTask(onewayQueue, std::move(task));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
