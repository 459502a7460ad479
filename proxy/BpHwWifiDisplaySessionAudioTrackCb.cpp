#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>

#include <android/hidl/base/1.0/BpHwBase.h>

#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using ::android::hidl::base::V1_0::BpHwBase;

BpHwWifiDisplaySessionAudioTrackCb::BpHwWifiDisplaySessionAudioTrackCb(const sp<::android::hardware::IBinder>& _hidl_impl)
    : BpInterface<IWifiDisplaySessionAudioTrackCb>(_hidl_impl), HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionAudioTrackCb") {}

BpHwWifiDisplaySessionAudioTrackCb::~BpHwWifiDisplaySessionAudioTrackCb() = default;

bool BpHwWifiDisplaySessionAudioTrackCb::isRemote() const { return true; }

Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_trackInfoUpdated(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, const mediaInfo& info) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::trackInfoUpdated>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, info);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_pause(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::pause>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_resume(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::resume>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_start(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::start>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_stop(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::stop>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_audioProxyClosed(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::audioProxyClosed>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_isProxyAvailable(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::isProxyAvailable>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::trackInfoUpdated(int64_t mediaTrackId, const mediaInfo& info) { return _hidl_trackInfoUpdated(this, this, mediaTrackId, info); }
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::pause(int64_t mediaTrackId) { return _hidl_pause(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::resume(int64_t mediaTrackId) { return _hidl_resume(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::start(int64_t mediaTrackId) { return _hidl_start(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::stop(int64_t mediaTrackId) { return _hidl_stop(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::audioProxyClosed(int64_t mediaTrackId) { return _hidl_audioProxyClosed(this, this, mediaTrackId); }
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::isProxyAvailable(int64_t mediaTrackId) { return _hidl_isProxyAvailable(this, this, mediaTrackId); }

Return<void> BpHwWifiDisplaySessionAudioTrackCb::interfaceChain(interfaceChain_cb _hidl_cb) { return BpHwBase::_hidl_interfaceChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionAudioTrackCb::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return BpHwBase::_hidl_debug(this, this, fd, options);
}
Return<void> BpHwWifiDisplaySessionAudioTrackCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return BpHwBase::_hidl_interfaceDescriptor(this, this, _hidl_cb);
}
Return<void> BpHwWifiDisplaySessionAudioTrackCb::getHashChain(getHashChain_cb _hidl_cb) { return BpHwBase::_hidl_getHashChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionAudioTrackCb::setHALInstrumentation() { return BpHwBase::_hidl_setHALInstrumentation(this, this); }
Return<void> BpHwWifiDisplaySessionAudioTrackCb::ping() { return BpHwBase::_hidl_ping(this, this); }
Return<void> BpHwWifiDisplaySessionAudioTrackCb::getDebugInfo(getDebugInfo_cb _hidl_cb) { return BpHwBase::_hidl_getDebugInfo(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionAudioTrackCb::notifySyspropsChanged() { return BpHwBase::_hidl_notifySyspropsChanged(this, this); }

Return<bool> BpHwWifiDisplaySessionAudioTrackCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::linkDeath(deathLinksMutex, deathLinks, remote(), this, recipient, cookie);
}
Return<bool> BpHwWifiDisplaySessionAudioTrackCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::unlinkDeath(deathLinksMutex, deathLinks, remote(), recipient);
}
void BpHwWifiDisplaySessionAudioTrackCb::onLastStrongRef(const void* id) {
    details::clearDeathLinks(deathLinksMutex, deathLinks);
    BpHwRefBase::onLastStrongRef(id);
}

// Service access.
Return<sp<IWifiDisplaySessionAudioTrackCb>> IWifiDisplaySessionAudioTrackCb::castFrom(const sp<IBase>& parent, bool emitError) {
    return details::castFromBase<IWifiDisplaySessionAudioTrackCb>(parent, emitError);
}
sp<IWifiDisplaySessionAudioTrackCb> IWifiDisplaySessionAudioTrackCb::getService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionAudioTrackCb>(serviceName, true, getStub);
}
sp<IWifiDisplaySessionAudioTrackCb> IWifiDisplaySessionAudioTrackCb::tryGetService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionAudioTrackCb>(serviceName, false, getStub);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
