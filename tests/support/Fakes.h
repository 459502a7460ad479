/*
 * Gives the tests a receiving end whose input and output are both under their control. Each fake
 * owns a FakeState: a method first writes its arguments to the log, then stores a callback object
 * if it was given one, and last produces its answer from the state. A test therefore sets the
 * answers before it makes a call, and afterwards compares lastCall() with the text it expects. The
 * fakes do not check ids or the order of calls, so any method can be tried alone.
 */
#pragma once

// Implementations of every interface for tests: each call is logged as text ("start(5)"), value
// methods answer `value`, callback methods call _hidl_cb with the results held in the fake.

#include <mutex>
#include <string>
#include <vector>

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionImageTrackCb.h>

#include "support/Describe.h"

namespace wfdtest {

using namespace ::vendor::zol::hardware::wifidisplaysession::V1_0;
using ::android::sp;
using ::android::hardware::hidl_handle;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Return;

// The log and the results shared by every fake.
struct FakeState {
    // Guards calls and nothing else, so the answers are to be set before calls can arrive on other
    // threads. It is mutable so that the const readers below can take it.
    mutable std::mutex lock;
    // One entry per call in order of arrival; no method here clears it, so a test that reuses a
    // fake should compare counts before and after.
    std::vector<std::string> calls;
    // Differs from i32 and i64, so an answer taken from the wrong field shows up in the compared
    // text.
    int32_t value = 7;
    // The first result of most callback methods; getSessionResolution also derives its other two
    // results from it.
    int32_t i32 = 11;
    // createSession passes it as the second result, and the createMediaTrack methods pass it and
    // its successor, 22 and 23.
    int64_t i64 = 22;
    hidl_vec<hidl_string> strings{"alpha", "beta"};
    // Both resolution bitmap methods hand out this vector, so their results look alike and only
    // the logged name tells which one ran.
    hidl_vec<uint64_t> u64s{1, 2, 3};
    // The braces keep its members from being indeterminate, which matters because its text form is
    // its raw bytes.
    mediaInfo media{};
    // How many times a callback method calls _hidl_cb (the stub insists on exactly once).
    int cbCalls = 1;
    // Callback objects received, last one kept.
    sp<IWifiDisplaySessionCb> sessionCb;
    // Like the other kept callbacks, this is a strong reference: the object, or the proxy for it,
    // lives until another one replaces it or the fake is destroyed. Passing null clears it.
    sp<IWifiDisplaySessionVideoTrackCb> videoCb;
    sp<IWifiDisplaySessionAudioTrackCb> audioCb;
    sp<IWifiDisplaySessionImageTrackCb> imageCb;

    // The arguments are turned into text before the method returns and are not stored, so vectors,
    // strings and handles need to be valid only during the call.
    template <typename... A>
    void log(const char* method, const A&... args) {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back(describeCall(method, args...));
    }
    // Returns a copy, because a reference into the vector could dangle once another thread
    // appends. With no calls yet the result is empty, which cannot be mistaken for a call, as a
    // logged call has at least its parentheses.
    std::string lastCall() const {
        std::lock_guard<std::mutex> guard(lock);
        return calls.empty() ? std::string() : calls.back();
    }
    // Takes the lock separately from lastCall(), so with calls still arriving the two may describe
    // different moments.
    size_t callCount() const {
        std::lock_guard<std::mutex> guard(lock);
        return calls.size();
    }
    // The static type of the callback pointer selects the overload and so the field. These plain
    // functions win over the template below when the type matches exactly.
    void keep(const sp<IWifiDisplaySessionCb>& cb) { sessionCb = cb; }
    void keep(const sp<IWifiDisplaySessionVideoTrackCb>& cb) { videoCb = cb; }
    void keep(const sp<IWifiDisplaySessionAudioTrackCb>& cb) { audioCb = cb; }
    void keep(const sp<IWifiDisplaySessionImageTrackCb>& cb) { imageCb = cb; }
    // Accepts other types and drops them, so a pointer to an interface without its own overload
    // compiles here but is not kept.
    template <typename T>
    void keep(const T&) {}
};

// Answers for the session interface. The name and argument order given to log() have to match the
// method's signature, because the expected text is built from the same name and arguments on the
// calling side.
class FakeWifiDisplaySession : public IWifiDisplaySession {
  public:
    // Public so that tests can set answers and read the log directly. It belongs to this object
    // alone, so calls on another fake do not appear in it.
    FakeState state;

