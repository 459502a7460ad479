/*
 * Sends video track events to the callback object held in impl. The methods line up with the seven
 * rows of the video callback table, and each selects its row by type, so a missing or misspelled
 * row is a compile error. Every event carries its mediaTrackId, and the int32_t result goes back
 * to whoever raised the event.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrackCb.h>

#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PASSTHROUGH_FRAME(WifiDisplaySessionVideoTrackCb)

Return<int32_t> BsWifiDisplaySessionVideoTrackCb::setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) {
    // Identifies the buffer by number instead of passing a handle, so the receiver needs its own
    // way to find the buffer from bufferId.
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::setFreeBuffer>::call(
        *this, impl.get(), mediaTrackId, bufferId);
}
// The receiver gets a const reference and must copy what it wants to keep after the call ends.
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackInfoUpdated(int64_t mediaTrackId, const videoInfo& info) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackInfoUpdated>::call(
        *this, impl.get(), mediaTrackId, info);
}
// Pause and resume are forwarded singly with no pairing check, so a receiver may see a second
// pause before a resume.
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackPause(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackPause>::call(*this, impl.get(),
                                                                                               mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackResume(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackResume>::call(*this, impl.get(),
                                                                                                mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackStart(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackStart>::call(*this, impl.get(),
                                                                                               mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::trackStop(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::trackStop>::call(*this, impl.get(),
                                                                                              mediaTrackId);
}
// Code 7 in the table and the last method of the interface. The image callback wrapper has no
// equivalent, so the two callback sets are not interchangeable.
Return<int32_t> BsWifiDisplaySessionVideoTrackCb::resetFrameSkip(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionVideoTrackCb::resetFrameSkip>::call(*this, impl.get(),
                                                                                                   mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
