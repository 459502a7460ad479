/*
 * Passes audio track calls straight to the in-process implementation held in impl. A track is
 * created from a session id and a track id, and the later calls address it by mediaTrackId. The
 * wrapper keeps no map between these ids and does not check that a track exists.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrack.h>

#include "interfaces/WifiDisplaySessionAudioTrackMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PASSTHROUGH_FRAME(WifiDisplaySessionAudioTrack)

Return<void> BsWifiDisplaySessionAudioTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId,
                                                              const sp<IWifiDisplaySessionAudioTrackCb>& cb,
                                                              createMediaTrack_cb _hidl_cb) {
    // Both ids are unsigned here, while mediaTrackId elsewhere is signed. A signed id of -1 would
    // arrive as 18446744073709551615. cb receives the track's later events, and _hidl_cb answers
    // this one call.
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::createMediaTrack>::call(
        *this, impl.get(), sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionAudioTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::getTrackInfo>::call(
        *this, impl.get(), mediaTrackId, std::move(_hidl_cb));
}
// Returns no value, so a caller learns at most whether the call was delivered.
Return<void> BsWifiDisplaySessionAudioTrack::setProxyInvalid(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::setProxyInvalid>::call(*this, impl.get(),
                                                                                                  mediaTrackId);
}
// Its own row, distinct from setProxyInvalid; passing false here does not turn into that call.
Return<void> BsWifiDisplaySessionAudioTrack::setProxyAvailability(int64_t mediaTrackId, bool available) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::setProxyAvailability>::call(
        *this, impl.get(), mediaTrackId, available);
}
Return<void> BsWifiDisplaySessionAudioTrack::destroyMediaTrack(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrack::destroyMediaTrack>::call(*this, impl.get(),
                                                                                                    mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
