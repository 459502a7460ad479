/*
 * Each function here turns a stub's methods into a table of Case rows, one row for every
 * transaction code. The row helpers take the parameter types from the interface method pointer,
 * which is never called, and derive from the sample arguments the request writes, the expected
 * parcel reads and the expected call text. Results come from the FakeState passed in and are
 * copied while the table is built, so a table describes the fake only as long as that state stays
 * as it was. Codes must run from 1 without gaps, because the harness takes the row count plus one
 * as the first code the stub does not handle.
 */
#pragma once

// The handlers of the three track stubs and of their three callback stubs, one row per method in
// code order, with sample arguments and the results that the fakes answer with the state given.

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>

#include <vector>

#include "SessionCases.h"
#include "StubHarness.h"
#include "support/Samples.h"

namespace stubtest {

// The handles encode is sent: a descriptor of the pipe and two integers as the buffer, one
// descriptor and three integers inside the sample. The rows keep their own duplicates.
inline hidl_handle encodeBuffer(int fd) { return ownedHandle({fd}, {0x5a5a, -1}); }
// The integer count differs from that of encodeBuffer, so the two handles differ in size: with a
// 12-byte header, one descriptor and two integers give 24 bytes, one descriptor and three integers
// give 28. A stub that mixed them up would fail the size check.
inline sampleInfo encodeSample(int fd) { return sampleOf(ownedHandle({fd}, {7, 8, 9})); }

// The descriptor goes only into the encode row.
inline std::vector<Case> videoTrackCases(const FakeState& s, int fd) {
    using I = IWifiDisplaySessionVideoTrack;
    using B = BnHwWifiDisplaySessionVideoTrack;
    // For encode the expected reads are an int64, a native handle of 24 bytes, a 64-byte buffer
    // and, at offset 16 of that buffer, an embedded handle of 28 bytes. The buffer is entry 2 of
    // the list, and after() moves that parent index to 3 once the token check leads. The
    // createMediaTrack results differ by one so that swapped results show, and its first argument
    // has the top bit set, which a signed reading would turn negative. Its callback is null, yet a
    // strong binder read is still expected.
    return {
        callbackCase("createMediaTrack", 1, &B::_hidl_createMediaTrack, &I::createMediaTrack,
                     std::make_tuple(s.i64, s.i64 + 1), uint64_t{0x8000000000000011ULL}, uint64_t{12},
                     sp<IWifiDisplaySessionVideoTrackCb>()),
        valueCase("encode", 2, &B::_hidl_encode, &I::encode, s.value, int64_t{2002}, encodeBuffer(fd),
                  encodeSample(fd)),
        callbackCase("getTrackInfo", 3, &B::_hidl_getTrackInfo, &I::getTrackInfo, std::make_tuple(s.i32, s.media),
                     int64_t{2003}),
        voidCase("destroyMediaTrack", 4, &B::_hidl_destroyMediaTrack, &I::destroyMediaTrack, int64_t{2004}),
    };
}

// Every method here answers an int32 value, so each reply is the OK status followed by one 4-byte
// write.
inline std::vector<Case> videoTrackCbCases(const FakeState& s) {
    using I = IWifiDisplaySessionVideoTrackCb;
    using B = BnHwWifiDisplaySessionVideoTrackCb;
    // One answer serves all rows; the rows are told apart by name and by their first argument.
    const int32_t v = s.value;
    // The -3 checks that a negative int64 survives the trip.
    return {
        valueCase("setFreeBuffer", 1, &B::_hidl_setFreeBuffer, &I::setFreeBuffer, v, int64_t{3001}, int64_t{-3}),
        valueCase("trackInfoUpdated", 2, &B::_hidl_trackInfoUpdated, &I::trackInfoUpdated, v, int64_t{3002},
                  sampleVideo()),
        valueCase("trackPause", 3, &B::_hidl_trackPause, &I::trackPause, v, int64_t{3003}),
        valueCase("trackResume", 4, &B::_hidl_trackResume, &I::trackResume, v, int64_t{3004}),
        valueCase("trackStart", 5, &B::_hidl_trackStart, &I::trackStart, v, int64_t{3005}),
        valueCase("trackStop", 6, &B::_hidl_trackStop, &I::trackStop, v, int64_t{3006}),
        valueCase("resetFrameSkip", 7, &B::_hidl_resetFrameSkip, &I::resetFrameSkip, v, int64_t{3007}),
    };
}

// No method here takes a handle, hence no descriptor parameter.
inline std::vector<Case> audioTrackCases(const FakeState& s) {
    using I = IWifiDisplaySessionAudioTrack;
    using B = BnHwWifiDisplaySessionAudioTrack;
    // Codes are per interface: getTrackInfo is 2 here but 3 for the video track, so rows cannot be
    // copied between tables unchanged. The void rows expect nothing in the reply after the OK
    // status.
    return {
        callbackCase("createMediaTrack", 1, &B::_hidl_createMediaTrack, &I::createMediaTrack,
                     std::make_tuple(s.i64, s.i64 + 1), uint64_t{4001}, uint64_t{0xffffffffffffffffULL},
                     sp<IWifiDisplaySessionAudioTrackCb>()),
        callbackCase("getTrackInfo", 2, &B::_hidl_getTrackInfo, &I::getTrackInfo, std::make_tuple(s.i32, s.media),
                     int64_t{4002}),
        voidCase("setProxyInvalid", 3, &B::_hidl_setProxyInvalid, &I::setProxyInvalid, int64_t{4003}),
        voidCase("setProxyAvailability", 4, &B::_hidl_setProxyAvailability, &I::setProxyAvailability, int64_t{4004},
                 true),
        voidCase("destroyMediaTrack", 5, &B::_hidl_destroyMediaTrack, &I::destroyMediaTrack, int64_t{4005}),
    };
}

inline std::vector<Case> audioTrackCbCases(const FakeState& s) {
    using I = IWifiDisplaySessionAudioTrackCb;
    using B = BnHwWifiDisplaySessionAudioTrackCb;
    const int32_t v = s.value;
    // The sample structure in trackInfoUpdated has no embedded data, so it is expected as a single
    // buffer read after the int64.
    return {
        valueCase("trackInfoUpdated", 1, &B::_hidl_trackInfoUpdated, &I::trackInfoUpdated, v, int64_t{5001},
                  sampleMedia()),
        valueCase("pause", 2, &B::_hidl_pause, &I::pause, v, int64_t{5002}),
        valueCase("resume", 3, &B::_hidl_resume, &I::resume, v, int64_t{5003}),
        valueCase("start", 4, &B::_hidl_start, &I::start, v, int64_t{5004}),
        valueCase("stop", 5, &B::_hidl_stop, &I::stop, v, int64_t{5005}),
        valueCase("audioProxyClosed", 6, &B::_hidl_audioProxyClosed, &I::audioProxyClosed, v, int64_t{5006}),
        valueCase("isProxyAvailable", 7, &B::_hidl_isProxyAvailable, &I::isProxyAvailable, v, int64_t{5007}),
    };
}

inline std::vector<Case> imageTrackCases(const FakeState& s, int fd) {
    using I = IWifiDisplaySessionImageTrack;
    using B = BnHwWifiDisplaySessionImageTrack;
    // clearOverlays takes code 4, which puts destroyMediaTrack at 5 and makes 6 the first code
    // past the table.
    return {
        callbackCase("createMediaTrack", 1, &B::_hidl_createMediaTrack, &I::createMediaTrack,
                     std::make_tuple(s.i64, s.i64 + 1), uint64_t{6001}, uint64_t{0},
                     sp<IWifiDisplaySessionImageTrackCb>()),
        valueCase("encode", 2, &B::_hidl_encode, &I::encode, s.value, int64_t{6002}, encodeBuffer(fd),
                  encodeSample(fd)),
        callbackCase("getTrackInfo", 3, &B::_hidl_getTrackInfo, &I::getTrackInfo, std::make_tuple(s.i32, s.media),
                     int64_t{6003}),
        valueCase("clearOverlays", 4, &B::_hidl_clearOverlays, &I::clearOverlays, s.value, int64_t{6004}),
        voidCase("destroyMediaTrack", 5, &B::_hidl_destroyMediaTrack, &I::destroyMediaTrack, int64_t{6005}),
    };
}

inline std::vector<Case> imageTrackCbCases(const FakeState& s) {
    using I = IWifiDisplaySessionImageTrackCb;
    using B = BnHwWifiDisplaySessionImageTrackCb;
    const int32_t v = s.value;
    // This table has no resetFrameSkip row, so it ends at 6 where the video one ends at 7. The
    // setFreeBuffer argument is the largest int64, which a narrower read would cut.
    return {
        valueCase("setFreeBuffer", 1, &B::_hidl_setFreeBuffer, &I::setFreeBuffer, v, int64_t{7001},
                  int64_t{0x7fffffffffffffffLL}),
        valueCase("trackInfoUpdated", 2, &B::_hidl_trackInfoUpdated, &I::trackInfoUpdated, v, int64_t{7002},
                  sampleImage()),
        valueCase("trackPause", 3, &B::_hidl_trackPause, &I::trackPause, v, int64_t{7003}),
        valueCase("trackResume", 4, &B::_hidl_trackResume, &I::trackResume, v, int64_t{7004}),
        valueCase("trackStart", 5, &B::_hidl_trackStart, &I::trackStart, v, int64_t{7005}),
        valueCase("trackStop", 6, &B::_hidl_trackStop, &I::trackStop, v, int64_t{7006}),
    };
}

}  // namespace stubtest
