#pragma once

#include <hidl/HidlInternal.h>
#include <hidl/TaskRunner.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrackCb.h>

#include <functional>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Passthrough wrapper of IWifiDisplaySessionVideoTrackCb: hands every call to an implementation in the caller's own
// process, on the caller's thread, traced and reported like a call across processes.
class WFD_EXPORT BsWifiDisplaySessionVideoTrackCb : public IWifiDisplaySessionVideoTrackCb,
                                                    public ::android::hardware::details::HidlInstrumentor {
  public:
    explicit BsWifiDisplaySessionVideoTrackCb(const sp<IWifiDisplaySessionVideoTrackCb> impl);
    ~BsWifiDisplaySessionVideoTrackCb() override;

    // Queues a one-way call; fails when the queue is full.
    Return<void> addOnewayTask(std::function<void(void)> task);

    Return<int32_t> setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) override;
    Return<int32_t> trackInfoUpdated(int64_t mediaTrackId, const videoInfo& info) override;
    Return<int32_t> trackPause(int64_t mediaTrackId) override;
    Return<int32_t> trackResume(int64_t mediaTrackId) override;
    Return<int32_t> trackStart(int64_t mediaTrackId) override;
    Return<int32_t> trackStop(int64_t mediaTrackId) override;
    Return<int32_t> resetFrameSkip(int64_t mediaTrackId) override;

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
    const sp<IWifiDisplaySessionVideoTrackCb> impl;
    ::android::hardware::details::TaskRunner onewayQueue;  // destroyed first
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
