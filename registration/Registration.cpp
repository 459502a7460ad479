// Load-time registration: for each interface, its stub factory and its passthrough factory enter
// the platform's constructor maps under the interface's descriptor when the library is loaded,
// and leave them when it is unloaded, in the reverse order.

#include <hidl/Static.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrackCb.h>

#include <string>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

namespace {

using ::android::sp;
using ::android::hardware::IBinder;
using ::android::hardware::details::getBnConstructorMap;
using ::android::hardware::details::getBsConstructorMap;

// Enters both factories, the stub factory first. Each call of a factory builds a new object
// around a strong reference to the implementation it is given.
template <typename I, typename Stub, typename Wrapper>
void enter() {
    getBnConstructorMap().set(I::descriptor,
                              [](void* iface) -> sp<IBinder> { return new Stub(sp<I>(static_cast<I*>(iface))); });
    getBsConstructorMap().set(I::descriptor,
                              [](void* iface) -> sp<IBase> { return new Wrapper(sp<I>(static_cast<I*>(iface))); });
}

template <typename I>
void leave() {
    getBnConstructorMap().erase(I::descriptor);
    getBsConstructorMap().erase(I::descriptor);
}

// Constructors run by ascending priority, destructors by descending one: the session first at
// load and last at unload.
#define WFD_REGISTRATION(Priority, Name)                                                                             \
    namespace Name##Registration {                                                                                   \
        __attribute__((constructor(Priority))) void static_constructor() { enter<I##Name, BnHw##Name, Bs##Name>(); } \
        __attribute__((destructor(Priority))) void static_destructor() { leave<I##Name>(); }                         \
    }

WFD_REGISTRATION(201, WifiDisplaySession)
WFD_REGISTRATION(202, WifiDisplaySessionAudioTrack)
WFD_REGISTRATION(203, WifiDisplaySessionAudioTrackCb)
WFD_REGISTRATION(204, WifiDisplaySessionCb)
WFD_REGISTRATION(205, WifiDisplaySessionImageTrack)
WFD_REGISTRATION(206, WifiDisplaySessionImageTrackCb)
WFD_REGISTRATION(207, WifiDisplaySessionVideoTrack)
WFD_REGISTRATION(208, WifiDisplaySessionVideoTrackCb)

#undef WFD_REGISTRATION

}  // namespace

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
