/*
 * Maps the image track callback interface to compile-time data: a type for each method, the
 * ordered list All, and an InterfaceInfo specialisation that joins the list with the names, digest
 * and transport classes. A template that knows only the interface type starts at InterfaceInfo and
 * follows its aliases to the rest.
 */
#pragma once

// The method table of IWifiDisplaySessionImageTrackCb: one row per method, in code order.

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionImageTrackCb.h>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Forward declarations keep the proxy, stub and passthrough definitions out of every source that
// includes this table.
class BpHwWifiDisplaySessionImageTrackCb;
class BnHwWifiDisplaySessionImageTrackCb;
class BsWifiDisplaySessionImageTrackCb;

namespace methods {
namespace WifiDisplaySessionImageTrackCb {
// Codes restart at 1 for each interface, so a number means nothing without its interface: 1 is
// setFreeBuffer here but trackInfoUpdated in the audio track callback.
WFD_METHOD(IWifiDisplaySessionImageTrackCb, 1, setFreeBuffer);
WFD_METHOD(IWifiDisplaySessionImageTrackCb, 2, trackInfoUpdated);
WFD_METHOD(IWifiDisplaySessionImageTrackCb, 3, trackPause);
WFD_METHOD(IWifiDisplaySessionImageTrackCb, 4, trackResume);
WFD_METHOD(IWifiDisplaySessionImageTrackCb, 5, trackStart);
WFD_METHOD(IWifiDisplaySessionImageTrackCb, 6, trackStop);
using All = details::TypeList<setFreeBuffer, trackInfoUpdated, trackPause, trackResume, trackStart, trackStop>;
// The base interface as the passthrough wrapper serves it.
namespace base {
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, interfaceChain);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, debug);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, interfaceDescriptor);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, getHashChain);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, setHALInstrumentation);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, linkToDeath);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, ping);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, getDebugInfo);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, notifySyspropsChanged);
WFD_BASE_METHOD(IWifiDisplaySessionImageTrackCb, unlinkToDeath);
}  // namespace base
}  // namespace WifiDisplaySessionImageTrackCb
}  // namespace methods

namespace details {
template <>
struct InterfaceInfo<IWifiDisplaySessionImageTrackCb> {
    static constexpr const char* name = "IWifiDisplaySessionImageTrackCb";
    static constexpr const char* logTag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionImageTrackCb";
    using Methods = methods::WifiDisplaySessionImageTrackCb::All;
    using Proxy = BpHwWifiDisplaySessionImageTrackCb;
    using Stub = BnHwWifiDisplaySessionImageTrackCb;
    using Passthrough = BsWifiDisplaySessionImageTrackCb;
    // Defined inside the struct, the function is implicitly inline, so all sources that include it
    // share a single digest object. C++11 and later also make its first construction thread-safe.
    static const ::android::hardware::hidl_array<uint8_t, 32>& hash() {
        static const uint8_t kDigest[32] = {0x20, 0xd3, 0x8c, 0x72, 0x79, 0x52, 0x10, 0x3f, 0x13, 0xc2, 0xb6,
                                            0x54, 0xee, 0xd5, 0x69, 0xc1, 0x66, 0x5b, 0x5f, 0x28, 0xdc, 0x7e,
                                            0x71, 0x34, 0x38, 0xd0, 0x00, 0x97, 0xa4, 0xb0, 0x5e, 0x57};
        static const ::android::hardware::hidl_array<uint8_t, 32> digest(kDigest);
        return digest;
    }
};
// The check sees All and not the rows themselves. A new method thus needs two edits, a row with
// code 7 and an entry at the end of All; with the row alone the build still passes, but the method
// is missing from the list.
static_assert(CodesInOrder<1, methods::WifiDisplaySessionImageTrackCb::All>::value,
              "codes are positions, counted from 1");
}  // namespace details

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
