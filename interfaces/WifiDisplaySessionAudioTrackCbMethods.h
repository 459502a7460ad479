/*
 * Describes the audio track callback interface at compile time, so that generic templates can work
 * on it. Each row declares a type named after a method, All strings those types together in code
 * order, and InterfaceInfo ties the list to the interface's names, digest and proxy, stub and
 * passthrough classes. A static_assert then checks the order of the list.
 */
#pragma once

// The method table of IWifiDisplaySessionAudioTrackCb: one row per method, in code order.

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrackCb.h>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Declarations are enough because InterfaceInfo only makes aliases of these classes; code that
// creates or calls one needs its full definition.
class BpHwWifiDisplaySessionAudioTrackCb;
class BnHwWifiDisplaySessionAudioTrackCb;
class BsWifiDisplaySessionAudioTrackCb;

namespace methods {
namespace WifiDisplaySessionAudioTrackCb {
// The code is the number that identifies the method within this interface only: trackInfoUpdated
// is 1 here but 2 in the image track callback. Add new methods at the end, since inserting one
// shifts the codes after it and breaks peers built with the old numbers.
WFD_METHOD(IWifiDisplaySessionAudioTrackCb, 1, trackInfoUpdated);
WFD_METHOD(IWifiDisplaySessionAudioTrackCb, 2, pause);
WFD_METHOD(IWifiDisplaySessionAudioTrackCb, 3, resume);
WFD_METHOD(IWifiDisplaySessionAudioTrackCb, 4, start);
WFD_METHOD(IWifiDisplaySessionAudioTrackCb, 5, stop);
WFD_METHOD(IWifiDisplaySessionAudioTrackCb, 6, audioProxyClosed);
WFD_METHOD(IWifiDisplaySessionAudioTrackCb, 7, isProxyAvailable);
using All = details::TypeList<trackInfoUpdated, pause, resume, start, stop, audioProxyClosed, isProxyAvailable>;
// The base interface as the passthrough wrapper serves it.
namespace base {
// These rows take no code and stay out of All, so they do not count towards the positions 1 to 7.
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, interfaceChain);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, debug);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, interfaceDescriptor);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, getHashChain);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, setHALInstrumentation);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, linkToDeath);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, ping);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, getDebugInfo);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, notifySyspropsChanged);
WFD_BASE_METHOD(IWifiDisplaySessionAudioTrackCb, unlinkToDeath);
}  // namespace base
}  // namespace WifiDisplaySessionAudioTrackCb
}  // namespace methods

namespace details {
template <>
struct InterfaceInfo<IWifiDisplaySessionAudioTrackCb> {
    static constexpr const char* name = "IWifiDisplaySessionAudioTrackCb";
    static constexpr const char* logTag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionAudioTrackCb";
    using Methods = methods::WifiDisplaySessionAudioTrackCb::All;
    using Proxy = BpHwWifiDisplaySessionAudioTrackCb;
    using Stub = BnHwWifiDisplaySessionAudioTrackCb;
    using Passthrough = BsWifiDisplaySessionAudioTrackCb;
    // The array is built on the first call and shared by later ones, so callers get a reference,
    // not a copy.
    static const ::android::hardware::hidl_array<uint8_t, 32>& hash() {
        static const uint8_t kDigest[32] = {0x48, 0x26, 0xbb, 0x81, 0x48, 0xe6, 0x6a, 0xd2, 0x1f, 0xbf, 0xc5,
                                            0x2c, 0x9c, 0xb8, 0xb7, 0xc0, 0x42, 0xe2, 0xbd, 0x6c, 0x3c, 0x78,
                                            0x49, 0xad, 0x64, 0x8b, 0xf1, 0x20, 0x13, 0x7e, 0xb7, 0x1f};
        static const ::android::hardware::hidl_array<uint8_t, 32> digest(kDigest);
        return digest;
    }
};
static_assert(CodesInOrder<1, methods::WifiDisplaySessionAudioTrackCb::All>::value,
              "codes are positions, counted from 1");
}  // namespace details

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
