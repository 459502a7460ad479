#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrack.h>

#include <android/hidl/base/1.0/BpHwBase.h>

#include "interfaces/WifiDisplaySessionImageTrackMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using ::android::hidl::base::V1_0::BpHwBase;

BpHwWifiDisplaySessionImageTrack::BpHwWifiDisplaySessionImageTrack(const sp<::android::hardware::IBinder>& _hidl_impl)
    : BpInterface<IWifiDisplaySessionImageTrack>(_hidl_impl), HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionImageTrack") {}

BpHwWifiDisplaySessionImageTrack::~BpHwWifiDisplaySessionImageTrack() = default;

bool BpHwWifiDisplaySessionImageTrack::isRemote() const { return true; }

Return<void> BpHwWifiDisplaySessionImageTrack::_hidl_createMediaTrack(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionImageTrackCb>& cb, createMediaTrack_cb _hidl_cb) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrack::createMediaTrack>::call(_hidl_this, _hidl_this_instrumentor, sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySessionImageTrack::_hidl_encode(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, const hidl_handle& buffer, const sampleInfo& sample) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrack::encode>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, buffer, sample);
}
Return<void> BpHwWifiDisplaySessionImageTrack::_hidl_getTrackInfo(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrack::getTrackInfo>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySessionImageTrack::_hidl_clearOverlays(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrack::clearOverlays>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<void> BpHwWifiDisplaySessionImageTrack::_hidl_destroyMediaTrack(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrack::destroyMediaTrack>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<void> BpHwWifiDisplaySessionImageTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionImageTrackCb>& cb, createMediaTrack_cb _hidl_cb) { return _hidl_createMediaTrack(this, this, sessionId, trackId, cb, std::move(_hidl_cb)); }
Return<int32_t> BpHwWifiDisplaySessionImageTrack::encode(int64_t mediaTrackId, const hidl_handle& buffer, const sampleInfo& sample) { return _hidl_encode(this, this, mediaTrackId, buffer, sample); }
Return<void> BpHwWifiDisplaySessionImageTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) { return _hidl_getTrackInfo(this, this, mediaTrackId, std::move(_hidl_cb)); }
Return<int32_t> BpHwWifiDisplaySessionImageTrack::clearOverlays(int64_t mediaTrackId) { return _hidl_clearOverlays(this, this, mediaTrackId); }
Return<void> BpHwWifiDisplaySessionImageTrack::destroyMediaTrack(int64_t mediaTrackId) { return _hidl_destroyMediaTrack(this, this, mediaTrackId); }

Return<void> BpHwWifiDisplaySessionImageTrack::interfaceChain(interfaceChain_cb _hidl_cb) { return BpHwBase::_hidl_interfaceChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionImageTrack::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return BpHwBase::_hidl_debug(this, this, fd, options);
}
Return<void> BpHwWifiDisplaySessionImageTrack::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return BpHwBase::_hidl_interfaceDescriptor(this, this, _hidl_cb);
}
Return<void> BpHwWifiDisplaySessionImageTrack::getHashChain(getHashChain_cb _hidl_cb) { return BpHwBase::_hidl_getHashChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionImageTrack::setHALInstrumentation() { return BpHwBase::_hidl_setHALInstrumentation(this, this); }
Return<void> BpHwWifiDisplaySessionImageTrack::ping() { return BpHwBase::_hidl_ping(this, this); }
Return<void> BpHwWifiDisplaySessionImageTrack::getDebugInfo(getDebugInfo_cb _hidl_cb) { return BpHwBase::_hidl_getDebugInfo(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionImageTrack::notifySyspropsChanged() { return BpHwBase::_hidl_notifySyspropsChanged(this, this); }

Return<bool> BpHwWifiDisplaySessionImageTrack::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::linkDeath(deathLinksMutex, deathLinks, remote(), this, recipient, cookie);
}
Return<bool> BpHwWifiDisplaySessionImageTrack::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::unlinkDeath(deathLinksMutex, deathLinks, remote(), recipient);
}
void BpHwWifiDisplaySessionImageTrack::onLastStrongRef(const void* id) {
    details::clearDeathLinks(deathLinksMutex, deathLinks);
    BpHwRefBase::onLastStrongRef(id);
}

// Service access.
Return<sp<IWifiDisplaySessionImageTrack>> IWifiDisplaySessionImageTrack::castFrom(const sp<IBase>& parent, bool emitError) {
    return details::castFromBase<IWifiDisplaySessionImageTrack>(parent, emitError);
}
sp<IWifiDisplaySessionImageTrack> IWifiDisplaySessionImageTrack::getService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionImageTrack>(serviceName, true, getStub);
}
sp<IWifiDisplaySessionImageTrack> IWifiDisplaySessionImageTrack::tryGetService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionImageTrack>(serviceName, false, getStub);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
