/*
 * Delivers session events to the listener held in impl, within the same process. Each method
 * forwards its arguments in declared order and returns the listener's int32_t. The signatures are
 * less uniform than in the other wrappers, so the position and signedness of the session id need
 * attention when a method is changed.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionCb.h>

#include "interfaces/WifiDisplaySessionCbMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PASSTHROUGH_FRAME(WifiDisplaySessionCb)

Return<int32_t> BsWifiDisplaySessionCb::notify(int64_t sessionId, const hidl_string& eventName,
                                               const hidl_vec<hidl_string>& eventParams) {
    // The event is a name plus a list of strings, so new events need no new method. An empty list
    // is passed on like any other.
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notify>::call(*this, impl.get(), sessionId,
                                                                                 eventName, eventParams);
}
Return<int32_t> BsWifiDisplaySessionCb::notifyMediaTrackCreated(uint64_t sessionId, uint64_t trackId,
                                                                WFDMediaTrackType trackType) {
    // Session and track ids are unsigned here, matching createMediaTrack on the track interfaces,
    // but notify takes a signed session id.
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notifyMediaTrackCreated>::call(
        *this, impl.get(), sessionId, trackId, trackType);
}
Return<int32_t> BsWifiDisplaySessionCb::notifyMediaTrackDeleted(uint64_t sessionId, uint64_t trackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notifyMediaTrackDeleted>::call(*this, impl.get(),
                                                                                                  sessionId, trackId);
}
// The event comes first and the session id second, the reverse of the methods above.
Return<int32_t> BsWifiDisplaySessionCb::notifyUIBCGenericEvent(const uibc_event_t& event, int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notifyUIBCGenericEvent>::call(*this, impl.get(),
                                                                                                 event, sessionId);
}
Return<int32_t> BsWifiDisplaySessionCb::notifyUIBCHIDEvent(const hidl_vec<uint8_t>& report, uint8_t reportType,
                                                           uint8_t hidType) {
    // Has no session id, so the listener cannot tell from the arguments which session sent the
    // report. reportType and hidType are both uint8_t and would swap without a compile error.
    return details::PassthroughCall<methods::WifiDisplaySessionCb::notifyUIBCHIDEvent>::call(*this, impl.get(), report,
                                                                                             reportType, hidType);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
