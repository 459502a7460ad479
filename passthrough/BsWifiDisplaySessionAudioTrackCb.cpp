#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrackCb.h>

#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

namespace Base = methods::WifiDisplaySessionAudioTrackCb::base;

BsWifiDisplaySessionAudioTrackCb::BsWifiDisplaySessionAudioTrackCb(const sp<IWifiDisplaySessionAudioTrackCb> impl)
    : HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionAudioTrackCb"), impl(impl) {
    onewayQueue.start(details::kOnewayQueueLimit);
}

BsWifiDisplaySessionAudioTrackCb::~BsWifiDisplaySessionAudioTrackCb() = default;

Return<int32_t> BsWifiDisplaySessionAudioTrackCb::trackInfoUpdated(int64_t mediaTrackId, const mediaInfo& info) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::trackInfoUpdated>::call(*this, impl.get(), mediaTrackId, info);
}
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::pause(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::pause>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::resume(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::resume>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::start(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::start>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::stop(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::stop>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::audioProxyClosed(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::audioProxyClosed>::call(*this, impl.get(), mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::isProxyAvailable(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::isProxyAvailable>::call(*this, impl.get(), mediaTrackId);
}

Return<void> BsWifiDisplaySessionAudioTrackCb::interfaceChain(interfaceChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionAudioTrackCb::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return details::PassthroughCall<Base::debug>::call(*this, impl.get(), fd, options);
}
Return<void> BsWifiDisplaySessionAudioTrackCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceDescriptor>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionAudioTrackCb::getHashChain(getHashChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::getHashChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionAudioTrackCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::PassthroughCall<Base::linkToDeath>::call(*this, impl.get(), recipient, cookie);
}
Return<void> BsWifiDisplaySessionAudioTrackCb::ping() { return details::PassthroughCall<Base::ping>::call(*this, impl.get()); }
Return<void> BsWifiDisplaySessionAudioTrackCb::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return details::PassthroughCall<Base::getDebugInfo>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionAudioTrackCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::PassthroughCall<Base::unlinkToDeath>::call(*this, impl.get(), recipient);
}

// Reconfigures the wrapper's own instrumentation; the implementation is not called.
Return<void> BsWifiDisplaySessionAudioTrackCb::setHALInstrumentation() {
    configureInstrumentation(true);
    return ::android::hardware::Void();
}

Return<void> BsWifiDisplaySessionAudioTrackCb::notifySyspropsChanged() {
    return details::queueSyspropsChanged<Base::notifySyspropsChanged>(*this, impl);
}

Return<void> BsWifiDisplaySessionAudioTrackCb::addOnewayTask(std::function<void(void)> task) {
    return details::pushOnewayTask(onewayQueue, std::move(task));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
