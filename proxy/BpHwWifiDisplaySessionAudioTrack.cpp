#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrack.h>

#include <android/hidl/base/1.0/BpHwBase.h>

#include "interfaces/WifiDisplaySessionAudioTrackMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using ::android::hidl::base::V1_0::BpHwBase;

BpHwWifiDisplaySessionAudioTrack::BpHwWifiDisplaySessionAudioTrack(const sp<::android::hardware::IBinder>& _hidl_impl)
    : BpInterface<IWifiDisplaySessionAudioTrack>(_hidl_impl), HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionAudioTrack") {}

BpHwWifiDisplaySessionAudioTrack::~BpHwWifiDisplaySessionAudioTrack() = default;

bool BpHwWifiDisplaySessionAudioTrack::isRemote() const { return true; }

Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_createMediaTrack(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionAudioTrackCb>& cb, createMediaTrack_cb _hidl_cb) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::createMediaTrack>::call(_hidl_this, _hidl_this_instrumentor, sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_getTrackInfo(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::getTrackInfo>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_setProxyInvalid(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::setProxyInvalid>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_setProxyAvailability(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, bool available) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::setProxyAvailability>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, available);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_destroyMediaTrack(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::destroyMediaTrack>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionAudioTrackCb>& cb, createMediaTrack_cb _hidl_cb) { return _hidl_createMediaTrack(this, this, sessionId, trackId, cb, std::move(_hidl_cb)); }
Return<void> BpHwWifiDisplaySessionAudioTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) { return _hidl_getTrackInfo(this, this, mediaTrackId, std::move(_hidl_cb)); }
Return<void> BpHwWifiDisplaySessionAudioTrack::setProxyInvalid(int64_t mediaTrackId) { return _hidl_setProxyInvalid(this, this, mediaTrackId); }
Return<void> BpHwWifiDisplaySessionAudioTrack::setProxyAvailability(int64_t mediaTrackId, bool available) { return _hidl_setProxyAvailability(this, this, mediaTrackId, available); }
Return<void> BpHwWifiDisplaySessionAudioTrack::destroyMediaTrack(int64_t mediaTrackId) { return _hidl_destroyMediaTrack(this, this, mediaTrackId); }

Return<void> BpHwWifiDisplaySessionAudioTrack::interfaceChain(interfaceChain_cb _hidl_cb) { return BpHwBase::_hidl_interfaceChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionAudioTrack::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return BpHwBase::_hidl_debug(this, this, fd, options);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return BpHwBase::_hidl_interfaceDescriptor(this, this, _hidl_cb);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::getHashChain(getHashChain_cb _hidl_cb) { return BpHwBase::_hidl_getHashChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionAudioTrack::setHALInstrumentation() { return BpHwBase::_hidl_setHALInstrumentation(this, this); }
Return<void> BpHwWifiDisplaySessionAudioTrack::ping() { return BpHwBase::_hidl_ping(this, this); }
Return<void> BpHwWifiDisplaySessionAudioTrack::getDebugInfo(getDebugInfo_cb _hidl_cb) { return BpHwBase::_hidl_getDebugInfo(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionAudioTrack::notifySyspropsChanged() { return BpHwBase::_hidl_notifySyspropsChanged(this, this); }

Return<bool> BpHwWifiDisplaySessionAudioTrack::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::linkDeath(deathLinksMutex, deathLinks, remote(), this, recipient, cookie);
}
Return<bool> BpHwWifiDisplaySessionAudioTrack::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::unlinkDeath(deathLinksMutex, deathLinks, remote(), recipient);
}
void BpHwWifiDisplaySessionAudioTrack::onLastStrongRef(const void* id) {
    details::clearDeathLinks(deathLinksMutex, deathLinks);
    BpHwRefBase::onLastStrongRef(id);
}

// Service access.
Return<sp<IWifiDisplaySessionAudioTrack>> IWifiDisplaySessionAudioTrack::castFrom(const sp<IBase>& parent, bool emitError) {
    return details::castFromBase<IWifiDisplaySessionAudioTrack>(parent, emitError);
}
sp<IWifiDisplaySessionAudioTrack> IWifiDisplaySessionAudioTrack::getService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionAudioTrack>(serviceName, true, getStub);
}
sp<IWifiDisplaySessionAudioTrack> IWifiDisplaySessionAudioTrack::tryGetService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionAudioTrack>(serviceName, false, getStub);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
