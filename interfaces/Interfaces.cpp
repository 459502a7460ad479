// The eight interface classes: identity, base-interface answers and service functions.

#include "interfaces/InterfaceDefaults.h"
#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"
#include "interfaces/WifiDisplaySessionAudioTrackMethods.h"
#include "interfaces/WifiDisplaySessionCbMethods.h"
#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"
#include "interfaces/WifiDisplaySessionImageTrackMethods.h"
#include "interfaces/WifiDisplaySessionMethods.h"
#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"
#include "interfaces/WifiDisplaySessionVideoTrackMethods.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// The argument is the class name without its leading I, because the macro adds that letter to both
// the class and the descriptor text: WifiDisplaySession yields IWifiDisplaySession and a
// descriptor ending in "::IWifiDisplaySession". The expansions use unqualified names such as
// Return, sp and details, so they must stay inside namespace V1_0.
WFD_INTERFACE(WifiDisplaySession)
WFD_INTERFACE(WifiDisplaySessionCb)
WFD_INTERFACE(WifiDisplaySessionVideoTrack)
WFD_INTERFACE(WifiDisplaySessionVideoTrackCb)
WFD_INTERFACE(WifiDisplaySessionAudioTrack)
WFD_INTERFACE(WifiDisplaySessionAudioTrackCb)
WFD_INTERFACE(WifiDisplaySessionImageTrack)
WFD_INTERFACE(WifiDisplaySessionImageTrackCb)

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
