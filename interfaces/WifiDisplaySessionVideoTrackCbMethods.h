/*
 * Describes IWifiDisplaySessionVideoTrackCb at compile time so that generic code can work on it
 * without hand-written details. Each WFD_METHOD row yields a type that is named after the method
 * and carries its code, and All gathers those types in order. InterfaceInfo then ties the list to
 * the proxy, stub and passthrough classes, the names and the hash. A static_assert rejects a list
 * whose codes do not match its order.
 */
#pragma once

// The method table of IWifiDisplaySessionVideoTrackCb: one row per method, in code order.

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrackCb.h>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Forward declarations are enough, since InterfaceInfo merely aliases these classes; including
// their headers here is unnecessary.
class BpHwWifiDisplaySessionVideoTrackCb;
class BnHwWifiDisplaySessionVideoTrackCb;
class BsWifiDisplaySessionVideoTrackCb;

namespace methods {
namespace WifiDisplaySessionVideoTrackCb {
// The code is the transaction number both processes use, so an existing row must keep its number.
// A further method would take 8 and also go at the end of All.
WFD_METHOD(IWifiDisplaySessionVideoTrackCb, 1, setFreeBuffer);
WFD_METHOD(IWifiDisplaySessionVideoTrackCb, 2, trackInfoUpdated);
WFD_METHOD(IWifiDisplaySessionVideoTrackCb, 3, trackPause);
WFD_METHOD(IWifiDisplaySessionVideoTrackCb, 4, trackResume);
WFD_METHOD(IWifiDisplaySessionVideoTrackCb, 5, trackStart);
WFD_METHOD(IWifiDisplaySessionVideoTrackCb, 6, trackStop);
WFD_METHOD(IWifiDisplaySessionVideoTrackCb, 7, resetFrameSkip);
using All =
    details::TypeList<setFreeBuffer, trackInfoUpdated, trackPause, trackResume, trackStart, trackStop, resetFrameSkip>;
// The base interface as the passthrough wrapper serves it.
namespace base {
// These rows have no code argument and stay out of All, so they do not take part in the order
// check.
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, interfaceChain);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, debug);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, interfaceDescriptor);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, getHashChain);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, setHALInstrumentation);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, linkToDeath);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, ping);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, getDebugInfo);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, notifySyspropsChanged);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrackCb, unlinkToDeath);
}  // namespace base
}  // namespace WifiDisplaySessionVideoTrackCb
}  // namespace methods

namespace details {
template <>
struct InterfaceInfo<IWifiDisplaySessionVideoTrackCb> {
    static constexpr const char* name = "IWifiDisplaySessionVideoTrackCb";
    // Unlike the descriptor string, the last part has no leading I, so the two cannot stand in for
    // each other.
    static constexpr const char* logTag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionVideoTrackCb";
    using Methods = methods::WifiDisplaySessionVideoTrackCb::All;
    using Proxy = BpHwWifiDisplaySessionVideoTrackCb;
    using Stub = BnHwWifiDisplaySessionVideoTrackCb;
    using Passthrough = BsWifiDisplaySessionVideoTrackCb;
    // Both statics are built on the first call, and the returned reference stays valid afterwards,
    // so callers need not copy it.
    static const ::android::hardware::hidl_array<uint8_t, 32>& hash() {
        // The bytes belong to this exact interface definition. Leaving some out would still
        // compile, with zeros filling the rest of the 32.
        static const uint8_t kDigest[32] = {0x8b, 0x8d, 0x7b, 0x63, 0x6c, 0x9a, 0x51, 0x90, 0x01, 0xfe, 0xfa,
                                            0xa2, 0x84, 0x38, 0x7a, 0x33, 0x9e, 0xe3, 0x93, 0x56, 0xd9, 0x1f,
                                            0x63, 0x6f, 0xcb, 0x55, 0x7a, 0x9f, 0xdf, 0x58, 0xd7, 0xf1};
        static const ::android::hardware::hidl_array<uint8_t, 32> digest(kDigest);
        return digest;
    }
};
// Swapping trackPause and trackResume in All alone would give 1, 2, 4, 3 and stop the build.
static_assert(CodesInOrder<1, methods::WifiDisplaySessionVideoTrackCb::All>::value,
              "codes are positions, counted from 1");
}  // namespace details

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
