/*
 * Relays image track calls to the implementation object in the same process. After creation, the
 * methods refer to the track by mediaTrackId, including those that submit a buffer, clear overlays
 * or destroy the track. Nothing is remembered between calls, so encoding after destruction is not
 * stopped at this level.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrack.h>

#include "interfaces/WifiDisplaySessionImageTrackMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PASSTHROUGH_FRAME(WifiDisplaySessionImageTrack)

Return<void> BsWifiDisplaySessionImageTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId,
                                                              const sp<IWifiDisplaySessionImageTrackCb>& cb,
                                                              createMediaTrack_cb _hidl_cb) {
    // cb must be the image flavour of the track callback. The video and audio versions of this
    // method differ in that type, which keeps the callbacks from being mixed up.
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::createMediaTrack>::call(
        *this, impl.get(), sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<int32_t> BsWifiDisplaySessionImageTrack::encode(int64_t mediaTrackId, const hidl_handle& buffer,
                                                       const sampleInfo& sample) {
    // The handle is forwarded by reference; this method neither clones nor closes it, so ownership
    // of its descriptors does not change here.
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::encode>::call(*this, impl.get(),
                                                                                         mediaTrackId, buffer, sample);
}
Return<void> BsWifiDisplaySessionImageTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::getTrackInfo>::call(
        *this, impl.get(), mediaTrackId, std::move(_hidl_cb));
}
// Reports a status, while destroyMediaTrack returns void; a caller can see a refusal from this
// call but not from that one.
Return<int32_t> BsWifiDisplaySessionImageTrack::clearOverlays(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::clearOverlays>::call(*this, impl.get(),
                                                                                                mediaTrackId);
}
Return<void> BsWifiDisplaySessionImageTrack::destroyMediaTrack(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrack::destroyMediaTrack>::call(*this, impl.get(),
                                                                                                    mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
