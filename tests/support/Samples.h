#pragma once

// Sample arguments and results for the session and its callback, shared by the suites that
// send them: plain values with every member set, vectors of several lengths, an empty string.

#include "support/Fakes.h"

namespace wfdtest {

inline deviceInfo sampleDevice(const char* ip, const char* mac, int32_t port) {
    deviceInfo d{};
    d.ipAddress = ip;
    d.macAddress = mac;
    d.deviceType = 1;
    d.rtspPort = port;
    d.sessionManagementPort = port + 1;
    d.decoderLatency = 40;
    d.preferredConnectivity = 2;
    d.coupledSinkStatus = -1;
    return d;
}

inline uibc_event_t sampleEvent() {
    uibc_event_t e{};
    e.type = 3;
    e.inputCategory = 1;
    e.parms.touch.type = 2;
    e.parms.touch.numPointers = 2;
    e.parms.touch.pointerIds = hidl_vec<uint8_t>{7, 9};
    e.parms.touch.coordX = hidl_vec<double>{10.5, 1920.0};
    e.parms.touch.coordY = hidl_vec<double>{-3.25};
    e.parms.keyCode1 = 0x41;
    e.parms.keyCode2 = 0x42;
    e.parms.zoomX = 1.5;
    e.parms.zoomY = 2.5;
    e.parms.rotateInt = 90;
    e.timestampUs = 123456789012LL;
    return e;
}

// Results for the fakes to answer, set apart from the defaults and from each other.
inline void distinctResults(FakeState& s) {
    s.value = -1234567;
    s.i32 = -5;
    s.i64 = 0x0102030405060708LL;
    s.strings = hidl_vec<hidl_string>{"wfd_video_formats: 00 00 02 10", "", "wfd_uibc_capability: none"};
    s.u64s = hidl_vec<uint64_t>{0x1ffff, 0, ~0ULL};
}

}  // namespace wfdtest