    Return<void> createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId, const deviceInfo& localDevice, const deviceInfo& peerDevice, createSession_cb _hidl_cb) override {
        // The callback object is logged just as "null", "local" or "remote"; the test reaches the
        // object itself through state.sessionCb.
        state.log("createSession", cb, instanceId, localDevice, peerDevice); state.keep(cb);
        // Runs inside the call, before the method returns. With the defaults the caller gets 11
        // and 22; a cbCalls of 0 skips the callback, and 2 repeats it with the same results.
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i32, state.i64);
        // Reports success of the call itself, whatever the number of callbacks made above.
        return ::android::hardware::Void();
    }
    Return<int32_t> start(int64_t sessionId) override {
        state.log("start", sessionId);
        return state.value;
    }
    Return<int32_t> stop(int64_t sessionId) override {
        state.log("stop", sessionId);
        return state.value;
    }
    Return<int32_t> play(int64_t sessionId) override {
        state.log("play", sessionId);
        return state.value;
    }
    Return<int32_t> pause(int64_t sessionId) override {
        state.log("pause", sessionId);
        return state.value;
    }
    Return<int32_t> standby(int64_t sessionId) override {
        state.log("standby", sessionId);
        return state.value;
    }
    Return<int32_t> teardown(int64_t sessionId, bool isTriggered) override {
        // The flag is written as a word, so session 5 with true gives "teardown(5, true)".
        state.log("teardown", sessionId, isTriggered);
        return state.value;
    }
    Return<int32_t> setRtpTransportType(int64_t sessionId, int32_t transportType) override {
        state.log("setRtpTransportType", sessionId, transportType);
        return state.value;
    }
    Return<int32_t> queryTCPSupport(int64_t sessionId) override {
        state.log("queryTCPSupport", sessionId);
        return state.value;
    }
    Return<int32_t> setDecoderLatencyValue(int64_t sessionId, int32_t latency) override {
        state.log("setDecoderLatencyValue", sessionId, latency);
        return state.value;
    }
    Return<int32_t> tcpPlaybackControlCmd(int64_t sessionId, int32_t cmdType, int32_t cmdValue) override {
        state.log("tcpPlaybackControlCmd", sessionId, cmdType, cmdValue);
        return state.value;
    }
    Return<int32_t> negotiateRtpTransportType(int64_t sessionId, int32_t transportType, int32_t bufferLenMs, int32_t portNum) override {
        // Three neighbouring arguments share one type, so swapping two of them would still
        // compile; their order in the text is what reveals it.
        state.log("negotiateRtpTransportType", sessionId, transportType, bufferLenMs, portNum);
        return state.value;
    }
    Return<int32_t> executeRuntimeCmd(int64_t sessionId, WFDRuntimeCommands cmd) override {
        // An enum is logged as its underlying number, not as the name of its constant.
        state.log("executeRuntimeCmd", sessionId, cmd);
        return state.value;
    }
    Return<void> getConfigItems(int64_t sessionId, getConfigItems_cb _hidl_cb) override {
        state.log("getConfigItems", sessionId);
        // The vector is lent from the state for the length of the callback, so a receiver that
        // needs it later must copy it.
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i32, state.strings);
        return ::android::hardware::Void();
    }
    Return<int32_t> enableUIBCSession(int64_t sessionId, int32_t param) override {
        state.log("enableUIBCSession", sessionId, param);
        return state.value;
    }
    Return<int32_t> disableUIBCSession(int64_t sessionId, int32_t param) override {
        state.log("disableUIBCSession", sessionId, param);
        return state.value;
    }
    Return<int32_t> setUIBCSession(int64_t sessionId, int32_t param) override {
        state.log("setUIBCSession", sessionId, param);
        return state.value;
    }
    Return<int32_t> startUIBCDataPath(int64_t sessionId) override {
        state.log("startUIBCDataPath", sessionId);
        return state.value;
    }
    Return<int32_t> stopUIBCDataPath(int64_t sessionId) override {
        state.log("stopUIBCDataPath", sessionId);
        return state.value;
    }
    Return<int32_t> setAVMode(int64_t sessionId, int32_t mode) override {
        state.log("setAVMode", sessionId, mode);
        return state.value;
    }
    Return<int32_t> sendAvFormatChange(int64_t sessionId, int32_t codec, int32_t profile, int32_t level, int32_t formatType, uint64_t value, const hidl_vec<int32_t>& resParams) override {
        // The parameter value goes into the log, while the answer comes from state.value.
        // Arguments 1 to 6 with the vector 7, 8 give "sendAvFormatChange(1, 2, 3, 4, 5, 6, [7,
        // 8])".
        state.log("sendAvFormatChange", sessionId, codec, profile, level, formatType, value, resParams);
        return state.value;
    }
    Return<int32_t> setBitrateValue(int64_t sessionId, int32_t bitrate) override {
        state.log("setBitrateValue", sessionId, bitrate);
        return state.value;
    }
    Return<int32_t> setSessionResolution(int64_t sessionId, int32_t formatType, uint64_t value, const hidl_vec<int32_t>& resParams) override {
        // An empty resParams still leaves its mark in the text, as "[]".
        state.log("setSessionResolution", sessionId, formatType, value, resParams);
        return state.value;
    }
    Return<void> getSessionResolution(int64_t sessionId, getSessionResolution_cb _hidl_cb) override {
        state.log("getSessionResolution", sessionId);
        // Gives 11, 12 and 13 by default; as the three differ, results delivered in the wrong
        // order are noticed.
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i32, state.i32 + 1, state.i32 + 2);
        return ::android::hardware::Void();
    }
    Return<void> getCommonResolutionBitmap(int64_t sessionId, getCommonResolutionBitmap_cb _hidl_cb) override {
        state.log("getCommonResolutionBitmap", sessionId);
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i32, state.u64s);
        return ::android::hardware::Void();
    }
    Return<void> getNegotiatedResolutionBitmap(int64_t sessionId, getNegotiatedResolutionBitmap_cb _hidl_cb) override {
        state.log("getNegotiatedResolutionBitmap", sessionId);
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i32, state.u64s);
        return ::android::hardware::Void();
    }
    Return<int32_t> sendIDRRequest(int64_t sessionId) override {
        state.log("sendIDRRequest", sessionId);
        return state.value;
    }
    Return<int32_t> destroysession(int64_t sessionId) override {
        // The spelling with a small s is the method's own, and expected texts must use it too. The
        // kept sessionCb is not released here.
        state.log("destroysession", sessionId);
        return state.value;
    }
};

