#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>

#include <android/hidl/base/1.0/BpHwBase.h>

#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using ::android::hidl::base::V1_0::BpHwBase;

BpHwWifiDisplaySessionVideoTrackCb::BpHwWifiDisplaySessionVideoTrackCb(const sp<::android::hardware::IBinder>& _hidl_impl)
    : BpInterface<IWifiDisplaySessionVideoTrackCb>(_hidl_impl), HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionVideoTrackCb") {}

BpHwWifiDisplaySessionVideoTrackCb::~BpHwWifiDisplaySessionVideoTrackCb() = default;

bool BpHwWifiDisplaySessionVideoTrackCb::isRemote() const { return true; }

Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_setFreeBuffer(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, int64_t bufferId) {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::setFreeBuffer>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, bufferId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackInfoUpdated(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, const videoInfo& info) {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackInfoUpdated>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, info);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackPause(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackPause>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackResume(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackResume>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackStart(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackStart>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackStop(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackStop>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_resetFrameSkip(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::resetFrameSkip>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) { return _hidl_setFreeBuffer(this, this, mediaTrackId, bufferId); }
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackInfoUpdated(int64_t mediaTrackId, const videoInfo& info) { return _hidl_trackInfoUpdated(this, this, mediaTrackId, info); }
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackPause(int64_t mediaTrackId) { return _hidl_trackPause(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackResume(int64_t mediaTrackId) { return _hidl_trackResume(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackStart(int64_t mediaTrackId) { return _hidl_trackStart(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackStop(int64_t mediaTrackId) { return _hidl_trackStop(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::resetFrameSkip(int64_t mediaTrackId) { return _hidl_resetFrameSkip(this, this, mediaTrackId); }

Return<void> BpHwWifiDisplaySessionVideoTrackCb::interfaceChain(interfaceChain_cb _hidl_cb) { return BpHwBase::_hidl_interfaceChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionVideoTrackCb::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return BpHwBase::_hidl_debug(this, this, fd, options);
}
Return<void> BpHwWifiDisplaySessionVideoTrackCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return BpHwBase::_hidl_interfaceDescriptor(this, this, _hidl_cb);
}
Return<void> BpHwWifiDisplaySessionVideoTrackCb::getHashChain(getHashChain_cb _hidl_cb) { return BpHwBase::_hidl_getHashChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionVideoTrackCb::setHALInstrumentation() { return BpHwBase::_hidl_setHALInstrumentation(this, this); }
Return<void> BpHwWifiDisplaySessionVideoTrackCb::ping() { return BpHwBase::_hidl_ping(this, this); }
Return<void> BpHwWifiDisplaySessionVideoTrackCb::getDebugInfo(getDebugInfo_cb _hidl_cb) { return BpHwBase::_hidl_getDebugInfo(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionVideoTrackCb::notifySyspropsChanged() { return BpHwBase::_hidl_notifySyspropsChanged(this, this); }

Return<bool> BpHwWifiDisplaySessionVideoTrackCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::linkDeath(deathLinksMutex, deathLinks, remote(), this, recipient, cookie);
}
Return<bool> BpHwWifiDisplaySessionVideoTrackCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::unlinkDeath(deathLinksMutex, deathLinks, remote(), recipient);
}
void BpHwWifiDisplaySessionVideoTrackCb::onLastStrongRef(const void* id) {
    details::clearDeathLinks(deathLinksMutex, deathLinks);
    BpHwRefBase::onLastStrongRef(id);
}

// Service access.
Return<sp<IWifiDisplaySessionVideoTrackCb>> IWifiDisplaySessionVideoTrackCb::castFrom(const sp<IBase>& parent, bool emitError) {
    return details::castFromBase<IWifiDisplaySessionVideoTrackCb>(parent, emitError);
}
sp<IWifiDisplaySessionVideoTrackCb> IWifiDisplaySessionVideoTrackCb::getService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionVideoTrackCb>(serviceName, true, getStub);
}
sp<IWifiDisplaySessionVideoTrackCb> IWifiDisplaySessionVideoTrackCb::tryGetService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionVideoTrackCb>(serviceName, false, getStub);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
