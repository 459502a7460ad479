#pragma once

#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlInternal.h>
#include <hwbinder/IInterface.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>

#include <mutex>
#include <vector>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Client proxy of IWifiDisplaySessionCb: turns every call into a transaction on the remote object's binder.
class WFD_EXPORT BpHwWifiDisplaySessionCb : public ::android::hardware::BpInterface<IWifiDisplaySessionCb>,
                                            public ::android::hardware::details::HidlInstrumentor {
  public:
    // The binder given here is the remote end for this proxy's calls. Being explicit, the
    // constructor keeps a bare binder pointer from turning into a proxy by silent conversion.
    explicit BpHwWifiDisplaySessionCb(const sp<::android::hardware::IBinder>& _hidl_impl);
    ~BpHwWifiDisplaySessionCb() override;

    // IWifiDisplaySessionCb answers false by default, so the proxy needs its own override for
    // callers to tell it from a local object.
    bool isRemote() const override;

    static Return<int32_t> _hidl_notify(::android::hardware::IInterface* _hidl_this,
                                        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                        int64_t sessionId, const hidl_string& eventName,
                                        const hidl_vec<hidl_string>& eventParams) noexcept;
    static Return<int32_t> _hidl_notifyMediaTrackCreated(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId, uint64_t trackId,
        WFDMediaTrackType trackType) noexcept;
    static Return<int32_t> _hidl_notifyMediaTrackDeleted(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId,
        uint64_t trackId) noexcept;
    static Return<int32_t> _hidl_notifyUIBCGenericEvent(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, const uibc_event_t& event,
        int64_t sessionId) noexcept;
    static Return<int32_t> _hidl_notifyUIBCHIDEvent(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, const hidl_vec<uint8_t>& report,
        uint8_t reportType, uint8_t hidType) noexcept;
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
    // Two levels of failure: the Return status covers the call itself, the bool whether the link
    // was made.
    Return<bool> linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) override;
    Return<void> ping() override;
    Return<void> getDebugInfo(getDebugInfo_cb _hidl_cb) override;
    Return<void> notifySyspropsChanged() override;
    Return<bool> unlinkToDeath(const sp<hidl_death_recipient>& recipient) override;

    // RefBase calls this when the last strong reference goes, before destruction, while the
    // members can still be used.
    void onLastStrongRef(const void* id) override;

  private:
    // Guards deathLinks, since one proxy can be shared by threads that link and unlink at the same
    // time.
    std::mutex deathLinksMutex;
    // Strong references matter here: binder itself keeps only a weak one to a death recipient, so
    // an entry dropped early would lose its notification.
    std::vector<sp<::android::hardware::hidl_binder_death_recipient>> deathLinks;
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
