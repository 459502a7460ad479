#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>

#include <android/hidl/base/1.0/BpHwBase.h>

#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using ::android::hidl::base::V1_0::BpHwBase;

BpHwWifiDisplaySessionImageTrackCb::BpHwWifiDisplaySessionImageTrackCb(const sp<::android::hardware::IBinder>& _hidl_impl)
    : BpInterface<IWifiDisplaySessionImageTrackCb>(_hidl_impl), HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionImageTrackCb") {}

BpHwWifiDisplaySessionImageTrackCb::~BpHwWifiDisplaySessionImageTrackCb() = default;

bool BpHwWifiDisplaySessionImageTrackCb::isRemote() const { return true; }

Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_setFreeBuffer(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, int64_t bufferId) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::setFreeBuffer>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, bufferId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackInfoUpdated(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, const imageInfo& info) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackInfoUpdated>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, info);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackPause(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackPause>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackResume(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackResume>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackStart(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackStart>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackStop(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackStop>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) { return _hidl_setFreeBuffer(this, this, mediaTrackId, bufferId); }
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackInfoUpdated(int64_t mediaTrackId, const imageInfo& info) { return _hidl_trackInfoUpdated(this, this, mediaTrackId, info); }
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackPause(int64_t mediaTrackId) { return _hidl_trackPause(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackResume(int64_t mediaTrackId) { return _hidl_trackResume(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackStart(int64_t mediaTrackId) { return _hidl_trackStart(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackStop(int64_t mediaTrackId) { return _hidl_trackStop(this, this, mediaTrackId); }

Return<void> BpHwWifiDisplaySessionImageTrackCb::interfaceChain(interfaceChain_cb _hidl_cb) { return BpHwBase::_hidl_interfaceChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionImageTrackCb::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return BpHwBase::_hidl_debug(this, this, fd, options);
}
Return<void> BpHwWifiDisplaySessionImageTrackCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return BpHwBase::_hidl_interfaceDescriptor(this, this, _hidl_cb);
}
Return<void> BpHwWifiDisplaySessionImageTrackCb::getHashChain(getHashChain_cb _hidl_cb) { return BpHwBase::_hidl_getHashChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionImageTrackCb::setHALInstrumentation() { return BpHwBase::_hidl_setHALInstrumentation(this, this); }
Return<void> BpHwWifiDisplaySessionImageTrackCb::ping() { return BpHwBase::_hidl_ping(this, this); }
Return<void> BpHwWifiDisplaySessionImageTrackCb::getDebugInfo(getDebugInfo_cb _hidl_cb) { return BpHwBase::_hidl_getDebugInfo(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionImageTrackCb::notifySyspropsChanged() { return BpHwBase::_hidl_notifySyspropsChanged(this, this); }

Return<bool> BpHwWifiDisplaySessionImageTrackCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::linkDeath(deathLinksMutex, deathLinks, remote(), this, recipient, cookie);
}
Return<bool> BpHwWifiDisplaySessionImageTrackCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::unlinkDeath(deathLinksMutex, deathLinks, remote(), recipient);
}
void BpHwWifiDisplaySessionImageTrackCb::onLastStrongRef(const void* id) {
    details::clearDeathLinks(deathLinksMutex, deathLinks);
    BpHwRefBase::onLastStrongRef(id);
}

// Service access.
Return<sp<IWifiDisplaySessionImageTrackCb>> IWifiDisplaySessionImageTrackCb::castFrom(const sp<IBase>& parent, bool emitError) {
    return details::castFromBase<IWifiDisplaySessionImageTrackCb>(parent, emitError);
}
sp<IWifiDisplaySessionImageTrackCb> IWifiDisplaySessionImageTrackCb::getService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionImageTrackCb>(serviceName, true, getStub);
}
sp<IWifiDisplaySessionImageTrackCb> IWifiDisplaySessionImageTrackCb::tryGetService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionImageTrackCb>(serviceName, false, getStub);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
