/*
 * Holds the compile-time description of IWifiDisplaySessionVideoTrack, the interface through which
 * a track is created, fed and destroyed. Its method rows become types in their own namespace, All
 * lists them by code, and the InterfaceInfo specialization is where templates look up that list
 * together with the related classes, names and hash. The passthrough wrapper picks single rows
 * from the same namespace to say which method it is forwarding.
 */
#pragma once

// The method table of IWifiDisplaySessionVideoTrack: one row per method, in code order.

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrack.h>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Incomplete types suffice for the aliases below; code that creates one of these objects needs the
// full class definition.
class BpHwWifiDisplaySessionVideoTrack;
class BnHwWifiDisplaySessionVideoTrack;
class BsWifiDisplaySessionVideoTrack;

namespace methods {
namespace WifiDisplaySessionVideoTrack {
// createMediaTrack and the other row names also occur in the audio and image track tables. The
// enclosing namespace keeps them apart, so the qualifier decides which interface a row belongs to.
WFD_METHOD(IWifiDisplaySessionVideoTrack, 1, createMediaTrack);
WFD_METHOD(IWifiDisplaySessionVideoTrack, 2, encode);
WFD_METHOD(IWifiDisplaySessionVideoTrack, 3, getTrackInfo);
WFD_METHOD(IWifiDisplaySessionVideoTrack, 4, destroyMediaTrack);
using All = details::TypeList<createMediaTrack, encode, getTrackInfo, destroyMediaTrack>;
// The base interface as the passthrough wrapper serves it.
namespace base {
// Base methods are listed by name alone. Their numbering is not part of the 1 to 4 range above.
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, interfaceChain);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, debug);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, interfaceDescriptor);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, getHashChain);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, setHALInstrumentation);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, linkToDeath);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, ping);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, getDebugInfo);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, notifySyspropsChanged);
WFD_BASE_METHOD(IWifiDisplaySessionVideoTrack, unlinkToDeath);
}  // namespace base
}  // namespace WifiDisplaySessionVideoTrack
}  // namespace methods

namespace details {
// Being a full specialization, it must be visible before a template first asks for InterfaceInfo
// of this interface.
template <>
struct InterfaceInfo<IWifiDisplaySessionVideoTrack> {
    static constexpr const char* name = "IWifiDisplaySessionVideoTrack";
    static constexpr const char* logTag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionVideoTrack";
    using Methods = methods::WifiDisplaySessionVideoTrack::All;
    using Proxy = BpHwWifiDisplaySessionVideoTrack;
    using Stub = BnHwWifiDisplaySessionVideoTrack;
    using Passthrough = BsWifiDisplaySessionVideoTrack;
    // A function-local static avoids depending on initialization order between source files, and
    // C++ makes its first construction thread-safe.
    static const ::android::hardware::hidl_array<uint8_t, 32>& hash() {
        // Must change together with the interface definition, as peers can compare hashes to
        // detect a mismatch.
        static const uint8_t kDigest[32] = {0x43, 0x9d, 0x9d, 0x8d, 0xd8, 0x2a, 0xa4, 0xc1, 0xad, 0x63, 0x6e,
                                            0x88, 0x76, 0xa9, 0xfb, 0x0e, 0x39, 0x6e, 0xa4, 0x3c, 0x65, 0x2d,
                                            0x55, 0xcb, 0xba, 0x26, 0xf1, 0x32, 0xd9, 0x0c, 0xc6, 0x2c};
        static const ::android::hardware::hidl_array<uint8_t, 32> digest(kDigest);
        return digest;
    }
};
// The four rows must read 1, 2, 3, 4. Inserting a row in the middle of All without renumbering
// fails here instead of sending calls to the wrong method.
static_assert(CodesInOrder<1, methods::WifiDisplaySessionVideoTrack::All>::value,
              "codes are positions, counted from 1");
}  // namespace details

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
