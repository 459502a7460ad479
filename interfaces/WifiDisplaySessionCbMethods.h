/*
 * Lists the methods of the session callback interface as types and binds them, through
 * InterfaceInfo, to the names, digest and proxy, stub and passthrough classes that belong to it.
 * Templates given only the interface type can reach all of this at compile time. The closing
 * static_assert keeps the list and the codes in step.
 */
#pragma once

// The method table of IWifiDisplaySessionCb: one row per method, in code order.

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

class BpHwWifiDisplaySessionCb;
class BnHwWifiDisplaySessionCb;
class BsWifiDisplaySessionCb;

namespace methods {
namespace WifiDisplaySessionCb {
// The row makes notify a type inside this namespace, which is why All can name it as a template
// argument. Each row therefore has to come before All.
WFD_METHOD(IWifiDisplaySessionCb, 1, notify);
WFD_METHOD(IWifiDisplaySessionCb, 2, notifyMediaTrackCreated);
WFD_METHOD(IWifiDisplaySessionCb, 3, notifyMediaTrackDeleted);
WFD_METHOD(IWifiDisplaySessionCb, 4, notifyUIBCGenericEvent);
WFD_METHOD(IWifiDisplaySessionCb, 5, notifyUIBCHIDEvent);
using All = details::TypeList<notify, notifyMediaTrackCreated, notifyMediaTrackDeleted, notifyUIBCGenericEvent,
                              notifyUIBCHIDEvent>;
// The base interface as the passthrough wrapper serves it.
namespace base {
// The nested base namespace separates these types from the interface's own methods, so a list of
// one group cannot pick up the other by accident.
WFD_BASE_METHOD(IWifiDisplaySessionCb, interfaceChain);
WFD_BASE_METHOD(IWifiDisplaySessionCb, debug);
WFD_BASE_METHOD(IWifiDisplaySessionCb, interfaceDescriptor);
WFD_BASE_METHOD(IWifiDisplaySessionCb, getHashChain);
WFD_BASE_METHOD(IWifiDisplaySessionCb, setHALInstrumentation);
WFD_BASE_METHOD(IWifiDisplaySessionCb, linkToDeath);
WFD_BASE_METHOD(IWifiDisplaySessionCb, ping);
WFD_BASE_METHOD(IWifiDisplaySessionCb, getDebugInfo);
WFD_BASE_METHOD(IWifiDisplaySessionCb, notifySyspropsChanged);
WFD_BASE_METHOD(IWifiDisplaySessionCb, unlinkToDeath);
}  // namespace base
}  // namespace WifiDisplaySessionCb
}  // namespace methods

namespace details {
template <>
struct InterfaceInfo<IWifiDisplaySessionCb> {
    // Short name without the package. The logTag below has the package but drops the leading I,
    // and the descriptor has both, so the three are not interchangeable.
    static constexpr const char* name = "IWifiDisplaySessionCb";
    static constexpr const char* logTag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionCb";
    using Methods = methods::WifiDisplaySessionCb::All;
    using Proxy = BpHwWifiDisplaySessionCb;
    using Stub = BnHwWifiDisplaySessionCb;
    using Passthrough = BsWifiDisplaySessionCb;
    static const ::android::hardware::hidl_array<uint8_t, 32>& hash() {
        static const uint8_t kDigest[32] = {0x2e, 0xbe, 0xd3, 0xcc, 0xca, 0xd4, 0xc5, 0xe3, 0x1d, 0xc2, 0x76,
                                            0x08, 0x16, 0x26, 0xba, 0x01, 0xc2, 0xfa, 0xad, 0x3e, 0xbd, 0x21,
                                            0x15, 0x69, 0x34, 0xab, 0xa1, 0xf3, 0xf1, 0x86, 0xaf, 0xf7};
        // The constructor takes a plain pointer and copies 32 elements, so kDigest must keep that
        // length.
        static const ::android::hardware::hidl_array<uint8_t, 32> digest(kDigest);
        return digest;
    }
};
static_assert(CodesInOrder<1, methods::WifiDisplaySessionCb::All>::value, "codes are positions, counted from 1");
}  // namespace details

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
