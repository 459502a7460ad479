#pragma once

#include <hidl/HidlInternal.h>
#include <hidl/TaskRunner.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrack.h>

#include <functional>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Passthrough wrapper of IWifiDisplaySessionAudioTrack: hands every call to an implementation in the caller's own
// process, on the caller's thread, traced and reported like a call across processes.
class WFD_EXPORT BsWifiDisplaySessionAudioTrack : public IWifiDisplaySessionAudioTrack,
                                                  public ::android::hardware::details::HidlInstrumentor {
  public:
    explicit BsWifiDisplaySessionAudioTrack(const sp<IWifiDisplaySessionAudioTrack> impl);
    ~BsWifiDisplaySessionAudioTrack() override;

    // Queues a one-way call; fails when the queue is full.
    Return<void> addOnewayTask(std::function<void(void)> task);

    Return<void> createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionAudioTrackCb>& cb,
                                  createMediaTrack_cb _hidl_cb) override;
    Return<void> getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) override;
    Return<void> setProxyInvalid(int64_t mediaTrackId) override;
    Return<void> setProxyAvailability(int64_t mediaTrackId, bool available) override;
    Return<void> destroyMediaTrack(int64_t mediaTrackId) override;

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
    const sp<IWifiDisplaySessionAudioTrack> impl;
    ::android::hardware::details::TaskRunner onewayQueue;  // destroyed first
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
