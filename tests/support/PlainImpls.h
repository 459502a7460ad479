/*
 * A call on one of these objects goes through the Reader mixed into its class, which counts it and
 * may turn the arguments into text, and is then answered from public members, constants or the ids
 * passed in. No call changes those members or keeps an argument, so calls may come in any order
 * and an id need not have been created first. The session and its callback spell their methods
 * out, the tracks share bodies through a template base, and the track callbacks come from macros.
 * Only the two counters are atomic: set readArgs and the results before calls can arrive on
 * several threads.
 */
#pragma once

// Implementations of every interface for programs that do not link the test support (fuzzers,
// benchmarks). Each answers fixed results and calls _hidl_cb exactly once. With readArgs set it
// reads every byte it is handed (through the text forms), so that a sanitizer sees any bad
// pointer or length a stub lets through, and checks that every descriptor it is handed is open.

#include <fcntl.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrackCb.h>

#include "Describe.h"

namespace wfdplain {

using namespace ::vendor::zol::hardware::wifidisplaysession::V1_0;
using ::android::sp;
using ::android::hardware::hidl_handle;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Return;
using ::android::hardware::Void;

// Mixed in beside the interface, so that one set of counters serves whatever methods the class
// overrides. It has no virtual methods and does not touch the interface.
struct Reader {
    bool readArgs = false;
    std::atomic<uint64_t> calls{0};
    // Grows by the length of the text made from the arguments, not by their size in memory, and
    // stays 0 while readArgs is false.
    std::atomic<uint64_t> bytesRead{0};

