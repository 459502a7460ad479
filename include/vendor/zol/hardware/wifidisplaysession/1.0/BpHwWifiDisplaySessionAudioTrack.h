#pragma once

#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlInternal.h>
#include <hwbinder/IInterface.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrack.h>

#include <mutex>
#include <vector>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Client proxy of IWifiDisplaySessionAudioTrack: turns every call into a transaction on the remote object's binder.
class WFD_EXPORT BpHwWifiDisplaySessionAudioTrack
    : public ::android::hardware::BpInterface<IWifiDisplaySessionAudioTrack>,
      public ::android::hardware::details::HidlInstrumentor {
  public:
    explicit BpHwWifiDisplaySessionAudioTrack(const sp<::android::hardware::IBinder>& _hidl_impl);
    ~BpHwWifiDisplaySessionAudioTrack() override;

    bool isRemote() const override;

    static Return<void> _hidl_createMediaTrack(::android::hardware::IInterface* _hidl_this,
                                               ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                               uint64_t sessionId, uint64_t trackId,
                                               const sp<IWifiDisplaySessionAudioTrackCb>& cb,
                                               createMediaTrack_cb _hidl_cb) noexcept;
    static Return<void> _hidl_getTrackInfo(::android::hardware::IInterface* _hidl_this,
                                           ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                           int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) noexcept;
    static Return<void> _hidl_setProxyInvalid(::android::hardware::IInterface* _hidl_this,
                                              ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                              int64_t mediaTrackId) noexcept;
    static Return<void> _hidl_setProxyAvailability(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
        bool available) noexcept;
    static Return<void> _hidl_destroyMediaTrack(::android::hardware::IInterface* _hidl_this,
                                                ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                                int64_t mediaTrackId) noexcept;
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
    // The returned bool is false if the link could not be made, and a failed transport status is
    // separate from that, so both need checking.
    Return<bool> linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) override;
    Return<void> ping() override;
    Return<void> getDebugInfo(getDebugInfo_cb _hidl_cb) override;
    Return<void> notifySyspropsChanged() override;
    Return<bool> unlinkToDeath(const sp<hidl_death_recipient>& recipient) override;

    // Runs on whichever thread drops the last strong reference, so it can race with nothing that
    // still holds the proxy properly.
    void onLastStrongRef(const void* id) override;

  private:
    std::mutex deathLinksMutex;
    // An entry must stay here for as long as its link is wanted, because this strong reference is
    // what keeps the adapter alive to receive the death notice.
    std::vector<sp<::android::hardware::hidl_binder_death_recipient>> deathLinks;
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
