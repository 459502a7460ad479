/*
 * Describes the methods of the two stubs as tables of cases, so that one piece of code can run
 * over all of them. A row ties together a method's name, its transaction code, the stub's static
 * handler and the interface method, followed by the expected result and the arguments. Rows made
 * with valueCase expect a single returned value, those made with callbackCase a tuple handed to a
 * result callback. Both tables read their expectations from the FakeState they are given, so that
 * has to be the state of the fake behind the stub, already filled in. A test can walk a whole
 * table or pick out one row by its method name.
 */
#pragma once

// The handlers of the session stub and of the session callback stub, one row per method in code
// order, with sample arguments and the results that the fakes answer with the state given.

#include <stdexcept>
#include <string>
#include <vector>

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>

#include "StubHarness.h"
#include "support/Samples.h"

namespace stubtest {

// Codes run from 1 to 28 without a gap. Name, code, handler and interface method are given
// separately in each row, so a new method needs all four to agree. The createSession row passes a
// null callback object, which covers the case of a caller that sends none. The instance ids from
// 1002 to 1028 end in the row's code, so a mixed-up row is easy to spot: setAVMode has code 20 and
// id 1020.
inline std::vector<Case> sessionCases(const FakeState& s) {
    using I = IWifiDisplaySession;
    using B = BnHwWifiDisplaySession;
    // The answer shared by all valueCase rows. It is copied out of the state here, so a later
    // change of the state does not reach a table already built.
    const int32_t v = s.value;
    // Arguments are written with braces around explicit types, which fixes their width and makes
    // the compiler reject a value that does not fit. That matters for the 64-bit masks:
    // 0x8000000000000001 has both its highest and its lowest bit set, so losing either half would
    // show.
    return {
        callbackCase("createSession", 1, &B::_hidl_createSession, &I::createSession, std::make_tuple(s.i32, s.i64),
                     sp<IWifiDisplaySessionCb>(), int64_t{-77},
                     sampleDevice("192.0.2.1", "02:00:00:00:00:01", 7236),
                     sampleDevice("192.0.2.200", "02:00:00:00:00:fe", 554)),
        valueCase("start", 2, &B::_hidl_start, &I::start, v, int64_t{1002}),
        valueCase("stop", 3, &B::_hidl_stop, &I::stop, v, int64_t{1003}),
        valueCase("play", 4, &B::_hidl_play, &I::play, v, int64_t{1004}),
        valueCase("pause", 5, &B::_hidl_pause, &I::pause, v, int64_t{1005}),
        valueCase("standby", 6, &B::_hidl_standby, &I::standby, v, int64_t{1006}),
        valueCase("teardown", 7, &B::_hidl_teardown, &I::teardown, v, int64_t{1007}, true),
        valueCase("setRtpTransportType", 8, &B::_hidl_setRtpTransportType, &I::setRtpTransportType, v, int64_t{1008},
                  int32_t{2}),
        valueCase("queryTCPSupport", 9, &B::_hidl_queryTCPSupport, &I::queryTCPSupport, v, int64_t{1009}),
        valueCase("setDecoderLatencyValue", 10, &B::_hidl_setDecoderLatencyValue, &I::setDecoderLatencyValue, v,
                  int64_t{1010}, int32_t{120}),
        valueCase("tcpPlaybackControlCmd", 11, &B::_hidl_tcpPlaybackControlCmd, &I::tcpPlaybackControlCmd, v,
                  int64_t{1011}, int32_t{3}, int32_t{-4}),
        valueCase("negotiateRtpTransportType", 12, &B::_hidl_negotiateRtpTransportType, &I::negotiateRtpTransportType,
                  v, int64_t{1012}, int32_t{1}, int32_t{200}, int32_t{19000}),
        valueCase("executeRuntimeCmd", 13, &B::_hidl_executeRuntimeCmd, &I::executeRuntimeCmd, v, int64_t{1013},
                  WFDRuntimeCommands::WFD_SESSION_CMD_DISABLE_VIDEO_TRACK),
        callbackCase("getConfigItems", 14, &B::_hidl_getConfigItems, &I::getConfigItems,
                     std::make_tuple(s.i32, s.strings), int64_t{1014}),
        valueCase("enableUIBCSession", 15, &B::_hidl_enableUIBCSession, &I::enableUIBCSession, v, int64_t{1015},
                  int32_t{5}),
        valueCase("disableUIBCSession", 16, &B::_hidl_disableUIBCSession, &I::disableUIBCSession, v, int64_t{1016},
                  int32_t{6}),
        valueCase("setUIBCSession", 17, &B::_hidl_setUIBCSession, &I::setUIBCSession, v, int64_t{1017}, int32_t{7}),
        valueCase("startUIBCDataPath", 18, &B::_hidl_startUIBCDataPath, &I::startUIBCDataPath, v, int64_t{1018}),
        valueCase("stopUIBCDataPath", 19, &B::_hidl_stopUIBCDataPath, &I::stopUIBCDataPath, v, int64_t{1019}),
        valueCase("setAVMode", 20, &B::_hidl_setAVMode, &I::setAVMode, v, int64_t{1020}, int32_t{2}),
        valueCase("sendAvFormatChange", 21, &B::_hidl_sendAvFormatChange, &I::sendAvFormatChange, v, int64_t{1021},
                  int32_t{1}, int32_t{2}, int32_t{3}, int32_t{4}, uint64_t{0x8000000000000001ULL},
                  hidl_vec<int32_t>{1920, 1080, 60}),
        valueCase("setBitrateValue", 22, &B::_hidl_setBitrateValue, &I::setBitrateValue, v, int64_t{1022},
                  int32_t{8000000}),
        valueCase("setSessionResolution", 23, &B::_hidl_setSessionResolution, &I::setSessionResolution, v,
                  int64_t{1023}, int32_t{1}, uint64_t{0x20}, hidl_vec<int32_t>{}),
        callbackCase("getSessionResolution", 24, &B::_hidl_getSessionResolution, &I::getSessionResolution,
                     std::make_tuple(s.i32, s.i32 + 1, s.i32 + 2), int64_t{1024}),
        callbackCase("getCommonResolutionBitmap", 25, &B::_hidl_getCommonResolutionBitmap,
                     &I::getCommonResolutionBitmap, std::make_tuple(s.i32, s.u64s), int64_t{1025}),
        callbackCase("getNegotiatedResolutionBitmap", 26, &B::_hidl_getNegotiatedResolutionBitmap,
                     &I::getNegotiatedResolutionBitmap, std::make_tuple(s.i32, s.u64s), int64_t{1026}),
        valueCase("sendIDRRequest", 27, &B::_hidl_sendIDRRequest, &I::sendIDRRequest, v, int64_t{1027}),
        valueCase("destroysession", 28, &B::_hidl_destroysession, &I::destroysession, v, int64_t{1028}),
    };
}

inline std::vector<Case> sessionCbCases(const FakeState& s) {
    using I = IWifiDisplaySessionCb;
    using B = BnHwWifiDisplaySessionCb;
    // Comes from the callback fake's state, which is separate from the session fake's; passing the
    // wrong one would give wrong expectations for all five rows.
    const int32_t v = s.value;
    // The samples include an empty string in the middle of a list, a 64-bit number with its top
    // bit set, a byte vector of odd length 5 and the largest uint8_t, 255. These are values where
    // a slip in size, padding or sign would change what arrives.
    return {
        valueCase("notify", 1, &B::_hidl_notify, &I::notify, v, int64_t{-9}, hidl_string("SESSION_STARTED"),
                  hidl_vec<hidl_string>{"reason=user", "", "rtsp=M5"}),
        valueCase("notifyMediaTrackCreated", 2, &B::_hidl_notifyMediaTrackCreated, &I::notifyMediaTrackCreated, v,
                  uint64_t{0xfedcba9876543210ULL}, uint64_t{3}, WFDMediaTrackType::IMAGE),
        valueCase("notifyMediaTrackDeleted", 3, &B::_hidl_notifyMediaTrackDeleted, &I::notifyMediaTrackDeleted, v,
                  uint64_t{41}, uint64_t{42}),
        valueCase("notifyUIBCGenericEvent", 4, &B::_hidl_notifyUIBCGenericEvent, &I::notifyUIBCGenericEvent, v,
                  sampleEvent(), int64_t{1004}),
        valueCase("notifyUIBCHIDEvent", 5, &B::_hidl_notifyUIBCHIDEvent, &I::notifyUIBCHIDEvent, v,
                  hidl_vec<uint8_t>{0x05, 0x01, 0x09, 0x06, 0xa1}, uint8_t{1}, uint8_t{255}),
    };
}

// The row of a table by method name.
inline const Case& named(const std::vector<Case>& cases, const std::string& name) {
    for (const Case& c : cases) {
        // The result refers to an element of the caller's vector, so the vector has to outlive it;
        // keep the table in a variable and do not pass a temporary. The first match wins, and
        // names do not repeat within either table.
        if (c.name == name) return c;
    }
    // A misspelled name stops the test with that name in the message, so callers need no check for
    // a missing row.
    throw std::runtime_error("no case " + name);
}

}  // namespace stubtest
