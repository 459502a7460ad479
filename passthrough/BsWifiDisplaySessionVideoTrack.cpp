/*
 * Hands video track calls to the implementation in the same process. Creation delivers its result
 * through a callback, and frames then go in through encode under a mediaTrackId until the track is
 * destroyed. The wrapper adds no buffering or ordering of its own, so frame order is whatever the
 * callers produce.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrack.h>

#include "interfaces/WifiDisplaySessionVideoTrackMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PASSTHROUGH_FRAME(WifiDisplaySessionVideoTrack)

Return<void> BsWifiDisplaySessionVideoTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId,
                                                              const sp<IWifiDisplaySessionVideoTrackCb>& cb,
                                                              createMediaTrack_cb _hidl_cb) {
    // _hidl_cb is moved because this is its last use, while cb is a const reference to a strong
    // pointer and is passed as it is.
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrack::createMediaTrack>::call(
        *this, impl.get(), sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<int32_t> BsWifiDisplaySessionVideoTrack::encode(int64_t mediaTrackId, const hidl_handle& buffer,
                                                       const sampleInfo& sample) {
    // buffer and sample describe one frame and travel in the same call, so they cannot get out of
    // step.
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrack::encode>::call(*this, impl.get(),
                                                                                         mediaTrackId, buffer, sample);
}
// The callback receives the information; the Return<void> says just whether the call itself
// worked.
Return<void> BsWifiDisplaySessionVideoTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrack::getTrackInfo>::call(
        *this, impl.get(), mediaTrackId, std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySessionVideoTrack::destroyMediaTrack(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrack::destroyMediaTrack>::call(*this, impl.get(),
                                                                                                    mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
