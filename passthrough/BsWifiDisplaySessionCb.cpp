#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionCb.h>

#include "interfaces/WifiDisplaySessionCbMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

namespace Base = methods::WifiDisplaySessionCb::base;

BsWifiDisplaySessionCb::BsWifiDisplaySessionCb(const sp<IWifiDisplaySessionCb> impl)
    : HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionCb"), impl(impl) {
    onewayQueue.start(details::kOnewayQueueLimit);
}

BsWifiDisplaySessionCb::~BsWifiDisplaySessionCb() = default;

Return<int32_t> BsWifiDisplaySessionCb::notify(int64_t sessionId, const hidl_string& eventName, const hidl_vec<hidl_string>& eventParams) {
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notify>::call(*this, impl.get(), sessionId, eventName, eventParams);
}
Return<int32_t> BsWifiDisplaySessionCb::notifyMediaTrackCreated(uint64_t sessionId, uint64_t trackId, WFDMediaTrackType trackType) {
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notifyMediaTrackCreated>::call(*this, impl.get(), sessionId, trackId, trackType);
}
Return<int32_t> BsWifiDisplaySessionCb::notifyMediaTrackDeleted(uint64_t sessionId, uint64_t trackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notifyMediaTrackDeleted>::call(*this, impl.get(), sessionId, trackId);
}
Return<int32_t> BsWifiDisplaySessionCb::notifyUIBCGenericEvent(const uibc_event_t& event, int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notifyUIBCGenericEvent>::call(*this, impl.get(), event, sessionId);
}
Return<int32_t> BsWifiDisplaySessionCb::notifyUIBCHIDEvent(const hidl_vec<uint8_t>& report, uint8_t reportType, uint8_t hidType) {
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notifyUIBCHIDEvent>::call(*this, impl.get(), report, reportType, hidType);
}

Return<void> BsWifiDisplaySessionCb::interfaceChain(interfaceChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionCb::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return details::PassthroughCall<Base::debug>::call(*this, impl.get(), fd, options);
}
Return<void> BsWifiDisplaySessionCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return details::PassthroughCall<Base::interfaceDescriptor>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionCb::getHashChain(getHashChain_cb _hidl_cb) {
    return details::PassthroughCall<Base::getHashChain>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::PassthroughCall<Base::linkToDeath>::call(*this, impl.get(), recipient, cookie);
}
Return<void> BsWifiDisplaySessionCb::ping() { return details::PassthroughCall<Base::ping>::call(*this, impl.get()); }
Return<void> BsWifiDisplaySessionCb::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return details::PassthroughCall<Base::getDebugInfo>::call(*this, impl.get(), std::move(_hidl_cb));
}
Return<bool> BsWifiDisplaySessionCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::PassthroughCall<Base::unlinkToDeath>::call(*this, impl.get(), recipient);
}

// Reconfigures the wrapper's own instrumentation; the implementation is not called.
Return<void> BsWifiDisplaySessionCb::setHALInstrumentation() {
    configureInstrumentation(true);
    return ::android::hardware::Void();
}

Return<void> BsWifiDisplaySessionCb::notifySyspropsChanged() {
    return details::queueSyspropsChanged<Base::notifySyspropsChanged>(*this, impl);
}

Return<void> BsWifiDisplaySessionCb::addOnewayTask(std::function<void(void)> task) {
    return details::pushOnewayTask(onewayQueue, std::move(task));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