// Receives what a session reports to its client. As its methods return a value directly, cbCalls
// has no effect on this fake.
class FakeWifiDisplaySessionCb : public IWifiDisplaySessionCb {
  public:
    FakeState state;

    Return<int32_t> notify(int64_t sessionId, const hidl_string& eventName, const hidl_vec<hidl_string>& eventParams) override {
        // Strings are quoted inside the list as well: session 5, event "x" and one parameter "a"
        // give notify(5, "x", ["a"]).
        state.log("notify", sessionId, eventName, eventParams);
        return state.value;
    }
    Return<int32_t> notifyMediaTrackCreated(uint64_t sessionId, uint64_t trackId, WFDMediaTrackType trackType) override {
        // The ids are unsigned here but signed in notify, so an id with all bits set reads
        // 18446744073709551615 here and -1 there.
        state.log("notifyMediaTrackCreated", sessionId, trackId, trackType);
        return state.value;
    }
    Return<int32_t> notifyMediaTrackDeleted(uint64_t sessionId, uint64_t trackId) override {
        state.log("notifyMediaTrackDeleted", sessionId, trackId);
        return state.value;
    }
    Return<int32_t> notifyUIBCGenericEvent(const uibc_event_t& event, int64_t sessionId) override {
        // The event comes before the session id, unlike in the other methods that take one, and
        // the log follows the signature.
        state.log("notifyUIBCGenericEvent", event, sessionId);
        return state.value;
    }
    Return<int32_t> notifyUIBCHIDEvent(const hidl_vec<uint8_t>& report, uint8_t reportType, uint8_t hidType) override {
        // The report is a vector of numbers and not a raw dump, so its bytes appear in decimal:
        // 0x01 and 0xff become "[1, 255]".
        state.log("notifyUIBCHIDEvent", report, reportType, hidType);
        return state.value;
    }
};

// Stands in for the video track. It creates no real track, so the ids it hands out are just
// numbers from the state and later calls may use others.
class FakeWifiDisplaySessionVideoTrack : public IWifiDisplaySessionVideoTrack {
  public:
    FakeState state;

