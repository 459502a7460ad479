#pragma once

#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlInternal.h>
#include <hwbinder/IInterface.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrackCb.h>

#include <mutex>
#include <vector>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Client proxy of IWifiDisplaySessionAudioTrackCb: turns every call into a transaction on the remote object's binder.
class WFD_EXPORT BpHwWifiDisplaySessionAudioTrackCb
    : public ::android::hardware::BpInterface<IWifiDisplaySessionAudioTrackCb>,
      public ::android::hardware::details::HidlInstrumentor {
  public:
    explicit BpHwWifiDisplaySessionAudioTrackCb(const sp<::android::hardware::IBinder>& _hidl_impl);
    ~BpHwWifiDisplaySessionAudioTrackCb() override;

    bool isRemote() const override;

    static Return<int32_t> _hidl_trackInfoUpdated(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
        const mediaInfo& info) noexcept;
    static Return<int32_t> _hidl_pause(::android::hardware::IInterface* _hidl_this,
                                       ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                       int64_t mediaTrackId) noexcept;
    static Return<int32_t> _hidl_resume(::android::hardware::IInterface* _hidl_this,
                                        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                        int64_t mediaTrackId) noexcept;
    static Return<int32_t> _hidl_start(::android::hardware::IInterface* _hidl_this,
                                       ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                       int64_t mediaTrackId) noexcept;
    static Return<int32_t> _hidl_stop(::android::hardware::IInterface* _hidl_this,
                                      ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                      int64_t mediaTrackId) noexcept;
    static Return<int32_t> _hidl_audioProxyClosed(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept;
    static Return<int32_t> _hidl_isProxyAvailable(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept;
    Return<int32_t> trackInfoUpdated(int64_t mediaTrackId, const mediaInfo& info) override;
    Return<int32_t> pause(int64_t mediaTrackId) override;
    Return<int32_t> resume(int64_t mediaTrackId) override;
    Return<int32_t> start(int64_t mediaTrackId) override;
    Return<int32_t> stop(int64_t mediaTrackId) override;
    Return<int32_t> audioProxyClosed(int64_t mediaTrackId) override;
    Return<int32_t> isProxyAvailable(int64_t mediaTrackId) override;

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

    void onLastStrongRef(const void* id) override;

  private:
    std::mutex deathLinksMutex;
    std::vector<sp<::android::hardware::hidl_binder_death_recipient>> deathLinks;
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
