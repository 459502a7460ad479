/*
 * Brings image track events to a callback object in the same process, forwarding each through its
 * row in the image callback table. Buffer release, information updates and state changes take the
 * same direct route. There is no queue or filter in these methods, so repeated events are passed
 * on as they come.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrackCb.h>

#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PASSTHROUGH_FRAME(WifiDisplaySessionImageTrackCb)

Return<int32_t> BsWifiDisplaySessionImageTrackCb::setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) {
    // mediaTrackId and bufferId are both int64_t. The track comes first, and a swap would compile
    // but name the wrong buffer.
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::setFreeBuffer>::call(
        *this, impl.get(), mediaTrackId, bufferId);
}
// Takes imageInfo where the video callback takes videoInfo; the method names match but the tables
// are separate.
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackInfoUpdated(int64_t mediaTrackId, const imageInfo& info) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackInfoUpdated>::call(
        *this, impl.get(), mediaTrackId, info);
}
// The four state events differ only in the row they name, so a copied body needs its template
// argument changed too.
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackPause(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackPause>::call(*this, impl.get(),
                                                                                               mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackResume(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackResume>::call(*this, impl.get(),
                                                                                                mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackStart(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackStart>::call(*this, impl.get(),
                                                                                               mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionImageTrackCb::trackStop(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionImageTrackCb::trackStop>::call(*this, impl.get(),
                                                                                              mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
