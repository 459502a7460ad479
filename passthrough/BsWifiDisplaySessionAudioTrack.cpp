#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrack.h>

#include "interfaces/WifiDisplaySessionAudioTrackMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

namespace Base = methods::WifiDisplaySessionAudioTrack::base;

BsWifiDisplaySessionAudioTrack::BsWifiDisplaySessionAudioTrack(const sp<IWifiDisplaySessionAudioTrack> impl)
    : HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionAudioTrack"), impl(impl) {
    onewayQueue.start(details::kOnewayQueueLimit);
}

BsWifiDisplaySessionAudioTrack::~BsWifiDisplaySessionAudioTrack() = default;

Return<void> BsWifiDisplaySessionAudioTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionAudioTrackCb>& cb, createMediaTrack_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::createMediaTrack>::call(*this, impl.get(), sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionAudioTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::getTrackInfo>::call(*this, impl.get(), mediaTrackId, std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionAudioTrack::setProxyInvalid(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::setProxyInvalid>::call(*this, impl.get(), mediaTrackId);
}
Return<void> BsWifiDisplaySessionAudioTrack::setProxyAvailability(int64_t mediaTrackId, bool available) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::setProxyAvailability>::call(*this, impl.get(), mediaTrackId, available);
}
Return<void> BsWifiDisplaySessionAudioTrack::destroyMediaTrack(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::destroyMediaTrack>::call(*this, impl.get(), mediaTrackId);
}

Return<void> BsWifiDisplaySessionAudioTrack::interfaceChain(interfaceChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionAudioTrack::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return details::PassthroughCall<Base::debug>::call(*this, impl.get(), fd, options);
}
Return<void> BsWifiDisplaySessionAudioTrack::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceDescriptor>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionAudioTrack::getHashChain(getHashChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::getHashChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionAudioTrack::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::PassthroughCall<Base::linkToDeath>::call(*this, impl.get(), recipient, cookie);
}
Return<void> BsWifiDisplaySessionAudioTrack::ping() { return details::PassthroughCall<Base::ping>::call(*this, impl.get()); }
Return<void> BsWifiDisplaySessionAudioTrack::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return details::PassthroughCall<Base::getDebugInfo>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionAudioTrack::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::PassthroughCall<Base::unlinkToDeath>::call(*this, impl.get(), recipient);
}

// Reconfigures the wrapper's own instrumentation; the implementation is not called.
Return<void> BsWifiDisplaySessionAudioTrack::setHALInstrumentation() {
    configureInstrumentation(true);
    return ::android::hardware::Void();
}

Return<void> BsWifiDisplaySessionAudioTrack::notifySyspropsChanged() {
    return details::queueSyspropsChanged<Base::notifySyspropsChanged>(*this, impl);
}

Return<void> BsWifiDisplaySessionAudioTrack::addOnewayTask(std::function<void(void)> task) {
    return details::pushOnewayTask(onewayQueue, std::move(task));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