    template <typename... A>
    void seen(const char* method, const A&... args) {
        // The count goes up before the arguments are read, and also when readArgs is false.
        // Relaxed order is enough for a plain tally, but a thread that sees the new count may not
        // rely on seeing other writes made by the calling thread.
        calls.fetch_add(1, std::memory_order_relaxed);
        // Building the text is what touches the arguments, including the contents of strings and
        // vectors. Adding its size to a counter gives the text a use.
        if (readArgs) bytesRead.fetch_add(::wfdtest::describeCall(method, args...).size(), std::memory_order_relaxed);
    }
    // A descriptor handed over that is not open is a fault of whoever handed it.
    void seenHandle(const hidl_handle& h) const {
        // A handle may hold no native handle at all, which is a valid argument and has nothing to
        // check.
        const native_handle_t* nh = h.getNativeHandle();
        if (!readArgs || nh == nullptr) return;
        // In a native handle the descriptors come first in data and the plain integers follow.
        // With numFds 1 and numInts 2, only data[0] is tested; going on to data[1] would treat an
        // integer as a descriptor and could abort on a valid handle.
        for (int i = 0; i < nh->numFds; ++i) {
            // F_GETFD only asks for the descriptor's flags, so the check leaves the descriptor and
            // its file offset alone. The abort makes the program stop at the call that brought the
            // closed descriptor.
            if (fcntl(nh->data[i], F_GETFD) == -1) abort();
        }
    }
};

// Answers a value method: counted, read, and the fixed value returned.
#define WFD_PLAIN_VALUE(Name, Params, Args)  \
    Return<int32_t> Name Params override {   \
        seen(#Name, WFD_PLAIN_UNPACK Args);  \
        return value;                        \
    }
// Params and Args are passed in parentheses so that their commas do not split them into further
// macro arguments. For setProxyAvailability, Params becomes the parameter list as it stands, and
// Args (id, available) turns into seen("setProxyAvailability", id, available).
#define WFD_PLAIN_VOID(Name, Params, Args)  \
    Return<void> Name Params override {     \
        seen(#Name, WFD_PLAIN_UNPACK Args); \
        return Void();                      \
    }
// Placed before a parenthesised list, this drops the parentheses. It may be defined after the
// macros that name it, because they are expanded at their point of use further down.
#define WFD_PLAIN_UNPACK(...) __VA_ARGS__

// Most methods return through answer; those with a _hidl_cb call seen themselves, since their
// results go to the callback. Ids are not looked up, so a call after destroysession is answered
// like one before it.
class PlainSession : public IWifiDisplaySession, public Reader {
  public:
    // The status for the whole object: returned by the int32_t methods and passed as the first
    // result of the callback methods.
    int32_t value = 0;
    hidl_vec<hidl_string> strings{"wfd_audio_codecs", "wfd_video_formats"};
    // Answered for both the common and the negotiated resolutions, so the two queries cannot be
    // told apart by their results.
    hidl_vec<uint64_t> bitmap{0x1ffff, 0x3f};

    Return<void> createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId, const deviceInfo& local,
                               const deviceInfo& peer, createSession_cb _hidl_cb) override {
        // The callback object is described at most. No reference to it is stored, so this session
        // does not call back.
        seen("createSession", cb, instanceId, local, peer);
        // The session id is the instance id with its lowest bit flipped: 6 gives 7, 7 gives 6 and
        // 0 gives 1. It therefore differs from the argument without the object having to keep a
        // counter.
        _hidl_cb(value, instanceId ^ 1);
        return Void();
    }
    Return<int32_t> start(int64_t id) override { return answer("start", id); }
    Return<int32_t> stop(int64_t id) override { return answer("stop", id); }
    Return<int32_t> play(int64_t id) override { return answer("play", id); }
    Return<int32_t> pause(int64_t id) override { return answer("pause", id); }
    Return<int32_t> standby(int64_t id) override { return answer("standby", id); }
    Return<int32_t> teardown(int64_t id, bool triggered) override { return answer("teardown", id, triggered); }
    Return<int32_t> setRtpTransportType(int64_t id, int32_t t) override { return answer("setRtpTransportType", id, t); }
    Return<int32_t> queryTCPSupport(int64_t id) override { return answer("queryTCPSupport", id); }
    Return<int32_t> setDecoderLatencyValue(int64_t id, int32_t l) override {
        return answer("setDecoderLatencyValue", id, l);
    }
    Return<int32_t> tcpPlaybackControlCmd(int64_t id, int32_t t, int32_t v) override {
        return answer("tcpPlaybackControlCmd", id, t, v);
    }
    Return<int32_t> negotiateRtpTransportType(int64_t id, int32_t t, int32_t b, int32_t p) override {
        return answer("negotiateRtpTransportType", id, t, b, p);
    }
    // The command is passed on as its enum type, so describeCall must have a text form for it.
    Return<int32_t> executeRuntimeCmd(int64_t id, WFDRuntimeCommands c) override {
        return answer("executeRuntimeCmd", id, c);
    }
    Return<void> getConfigItems(int64_t id, getConfigItems_cb _hidl_cb) override {
        seen("getConfigItems", id);
        // The vector is the member itself, so it must not be changed by another thread while the
        // callback is reading it.
        _hidl_cb(value, strings);
        return Void();
    }
    Return<int32_t> enableUIBCSession(int64_t id, int32_t p) override { return answer("enableUIBCSession", id, p); }
    Return<int32_t> disableUIBCSession(int64_t id, int32_t p) override { return answer("disableUIBCSession", id, p); }
    Return<int32_t> setUIBCSession(int64_t id, int32_t p) override { return answer("setUIBCSession", id, p); }
    Return<int32_t> startUIBCDataPath(int64_t id) override { return answer("startUIBCDataPath", id); }
    Return<int32_t> stopUIBCDataPath(int64_t id) override { return answer("stopUIBCDataPath", id); }
    Return<int32_t> setAVMode(int64_t id, int32_t m) override { return answer("setAVMode", id, m); }
    // The vector r goes into the text with the plain values, so its elements are read when
    // readArgs is set.
    Return<int32_t> sendAvFormatChange(int64_t id, int32_t c, int32_t p, int32_t l, int32_t f, uint64_t v,
                                       const hidl_vec<int32_t>& r) override {
        return answer("sendAvFormatChange", id, c, p, l, f, v, r);
    }
    Return<int32_t> setBitrateValue(int64_t id, int32_t b) override { return answer("setBitrateValue", id, b); }
    Return<int32_t> setSessionResolution(int64_t id, int32_t f, uint64_t v, const hidl_vec<int32_t>& r) override {
        return answer("setSessionResolution", id, f, v, r);
    }
    Return<void> getSessionResolution(int64_t id, getSessionResolution_cb _hidl_cb) override {
        seen("getSessionResolution", id);
        // The size is constant and does not follow what setSessionResolution was given.
        _hidl_cb(value, 1920, 1080);
        return Void();
    }
    Return<void> getCommonResolutionBitmap(int64_t id, getCommonResolutionBitmap_cb _hidl_cb) override {
        seen("getCommonResolutionBitmap", id);
        _hidl_cb(value, bitmap);
        return Void();
    }
    Return<void> getNegotiatedResolutionBitmap(int64_t id, getNegotiatedResolutionBitmap_cb _hidl_cb) override {
        seen("getNegotiatedResolutionBitmap", id);
        _hidl_cb(value, bitmap);
        return Void();
    }
    Return<int32_t> sendIDRRequest(int64_t id) override { return answer("sendIDRRequest", id); }
    Return<int32_t> destroysession(int64_t id) override { return answer("destroysession", id); }

  private:
    // A template, so that one body takes whatever argument list a method has. It can stand below
    // its callers because member function bodies are compiled with the whole class known.
    template <typename... A>
    Return<int32_t> answer(const char* method, const A&... args) {
        seen(method, args...);
        return value;
    }
};

// Has no helper like the session's answer, so its methods call seen and return value themselves.
class PlainSessionCb : public IWifiDisplaySessionCb, public Reader {
  public:
    int32_t value = 0;

    Return<int32_t> notify(int64_t id, const hidl_string& name, const hidl_vec<hidl_string>& params) override {
        seen("notify", id, name, params);
        return value;
    }
    Return<int32_t> notifyMediaTrackCreated(uint64_t id, uint64_t track, WFDMediaTrackType type) override {
        seen("notifyMediaTrackCreated", id, track, type);
        return value;
    }
    Return<int32_t> notifyMediaTrackDeleted(uint64_t id, uint64_t track) override {
        seen("notifyMediaTrackDeleted", id, track);
        return value;
    }
    Return<int32_t> notifyUIBCGenericEvent(const uibc_event_t& event, int64_t id) override {
        seen("notifyUIBCGenericEvent", event, id);
        return value;
    }
    // This event carries no session id. The report is a vector of any length, and an empty one is
    // simply described as such.
    Return<int32_t> notifyUIBCHIDEvent(const hidl_vec<uint8_t>& report, uint8_t type, uint8_t hid) override {
        seen("notifyUIBCHIDEvent", report, type, hid);
        return value;
    }
};

// The tracks: createMediaTrack answers the value and a track id of its own; getTrackInfo a
// description with every member set.
template <typename Cb>
class PlainTrack : public Reader {
  public:
    int32_t value = 0;
    // Filled by position, so the numbers must keep to the order in which mediaInfo declares its
    // members. A member inserted or moved there would shift the values without an error as long as
    // the types still convert.
    mediaInfo media{7, 66, 31, 1920, 1080, 60, 8000000, 48000, 2, 16, 0, 8, 65536};

  protected:
    template <typename F>
    Return<void> create(uint64_t session, uint64_t track, const sp<Cb>& cb, const F& _hidl_cb) {
        seen("createMediaTrack", session, track, cb);
        // The flip is done on the unsigned value and then converted: track 2 gives 3, and a track
        // with all 64 bits set gives -2.
        _hidl_cb(value, static_cast<int64_t>(track ^ 1));
        return Void();
    }
    template <typename F>
    Return<void> info(int64_t id, const F& _hidl_cb) {
        seen("getTrackInfo", id);
        _hidl_cb(value, media);
        return Void();
    }
    // Shared by the video and the image track, and counted under the interface's method name. The
    // text is made first, then both handles are checked, and either of them may be empty.
    Return<int32_t> encoded(int64_t id, const hidl_handle& buffer, const sampleInfo& sample) {
        seen("encode", id, buffer, sample);
        seenHandle(buffer);
        seenHandle(sample.buffer);
        return value;
    }
};

// The interface brings the virtual methods and PlainTrack the bodies. PlainTrack does not derive
// from the interface, so each method needs a forwarding override here.
class PlainVideoTrack : public IWifiDisplaySessionVideoTrack, public PlainTrack<IWifiDisplaySessionVideoTrackCb> {
  public:
    Return<void> createMediaTrack(uint64_t s, uint64_t t, const sp<IWifiDisplaySessionVideoTrackCb>& cb,
                                  createMediaTrack_cb _hidl_cb) override {
        return create(s, t, cb, _hidl_cb);
    }
    Return<int32_t> encode(int64_t id, const hidl_handle& b, const sampleInfo& s) override { return encoded(id, b, s); }
    Return<void> getTrackInfo(int64_t id, getTrackInfo_cb _hidl_cb) override { return info(id, _hidl_cb); }
    WFD_PLAIN_VOID(destroyMediaTrack, (int64_t id), (id))
};

// Has no encode, so the handle checks of PlainTrack go unused for audio.
class PlainAudioTrack : public IWifiDisplaySessionAudioTrack, public PlainTrack<IWifiDisplaySessionAudioTrackCb> {
  public:
    Return<void> createMediaTrack(uint64_t s, uint64_t t, const sp<IWifiDisplaySessionAudioTrackCb>& cb,
                                  createMediaTrack_cb _hidl_cb) override {
        return create(s, t, cb, _hidl_cb);
    }
    Return<void> getTrackInfo(int64_t id, getTrackInfo_cb _hidl_cb) override { return info(id, _hidl_cb); }
    WFD_PLAIN_VOID(setProxyInvalid, (int64_t id), (id))
    WFD_PLAIN_VOID(setProxyAvailability, (int64_t id, bool available), (id, available))
    WFD_PLAIN_VOID(destroyMediaTrack, (int64_t id), (id))
};

class PlainImageTrack : public IWifiDisplaySessionImageTrack, public PlainTrack<IWifiDisplaySessionImageTrackCb> {
  public:
    Return<void> createMediaTrack(uint64_t s, uint64_t t, const sp<IWifiDisplaySessionImageTrackCb>& cb,
                                  createMediaTrack_cb _hidl_cb) override {
        return create(s, t, cb, _hidl_cb);
    }
    Return<int32_t> encode(int64_t id, const hidl_handle& b, const sampleInfo& s) override { return encoded(id, b, s); }
    Return<void> getTrackInfo(int64_t id, getTrackInfo_cb _hidl_cb) override { return info(id, _hidl_cb); }
    // The macro's value and seen come from PlainTrack and its Reader base. They are found without
    // this-> because this class is not itself a template.
    WFD_PLAIN_VALUE(clearOverlays, (int64_t id), (id))
    WFD_PLAIN_VOID(destroyMediaTrack, (int64_t id), (id))
};

class PlainVideoTrackCb : public IWifiDisplaySessionVideoTrackCb, public Reader {
  public:
    // The macros return a member of this name, so a callback class that has no PlainTrack base
    // must declare it.
    int32_t value = 0;
    WFD_PLAIN_VALUE(setFreeBuffer, (int64_t id, int64_t buffer), (id, buffer))
    WFD_PLAIN_VALUE(trackInfoUpdated, (int64_t id, const videoInfo& info), (id, info))
    WFD_PLAIN_VALUE(trackPause, (int64_t id), (id))
    WFD_PLAIN_VALUE(trackResume, (int64_t id), (id))
    WFD_PLAIN_VALUE(trackStart, (int64_t id), (id))
    WFD_PLAIN_VALUE(trackStop, (int64_t id), (id))
    WFD_PLAIN_VALUE(resetFrameSkip, (int64_t id), (id))
};

class PlainAudioTrackCb : public IWifiDisplaySessionAudioTrackCb, public Reader {
  public:
    int32_t value = 0;
    // Audio reports its changes as a mediaInfo, the type getTrackInfo answers with, while video
    // and image have types of their own.
    WFD_PLAIN_VALUE(trackInfoUpdated, (int64_t id, const mediaInfo& info), (id, info))
    WFD_PLAIN_VALUE(pause, (int64_t id), (id))
    WFD_PLAIN_VALUE(resume, (int64_t id), (id))
    WFD_PLAIN_VALUE(start, (int64_t id), (id))
    WFD_PLAIN_VALUE(stop, (int64_t id), (id))
    WFD_PLAIN_VALUE(audioProxyClosed, (int64_t id), (id))
    WFD_PLAIN_VALUE(isProxyAvailable, (int64_t id), (id))
};

// Matches the video callback except for resetFrameSkip, which it lacks, and the type passed to
// trackInfoUpdated.
class PlainImageTrackCb : public IWifiDisplaySessionImageTrackCb, public Reader {
  public:
    int32_t value = 0;
    WFD_PLAIN_VALUE(setFreeBuffer, (int64_t id, int64_t buffer), (id, buffer))
    WFD_PLAIN_VALUE(trackInfoUpdated, (int64_t id, const imageInfo& info), (id, info))
    WFD_PLAIN_VALUE(trackPause, (int64_t id), (id))
    WFD_PLAIN_VALUE(trackResume, (int64_t id), (id))
    WFD_PLAIN_VALUE(trackStart, (int64_t id), (id))
    WFD_PLAIN_VALUE(trackStop, (int64_t id), (id))
};

#undef WFD_PLAIN_VALUE
#undef WFD_PLAIN_VOID
#undef WFD_PLAIN_UNPACK

}  // namespace wfdplain
