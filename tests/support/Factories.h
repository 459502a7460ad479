/*
 * Fills the process-wide map in which the HIDL library looks up, by interface descriptor, how to
 * wrap a local implementation in a binder stub. Tests call registerAllStubFactories before a local
 * object first has to cross a binder, since without an entry no stub of its type can be built.
 */
#pragma once

// Stub factories entered by the tests themselves, as the library will at load time.

#include <hidl/Static.h>

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>

namespace wfdtest {

template <typename I, typename Stub>
void registerStubFactory() {
    ::android::hardware::details::getBnConstructorMap().set(
        I::descriptor, [](void* impl) -> ::android::sp<::android::hardware::IBinder> {
            return new Stub(static_cast<I*>(impl));
        });
}

// A further interface needs its own line here.
inline void registerAllStubFactories() {
    namespace V = ::vendor::zol::hardware::wifidisplaysession::V1_0;
    registerStubFactory<V::IWifiDisplaySession, V::BnHwWifiDisplaySession>();
    registerStubFactory<V::IWifiDisplaySessionCb, V::BnHwWifiDisplaySessionCb>();
    registerStubFactory<V::IWifiDisplaySessionVideoTrack, V::BnHwWifiDisplaySessionVideoTrack>();
    registerStubFactory<V::IWifiDisplaySessionVideoTrackCb, V::BnHwWifiDisplaySessionVideoTrackCb>();
    registerStubFactory<V::IWifiDisplaySessionAudioTrack, V::BnHwWifiDisplaySessionAudioTrack>();
    registerStubFactory<V::IWifiDisplaySessionAudioTrackCb, V::BnHwWifiDisplaySessionAudioTrackCb>();
    registerStubFactory<V::IWifiDisplaySessionImageTrack, V::BnHwWifiDisplaySessionImageTrack>();
    registerStubFactory<V::IWifiDisplaySessionImageTrackCb, V::BnHwWifiDisplaySessionImageTrackCb>();
}

}  // namespace wfdtest
