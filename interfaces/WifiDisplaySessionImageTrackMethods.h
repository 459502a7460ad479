/*
 * Gives templates a compile-time view of the image track interface. The rows declare one type per
 * method, All puts them in code order, and InterfaceInfo exposes that list next to the names, the
 * digest and the proxy, stub and passthrough classes. The order of All matters, and a
 * static_assert enforces it.
 */
#pragma once

// The method table of IWifiDisplaySessionImageTrack: one row per method, in code order.

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionImageTrack.h>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Only the names are needed here, as InterfaceInfo uses them for aliases and never needs their
// size or members.
class BpHwWifiDisplaySessionImageTrack;
class BnHwWifiDisplaySessionImageTrack;
class BsWifiDisplaySessionImageTrack;

namespace methods {
namespace WifiDisplaySessionImageTrack {
WFD_METHOD(IWifiDisplaySessionImageTrack, 1, createMediaTrack);
// Because encode holds code 2, getTrackInfo is 3 here, whereas the audio track interface has it at
// 2. The two tables look alike but must not be merged or copied from each other.
WFD_METHOD(IWifiDisplaySessionImageTrack, 2, encode);
WFD_METHOD(IWifiDisplaySessionImageTrack, 3, getTrackInfo);
WFD_METHOD(IWifiDisplaySessionImageTrack, 4, clearOverlays);
WFD_METHOD(IWifiDisplaySessionImageTrack, 5, destroyMediaTrack);
using All = details::TypeList<createMediaTrack, encode, getTrackInfo, clearOverlays, destroyMediaTrack>;
// The base interface as the passthrough wrapper serves it.
namespace base {
// Base rows carry no number, so adding or moving one leaves codes 1 to 5 as they are.
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, interfaceChain);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, debug);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, interfaceDescriptor);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, getHashChain);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, setHALInstrumentation);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, linkToDeath);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, ping);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, getDebugInfo);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, notifySyspropsChanged);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrack, unlinkToDeath);
}  // namespace base
}  // namespace WifiDisplaySessionImageTrack
}  // namespace methods

namespace details {
template <>
struct InterfaceInfo<IWifiDisplaySessionImageTrack> {
    static constexpr const char* name = "IWifiDisplaySessionImageTrack";
    static constexpr const char* logTag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionImageTrack";
    using Methods = methods::WifiDisplaySessionImageTrack::All;
    using Proxy = BpHwWifiDisplaySessionImageTrack;
    using Stub = BnHwWifiDisplaySessionImageTrack;
    using Passthrough = BsWifiDisplaySessionImageTrack;
    static const ::android::hardware::hidl_array<uint8_t, 32>& hash() {
        // Being static const, the source bytes are set up once rather than on each call; they are
        // read only to build digest below.
        static const uint8_t kDigest[32] = {0xe1, 0xaa, 0xc1, 0x75, 0xec, 0x17, 0xb1, 0x15, 0xcd, 0x13, 0xcb,
                                            0x34, 0x37, 0x25, 0x5d, 0x7f, 0xb6, 0xda, 0xb4, 0x26, 0x66, 0x2c,
                                            0xde, 0x39, 0x68, 0x62, 0x0d, 0xa9, 0xff, 0x73, 0xf9, 0xb5};
        static const ::android::hardware::hidl_array<uint8_t, 32> digest(kDigest);
        return digest;
    }
};
// If encode and getTrackInfo changed places in All, code 3 would stand at position 2 and
// compilation would end here.
static_assert(CodesInOrder<1, methods::WifiDisplaySessionImageTrack::All>::value,
              "codes are positions, counted from 1");
}  // namespace details

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
