/*
 * Carries audio track events to a callback object in the same process, one forwarding statement
 * per event. The track is identified by mediaTrackId in each call, so one callback object can
 * serve several tracks. The receiver's int32_t answer is handed back through the Return without
 * being interpreted here.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrackCb.h>

#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PASSTHROUGH_FRAME(WifiDisplaySessionAudioTrackCb)

Return<int32_t> BsWifiDisplaySessionAudioTrackCb::trackInfoUpdated(int64_t mediaTrackId, const mediaInfo& info) {
    // info is a reference to the caller's structure; the wrapper itself neither copies nor changes
    // it.
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::trackInfoUpdated>::call(
        *this, impl.get(), mediaTrackId, info);
}
// These events are called pause, resume, start and stop, without the track prefix used by the
// video and image callbacks. IWifiDisplaySession has methods of the same names, so the namespace
// in the template argument must be the audio callback's.
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::pause(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::pause>::call(*this, impl.get(),
                                                                                          mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::resume(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::resume>::call(*this, impl.get(),
                                                                                           mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::start(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::start>::call(*this, impl.get(),
                                                                                          mediaTrackId);
}
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::stop(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::stop>::call(*this, impl.get(),
                                                                                         mediaTrackId);
}
// Reports an event, whereas isProxyAvailable below asks a question; both use the same signature.
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::audioProxyClosed(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::audioProxyClosed>::call(*this, impl.get(),
                                                                                                     mediaTrackId);
}
// The answer is an int32_t, not a bool, although setProxyAvailability on the track interface takes
// a bool.
Return<int32_t> BsWifiDisplaySessionAudioTrackCb::isProxyAvailable(int64_t mediaTrackId) {
    return details::PassthroughCall<methods::WifiDisplaySessionAudioTrackCb::isProxyAvailable>::call(*this, impl.get(),
                                                                                                     mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
