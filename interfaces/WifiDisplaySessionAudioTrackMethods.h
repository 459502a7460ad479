/*
 * Compile-time description of the audio track interface: rows turn its methods into types, All
 * lists them in code order, and InterfaceInfo gives templates one place to look up that list
 * together with the names, digest and transport classes. The only object made at run time is the
 * digest, on first use.
 */
#pragma once

// The method table of IWifiDisplaySessionAudioTrack: one row per method, in code order.

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrack.h>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// These names must be declared in V1_0 before InterfaceInfo refers to them; otherwise the aliases
// below would not resolve.
class BpHwWifiDisplaySessionAudioTrack;
class BnHwWifiDisplaySessionAudioTrack;
class BsWifiDisplaySessionAudioTrack;

namespace methods {
namespace WifiDisplaySessionAudioTrack {
// The enclosing namespace keeps this type apart from the createMediaTrack of the image track
// interface, which would otherwise clash with it in V1_0::methods.
WFD_METHOD(IWifiDisplaySessionAudioTrack, 1, createMediaTrack);
WFD_METHOD(IWifiDisplaySessionAudioTrack, 2, getTrackInfo);
WFD_METHOD(IWifiDisplaySessionAudioTrack, 3, setProxyInvalid);
WFD_METHOD(IWifiDisplaySessionAudioTrack, 4, setProxyAvailability);
WFD_METHOD(IWifiDisplaySessionAudioTrack, 5, destroyMediaTrack);
using All = details::TypeList<createMediaTrack, getTrackInfo, setProxyInvalid, setProxyAvailability, destroyMediaTrack>;
// The base interface as the passthrough wrapper serves it.
namespace base {
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, interfaceChain);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, debug);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, interfaceDescriptor);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, getHashChain);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, setHALInstrumentation);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, linkToDeath);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, ping);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, getDebugInfo);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, notifySyspropsChanged);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrack, unlinkToDeath);
}  // namespace base
}  // namespace WifiDisplaySessionAudioTrack
}  // namespace methods

namespace details {
// An explicit specialisation has to be visible before anything instantiates InterfaceInfo for this
// interface, so include this header ahead of such uses.
template <>
struct InterfaceInfo<IWifiDisplaySessionAudioTrack> {
    static constexpr const char* name = "IWifiDisplaySessionAudioTrack";
    static constexpr const char* logTag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionAudioTrack";
    using Methods = methods::WifiDisplaySessionAudioTrack::All;
    using Proxy = BpHwWifiDisplaySessionAudioTrack;
    using Stub = BnHwWifiDisplaySessionAudioTrack;
    using Passthrough = BsWifiDisplaySessionAudioTrack;
    static const ::android::hardware::hidl_array<uint8_t, 32>& hash() {
        // The bound of 32 catches extra bytes at compile time but not missing ones: with 31 values
        // the last byte would silently be 0.
        static const uint8_t kDigest[32] = {0x20, 0xd3, 0xdf, 0x7d, 0x83, 0xeb, 0x13, 0x62, 0xb5, 0xe2, 0x5f,
                                            0xe5, 0xe0, 0xf9, 0x92, 0x6b, 0x02, 0x3a, 0x45, 0x82, 0x0f, 0xc8,
                                            0xb7, 0xef, 0xb3, 0x79, 0x59, 0xfe, 0x35, 0x6d, 0xe7, 0x8a};
        static const ::android::hardware::hidl_array<uint8_t, 32> digest(kDigest);
        return digest;
    }
};
// Walks All from code 1: createMediaTrack must be 1, getTrackInfo 2, and so on to
// destroyMediaTrack at 5. Swapping two entries in All, or skipping a number, stops the build.
static_assert(CodesInOrder<1, methods::WifiDisplaySessionAudioTrack::All>::value,
              "codes are positions, counted from 1");
}  // namespace details

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
