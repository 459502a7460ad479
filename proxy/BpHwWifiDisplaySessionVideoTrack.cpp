/*
 * Client side of the video track interface: it creates, feeds, queries and destroys a media track
 * that lives behind a binder. Public methods forward to _hidl_ functions, which take the proxy as
 * two base pointers and hand the arguments to details::ProxyCall. The base operations take the
 * same route through BpHwBase, and the death link methods share deathLinks under deathLinksMutex.
 * The members that WFD_PROXY_FRAME would generate are written out here by hand, so a change to
 * that macro does not reach this class and has to be repeated.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrack.h>

#include <android/hidl/base/1.0/BpHwBase.h>

#include "interfaces/WifiDisplaySessionVideoTrackMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using ::android::hidl::base::V1_0::BpHwBase;

// BpInterface keeps the binder that remote() later returns for the death links. The two strings
// identify this interface to the instrumentation, so the name must match the interface exactly.
BpHwWifiDisplaySessionVideoTrack::BpHwWifiDisplaySessionVideoTrack(const sp<::android::hardware::IBinder>& _hidl_impl)
    : BpInterface<IWifiDisplaySessionVideoTrack>(_hidl_impl), HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionVideoTrack") {}

BpHwWifiDisplaySessionVideoTrack::~BpHwWifiDisplaySessionVideoTrack() = default;

bool BpHwWifiDisplaySessionVideoTrack::isRemote() const { return true; }

Return<void> BpHwWifiDisplaySessionVideoTrack::_hidl_createMediaTrack(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionVideoTrackCb>& cb, createMediaTrack_cb _hidl_cb) {
    // Results come back through _hidl_cb, which ProxyCall accepts as an extra last argument only
    // when the row's kind is Callback; for other kinds its static_assert stops the build. _hidl_cb
    // runs before this call returns, and it is not run when the transaction fails or the remote
    // side reports an exception. sessionId and trackId are both uint64_t, so the compiler would
    // not notice a swap.
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrack::createMediaTrack>::call(_hidl_this, _hidl_this_instrumentor, sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrack::_hidl_encode(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, const hidl_handle& buffer, const sampleInfo& sample) {
    // The answer is a single int32_t, so it travels in the Return itself and no result callback is
    // needed.
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrack::encode>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, buffer, sample);
}
Return<void> BpHwWifiDisplaySessionVideoTrack::_hidl_getTrackInfo(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrack::getTrackInfo>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySessionVideoTrack::_hidl_destroyMediaTrack(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) {
    // There is no value and no callback, so after the transaction only the status is read from the
    // reply. The Return<void> is then the caller's only sign of failure.
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrack::destroyMediaTrack>::call(_hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<void> BpHwWifiDisplaySessionVideoTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionVideoTrackCb>& cb, createMediaTrack_cb _hidl_cb) { return _hidl_createMediaTrack(this, this, sessionId, trackId, cb, std::move(_hidl_cb)); }
Return<int32_t> BpHwWifiDisplaySessionVideoTrack::encode(int64_t mediaTrackId, const hidl_handle& buffer, const sampleInfo& sample) { return _hidl_encode(this, this, mediaTrackId, buffer, sample); }
Return<void> BpHwWifiDisplaySessionVideoTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) { return _hidl_getTrackInfo(this, this, mediaTrackId, std::move(_hidl_cb)); }
Return<void> BpHwWifiDisplaySessionVideoTrack::destroyMediaTrack(int64_t mediaTrackId) { return _hidl_destroyMediaTrack(this, this, mediaTrackId); }

// BpHwBase's functions take the proxy as parameters, so these base operations run over this
// object's own binder and instrumentor and need no separate base proxy.
Return<void> BpHwWifiDisplaySessionVideoTrack::interfaceChain(interfaceChain_cb _hidl_cb) { return BpHwBase::_hidl_interfaceChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionVideoTrack::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return BpHwBase::_hidl_debug(this, this, fd, options);
}
Return<void> BpHwWifiDisplaySessionVideoTrack::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return BpHwBase::_hidl_interfaceDescriptor(this, this, _hidl_cb);
}
Return<void> BpHwWifiDisplaySessionVideoTrack::getHashChain(getHashChain_cb _hidl_cb) { return BpHwBase::_hidl_getHashChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionVideoTrack::setHALInstrumentation() { return BpHwBase::_hidl_setHALInstrumentation(this, this); }
Return<void> BpHwWifiDisplaySessionVideoTrack::ping() { return BpHwBase::_hidl_ping(this, this); }
Return<void> BpHwWifiDisplaySessionVideoTrack::getDebugInfo(getDebugInfo_cb _hidl_cb) { return BpHwBase::_hidl_getDebugInfo(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionVideoTrack::notifySyspropsChanged() { return BpHwBase::_hidl_notifySyspropsChanged(this, this); }

Return<bool> BpHwWifiDisplaySessionVideoTrack::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    // linkDeath starts the thread pool, wraps the recipient with its cookie and this proxy, and
    // stores the wrapper before asking the binder. A false result means the binder refused, yet
    // the wrapper stays in deathLinks until it is unlinked or the list is cleared.
    return details::linkDeath(deathLinksMutex, deathLinks, remote(), this, recipient, cookie);
}
Return<bool> BpHwWifiDisplaySessionVideoTrack::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    // The search runs from the newest link backwards and removes one entry per call. If one
    // recipient was linked with cookie 1 and then with cookie 2, the first call removes the link
    // with cookie 2, the second the one with cookie 1, and a third finds nothing and returns
    // false.
    return details::unlinkDeath(deathLinksMutex, deathLinks, remote(), recipient);
}
void BpHwWifiDisplaySessionVideoTrack::onLastStrongRef(const void* id) {
    // The links are dropped while the proxy still holds its strong reference to the remote binder;
    // the base call after it gives that reference up. Leaving out the base call would keep the
    // remote object referenced.
    details::clearDeathLinks(deathLinksMutex, deathLinks);
    BpHwRefBase::onLastStrongRef(id);
}

// Service access.
Return<sp<IWifiDisplaySessionVideoTrack>> IWifiDisplaySessionVideoTrack::castFrom(const sp<IBase>& parent, bool emitError) {
    // emitError is passed through unchanged, so the caller chooses how a failed cast is reported.
    return details::castFromBase<IWifiDisplaySessionVideoTrack>(parent, emitError);
}
sp<IWifiDisplaySessionVideoTrack> IWifiDisplaySessionVideoTrack::getService(const std::string& serviceName, bool getStub) {
    // The second argument is the only difference from tryGetService, which passes false; the name
    // and getStub are handed on alike, so the two should be changed together.
    return details::getServiceOf<IWifiDisplaySessionVideoTrack>(serviceName, true, getStub);
}
sp<IWifiDisplaySessionVideoTrack> IWifiDisplaySessionVideoTrack::tryGetService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionVideoTrack>(serviceName, false, getStub);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
