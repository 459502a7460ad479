#pragma once

// Implementations of the session and of its callback for programs that do not link the test
// support (fuzzers, benchmarks). Each answers fixed results and calls _hidl_cb exactly once.
// With readArgs set it reads every byte it is handed (through the text forms), so that a
// sanitizer sees any bad pointer or length a stub lets through.

#include <atomic>
#include <cstdint>

#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>

#include "Describe.h"

namespace wfdplain {

using namespace ::vendor::zol::hardware::wifidisplaysession::V1_0;
using ::android::sp;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Return;
using ::android::hardware::Void;

struct Reader {
    bool readArgs = false;
    std::atomic<uint64_t> calls{0};
    std::atomic<uint64_t> bytesRead{0};

    template <typename... A>
    void seen(const char* method, const A&... args) {
        calls.fetch_add(1, std::memory_order_relaxed);
        if (readArgs) bytesRead.fetch_add(::wfdtest::describeCall(method, args...).size(), std::memory_order_relaxed);
    }
};

class PlainSession : public IWifiDisplaySession, public Reader {
  public:
    int32_t value = 0;
    hidl_vec<hidl_string> strings{"wfd_audio_codecs", "wfd_video_formats"};
    hidl_vec<uint64_t> bitmap{0x1ffff, 0x3f};

    Return<void> createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId, const deviceInfo& local,
                               const deviceInfo& peer, createSession_cb _hidl_cb) override {
        seen("createSession", cb, instanceId, local, peer);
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
    Return<int32_t> executeRuntimeCmd(int64_t id, WFDRuntimeCommands c) override {
        return answer("executeRuntimeCmd", id, c);
    }
    Return<void> getConfigItems(int64_t id, getConfigItems_cb _hidl_cb) override {
        seen("getConfigItems", id);
        _hidl_cb(value, strings);
        return Void();
    }
    Return<int32_t> enableUIBCSession(int64_t id, int32_t p) override { return answer("enableUIBCSession", id, p); }
    Return<int32_t> disableUIBCSession(int64_t id, int32_t p) override { return answer("disableUIBCSession", id, p); }
    Return<int32_t> setUIBCSession(int64_t id, int32_t p) override { return answer("setUIBCSession", id, p); }
    Return<int32_t> startUIBCDataPath(int64_t id) override { return answer("startUIBCDataPath", id); }
    Return<int32_t> stopUIBCDataPath(int64_t id) override { return answer("stopUIBCDataPath", id); }
    Return<int32_t> setAVMode(int64_t id, int32_t m) override { return answer("setAVMode", id, m); }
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
    template <typename... A>
    Return<int32_t> answer(const char* method, const A&... args) {
        seen(method, args...);
        return value;
    }
};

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
    Return<int32_t> notifyUIBCHIDEvent(const hidl_vec<uint8_t>& report, uint8_t type, uint8_t hid) override {
        seen("notifyUIBCHIDEvent", report, type, hid);
        return value;
    }
};

}  // namespace wfdplain