    Return<void> createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionVideoTrackCb>& cb, createMediaTrack_cb _hidl_cb) override {
        // Here keep() resolves to the video overload and fills state.videoCb, through which a test
        // can call back to the client.
        state.log("createMediaTrack", sessionId, trackId, cb); state.keep(cb);
        // The two results are consecutive, 22 and 23 by default, so a caller that mixes them up
        // gets a different text.
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i64, state.i64 + 1);
        return ::android::hardware::Void();
    }
    Return<int32_t> encode(int64_t mediaTrackId, const hidl_handle& buffer, const sampleInfo& sample) override {
        // The handle is read for its descriptor count and integers but neither kept nor closed;
        // its ownership stays where it was.
        state.log("encode", mediaTrackId, buffer, sample);
        return state.value;
    }
    Return<void> getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) override {
        state.log("getTrackInfo", mediaTrackId);
        // Passes state.media by reference, so a test that wants other contents fills that
        // structure before the call.
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i32, state.media);
        return ::android::hardware::Void();
    }
    Return<void> destroyMediaTrack(int64_t mediaTrackId) override {
        // With neither a result nor a callback, the log entry is the one trace that the call
        // arrived. videoCb stays held.
        state.log("destroyMediaTrack", mediaTrackId);
        return ::android::hardware::Void();
    }
};

// Receives what a video track tells its client; a test gives it to createMediaTrack and reads this
// object's own log.
class FakeWifiDisplaySessionVideoTrackCb : public IWifiDisplaySessionVideoTrackCb {
  public:
    FakeState state;

    Return<int32_t> setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) override {
        // Both ids have the same type, so 1 and 2 give "setFreeBuffer(1, 2)" and a swap gives
        // "setFreeBuffer(2, 1)".
        state.log("setFreeBuffer", mediaTrackId, bufferId);
        return state.value;
    }
    Return<int32_t> trackInfoUpdated(int64_t mediaTrackId, const videoInfo& info) override {
        // videoInfo has no overload of its own, so it is logged as the hex of its whole memory,
        // padding included.
        state.log("trackInfoUpdated", mediaTrackId, info);
        return state.value;
    }
    Return<int32_t> trackPause(int64_t mediaTrackId) override {
        // This and the next methods take the same single argument, so the name in the text is all
        // that tells them apart.
        state.log("trackPause", mediaTrackId);
        return state.value;
    }
    Return<int32_t> trackResume(int64_t mediaTrackId) override {
        state.log("trackResume", mediaTrackId);
        return state.value;
    }
    Return<int32_t> trackStart(int64_t mediaTrackId) override {
        state.log("trackStart", mediaTrackId);
        return state.value;
    }
    Return<int32_t> trackStop(int64_t mediaTrackId) override {
        state.log("trackStop", mediaTrackId);
        return state.value;
    }
    Return<int32_t> resetFrameSkip(int64_t mediaTrackId) override {
        state.log("resetFrameSkip", mediaTrackId);
        return state.value;
    }
};

// Stands in for the audio track, which has no encode but two proxy methods that return nothing.
class FakeWifiDisplaySessionAudioTrack : public IWifiDisplaySessionAudioTrack {
  public:
    FakeState state;

    Return<void> createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionAudioTrackCb>& cb, createMediaTrack_cb _hidl_cb) override {
        // The same method name as on the video and image tracks, but the callback type leads
        // keep() to state.audioCb.
        state.log("createMediaTrack", sessionId, trackId, cb); state.keep(cb);
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i64, state.i64 + 1);
        return ::android::hardware::Void();
    }
    Return<void> getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) override {
        state.log("getTrackInfo", mediaTrackId);
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i32, state.media);
        return ::android::hardware::Void();
    }
    Return<void> setProxyInvalid(int64_t mediaTrackId) override {
        state.log("setProxyInvalid", mediaTrackId);
        return ::android::hardware::Void();
    }
    Return<void> setProxyAvailability(int64_t mediaTrackId, bool available) override {
        // Logged as "true" or "false", so track 3 made available reads "setProxyAvailability(3,
        // true)".
        state.log("setProxyAvailability", mediaTrackId, available);
        return ::android::hardware::Void();
    }
    Return<void> destroyMediaTrack(int64_t mediaTrackId) override {
        state.log("destroyMediaTrack", mediaTrackId);
        return ::android::hardware::Void();
    }
};

