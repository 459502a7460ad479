#pragma once

#include <hidl/HidlInternal.h>
#include <hidl/TaskRunner.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>

#include <functional>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Passthrough wrapper of IWifiDisplaySessionCb: hands every call to an implementation in the caller's own
// process, on the caller's thread, traced and reported like a call across processes.
class WFD_EXPORT BsWifiDisplaySessionCb : public IWifiDisplaySessionCb,
                                          public ::android::hardware::details::HidlInstrumentor {
  public:
    explicit BsWifiDisplaySessionCb(const sp<IWifiDisplaySessionCb> impl);
    ~BsWifiDisplaySessionCb() override;

    // Queues a one-way call; fails when the queue is full.
    Return<void> addOnewayTask(std::function<void(void)> task);

    Return<int32_t> notify(int64_t sessionId, const hidl_string& eventName,
                           const hidl_vec<hidl_string>& eventParams) override;
    Return<int32_t> notifyMediaTrackCreated(uint64_t sessionId, uint64_t trackId, WFDMediaTrackType trackType) override;
    Return<int32_t> notifyMediaTrackDeleted(uint64_t sessionId, uint64_t trackId) override;
    Return<int32_t> notifyUIBCGenericEvent(const uibc_event_t& event, int64_t sessionId) override;
    Return<int32_t> notifyUIBCHIDEvent(const hidl_vec<uint8_t>& report, uint8_t reportType, uint8_t hidType) override;

    Return<void> interfaceChain(interfaceChain_cb _hidl_cb) override;
    Return<void> debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) override;
    Return<void> interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) override;
    Return<void> getHashChain(getHashChain_cb _hidl_cb) override;
    Return<void> setHALInstrumentation() override;
    Return<bool> linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) override;
    Return<void> ping() override;
    Return<void> getDebugInfo(getDebugInfo_cb _hidl_cb) override;
    Return<void> notifySyspropsChanged() override;
    Return<bool> unlinkToDeath(const sp<hidl_death_recipient>& recipient) override;

  private:
    const sp<IWifiDisplaySessionCb> impl;
    ::android::hardware::details::TaskRunner onewayQueue;  // destroyed first
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
