/*
 * Compile-time table of the main session interface, the one that creates, controls and destroys a
 * session. Its 28 methods become types, All lists them by code, and InterfaceInfo links that list
 * to the names, digest and transport classes, so that generic code can get from the interface type
 * to everything else. Nothing here runs until hash() is first called.
 */
#pragma once

// The method table of IWifiDisplaySession: one row per method, in code order.

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// The definitions of these classes can include this table in turn without a cycle, because only
// their names are used here.
class BpHwWifiDisplaySession;
class BnHwWifiDisplaySession;
class BsWifiDisplaySession;

namespace methods {
namespace WifiDisplaySession {
// The third argument becomes the name of the declared type, so the entry in All must be spelled
// exactly like the row.
WFD_METHOD(IWifiDisplaySession, 1, createSession);
// start, stop and pause also occur in the audio track callback with other codes: start is 2 here
// and 4 there. The namespace around each table keeps them separate.
WFD_METHOD(IWifiDisplaySession, 2, start);
WFD_METHOD(IWifiDisplaySession, 3, stop);
WFD_METHOD(IWifiDisplaySession, 4, play);
WFD_METHOD(IWifiDisplaySession, 5, pause);
WFD_METHOD(IWifiDisplaySession, 6, standby);
WFD_METHOD(IWifiDisplaySession, 7, teardown);
WFD_METHOD(IWifiDisplaySession, 8, setRtpTransportType);
WFD_METHOD(IWifiDisplaySession, 9, queryTCPSupport);
WFD_METHOD(IWifiDisplaySession, 10, setDecoderLatencyValue);
WFD_METHOD(IWifiDisplaySession, 11, tcpPlaybackControlCmd);
WFD_METHOD(IWifiDisplaySession, 12, negotiateRtpTransportType);
WFD_METHOD(IWifiDisplaySession, 13, executeRuntimeCmd);
WFD_METHOD(IWifiDisplaySession, 14, getConfigItems);
WFD_METHOD(IWifiDisplaySession, 15, enableUIBCSession);
WFD_METHOD(IWifiDisplaySession, 16, disableUIBCSession);
WFD_METHOD(IWifiDisplaySession, 17, setUIBCSession);
WFD_METHOD(IWifiDisplaySession, 18, startUIBCDataPath);
WFD_METHOD(IWifiDisplaySession, 19, stopUIBCDataPath);
WFD_METHOD(IWifiDisplaySession, 20, setAVMode);
WFD_METHOD(IWifiDisplaySession, 21, sendAvFormatChange);
WFD_METHOD(IWifiDisplaySession, 22, setBitrateValue);
WFD_METHOD(IWifiDisplaySession, 23, setSessionResolution);
WFD_METHOD(IWifiDisplaySession, 24, getSessionResolution);
WFD_METHOD(IWifiDisplaySession, 25, getCommonResolutionBitmap);
WFD_METHOD(IWifiDisplaySession, 26, getNegotiatedResolutionBitmap);
WFD_METHOD(IWifiDisplaySession, 27, sendIDRRequest);
// The lower-case s in destroysession is part of the identifier, and All has to repeat it. As this
// is the last code, a further method would take 29 and follow it in All.
WFD_METHOD(IWifiDisplaySession, 28, destroysession);
using All = details::TypeList<createSession, start, stop, play, pause, standby, teardown, setRtpTransportType,
                              queryTCPSupport, setDecoderLatencyValue, tcpPlaybackControlCmd, negotiateRtpTransportType,
                              executeRuntimeCmd, getConfigItems, enableUIBCSession, disableUIBCSession, setUIBCSession,
                              startUIBCDataPath, stopUIBCDataPath, setAVMode, sendAvFormatChange, setBitrateValue,
                              setSessionResolution, getSessionResolution, getCommonResolutionBitmap,
                              getNegotiatedResolutionBitmap, sendIDRRequest, destroysession>;
// The base interface as the passthrough wrapper serves it.
namespace base {
// These types live in base and are not entries of All, so code that walks the list meets just the
// 28 session methods.
WFD_BASE_METHOD(IWifiDisplaySession, interfaceChain);
WFD_BASE_METHOD(IWifiDisplaySession, debug);
WFD_BASE_METHOD(IWifiDisplaySession, interfaceDescriptor);
WFD_BASE_METHOD(IWifiDisplaySession, getHashChain);
WFD_BASE_METHOD(IWifiDisplaySession, setHALInstrumentation);
WFD_BASE_METHOD(IWifiDisplaySession, linkToDeath);
WFD_BASE_METHOD(IWifiDisplaySession, ping);
WFD_BASE_METHOD(IWifiDisplaySession, getDebugInfo);
WFD_BASE_METHOD(IWifiDisplaySession, notifySyspropsChanged);
WFD_BASE_METHOD(IWifiDisplaySession, unlinkToDeath);
}  // namespace base
}  // namespace WifiDisplaySession
}  // namespace methods

namespace details {
// The aliases inside are the fixed vocabulary for templates: they ask for Methods, Proxy, Stub or
// Passthrough and never spell out a class of this interface.
template <>
struct InterfaceInfo<IWifiDisplaySession> {
    static constexpr const char* name = "IWifiDisplaySession";
    static constexpr const char* logTag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySession";
    using Methods = methods::WifiDisplaySession::All;
    using Proxy = BpHwWifiDisplaySession;
    using Stub = BnHwWifiDisplaySession;
    using Passthrough = BsWifiDisplaySession;
    static const ::android::hardware::hidl_array<uint8_t, 32>& hash() {
        static const uint8_t kDigest[32] = {0x57, 0xe9, 0x9b, 0xbb, 0x2f, 0x81, 0x60, 0x28, 0x18, 0xc3, 0xfd,
                                            0x9f, 0x1e, 0xb3, 0x0c, 0xe5, 0x96, 0x7b, 0x66, 0x3c, 0xd7, 0x98,
                                            0x7c, 0xf3, 0x02, 0xf8, 0x67, 0x7c, 0x12, 0x41, 0xaa, 0x10};
        // Initialised when control first passes here, then kept for the rest of the program, which
        // is why returning a reference is valid.
        static const ::android::hardware::hidl_array<uint8_t, 32> digest(kDigest);
        return digest;
    }
};
// With a list this long, a slip in All is hard to spot by eye. Position 9 must be queryTCPSupport
// and position 25 getCommonResolutionBitmap; leaving out one entry in the middle moves all later
// ones down by one and fails the check.
static_assert(CodesInOrder<1, methods::WifiDisplaySession::All>::value, "codes are positions, counted from 1");
}  // namespace details

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