// Some of its methods share names with the session's, and "start(5)" reads the same from both; the
// separate states keep the two logs apart.
class FakeWifiDisplaySessionAudioTrackCb : public IWifiDisplaySessionAudioTrackCb {
  public:
    FakeState state;

    Return<int32_t> trackInfoUpdated(int64_t mediaTrackId, const mediaInfo& info) override {
        // The same structure type that getTrackInfo hands out, here travelling towards the client
        // as an argument.
        state.log("trackInfoUpdated", mediaTrackId, info);
        return state.value;
    }
    Return<int32_t> pause(int64_t mediaTrackId) override {
        state.log("pause", mediaTrackId);
        return state.value;
    }
    Return<int32_t> resume(int64_t mediaTrackId) override {
        state.log("resume", mediaTrackId);
        return state.value;
    }
    Return<int32_t> start(int64_t mediaTrackId) override {
        state.log("start", mediaTrackId);
        return state.value;
    }
    Return<int32_t> stop(int64_t mediaTrackId) override {
        state.log("stop", mediaTrackId);
        return state.value;
    }
    Return<int32_t> audioProxyClosed(int64_t mediaTrackId) override {
        state.log("audioProxyClosed", mediaTrackId);
        return state.value;
    }
    Return<int32_t> isProxyAvailable(int64_t mediaTrackId) override {
        // The answer is the shared int32_t and not a bool, so it is 7 until a test sets
        // state.value.
        state.log("isProxyAvailable", mediaTrackId);
        return state.value;
    }
};

// Stands in for the image track; its createMediaTrack, encode and getTrackInfo behave as on the
// video track.
class FakeWifiDisplaySessionImageTrack : public IWifiDisplaySessionImageTrack {
  public:
    FakeState state;

    Return<void> createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionImageTrackCb>& cb, createMediaTrack_cb _hidl_cb) override {
        // Fills state.imageCb, replacing any callback from an earlier creation.
        state.log("createMediaTrack", sessionId, trackId, cb); state.keep(cb);
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i64, state.i64 + 1);
        return ::android::hardware::Void();
    }
    Return<int32_t> encode(int64_t mediaTrackId, const hidl_handle& buffer, const sampleInfo& sample) override {
        state.log("encode", mediaTrackId, buffer, sample);
        return state.value;
    }
    Return<void> getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) override {
        state.log("getTrackInfo", mediaTrackId);
        for (int i = 0; i < state.cbCalls; ++i) _hidl_cb(state.i32, state.media);
        return ::android::hardware::Void();
    }
    Return<int32_t> clearOverlays(int64_t mediaTrackId) override {
        // Answers with state.value, unlike destroyMediaTrack below, where the caller learns only
        // that the call succeeded.
        state.log("clearOverlays", mediaTrackId);
        return state.value;
    }
    Return<void> destroyMediaTrack(int64_t mediaTrackId) override {
        state.log("destroyMediaTrack", mediaTrackId);
        return ::android::hardware::Void();
    }
};

// Mirrors the video callback fake without resetFrameSkip, and with imageInfo as the structure it
// receives.
class FakeWifiDisplaySessionImageTrackCb : public IWifiDisplaySessionImageTrackCb {
  public:
    FakeState state;

    Return<int32_t> setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) override {
        state.log("setFreeBuffer", mediaTrackId, bufferId);
        return state.value;
    }
    Return<int32_t> trackInfoUpdated(int64_t mediaTrackId, const imageInfo& info) override {
        // Logged as raw bytes, so sender and receiver must agree on each byte of the structure for
        // the texts to match.
        state.log("trackInfoUpdated", mediaTrackId, info);
        return state.value;
    }
    Return<int32_t> trackPause(int64_t mediaTrackId) override {
        state.log("trackPause", mediaTrackId);
        return state.value;
    }
    Return<int32_t> trackResume(int64_t mediaTrackId) override {
        state.log("trackResume", mediaTrackId);
        return state.value;
    }
    Return<int32_t> trackStart(int64_t mediaTrackId) override {
        state.log("trackStart", mediaTrackId);
        return state.value;
    }
    Return<int32_t> trackStop(int64_t mediaTrackId) override {
        // Records the stop without changing any state, so repeating it adds another entry and
        // gives the same answer.
        state.log("trackStop", mediaTrackId);
        return state.value;
    }
};

}  // namespace wfdtest
