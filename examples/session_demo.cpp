// A sample session service and client in two simulated processes: the service registers its
// session and its video track, the client finds them, opens a session with a callback object,
// drives it, opens a video track with a callback object of its own, and hears the service's
// events through both callbacks.

#include <hidl/HidlTransportSupport.h>
#include <host/Process.h>
#include <hwbinder/ProcessState.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrackCb.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

using namespace vendor::zol::hardware::wifidisplaysession::V1_0;
using android::sp;
using android::hardware::hidl_handle;
using android::hardware::hidl_string;
using android::hardware::hidl_vec;
using android::hardware::Return;
using android::hardware::Void;

namespace {

// One lock serves both simulated processes, since they write to the same stdout. The service
// answers calls from its thread pool while the client prints from its own code, and a message
// takes several printf calls, so without the lock two messages could mix within a line.
std::mutex gPrintLock;
// The attribute has the compiler check the variadic arguments against fmt: the format is parameter
// 2 and its values start at parameter 3. Callers leave out the newline, which is added here. The
// name is padded to seven characters, so "client" prints as "[client ] " and lines up with
// "[service] ".
__attribute__((format(printf, 2, 3))) void say(const char* who, const char* fmt, ...) {
    std::lock_guard<std::mutex> guard(gPrintLock);
    std::printf("[%-7s] ", who);
    va_list args;
    va_start(args, fmt);
    std::vprintf(fmt, args);
    va_end(args);
    std::printf("\n");
    // Flushing after each message keeps earlier lines visible even when the program later aborts
    // or stdout is a pipe.
    std::fflush(stdout);
}

// The service's session: it keeps the client's callback and reports what happens to it.
class DemoSession : public IWifiDisplaySession {
  public:
    // The results travel through _hidl_cb, which is called before the method returns; the returned
    // Void() carries no value of its own. The object holds one callback, so a second createSession
    // replaces the first client's, and the id is 1001 for every call.
    Return<void> createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId, const deviceInfo& local,
                               const deviceInfo& peer, createSession_cb _hidl_cb) override {
        say("service", "createSession(instance %lld) %s -> %s", static_cast<long long>(instanceId),
            local.ipAddress.c_str(), peer.ipAddress.c_str());
        // The strong reference keeps the callback usable after this call ends, for the later calls
        // to event(). A null callback is accepted, because event() checks for it.
        mCallback = cb;
        _hidl_cb(0, 1001);
        return Void();
    }
    // The state methods from here to teardown change no state of their own; they report through
    // event(). The client's notify therefore runs and answers before the client gets its result
    // from start, play and the others.
    Return<int32_t> start(int64_t id) override { return event(id, "STARTED"); }
    Return<int32_t> stop(int64_t id) override { return event(id, "STOPPED"); }
    Return<int32_t> play(int64_t id) override { return event(id, "PLAYING"); }
    Return<int32_t> pause(int64_t id) override { return event(id, "PAUSED"); }
    Return<int32_t> standby(int64_t id) override { return event(id, "STANDBY"); }
    // Teardown keeps the callback, so the client can still hear DESTROYED afterwards. The flag
    // argument has no effect.
    Return<int32_t> teardown(int64_t id, bool) override { return event(id, "TEARDOWN"); }
    Return<int32_t> setRtpTransportType(int64_t, int32_t) override { return 0; }
    Return<int32_t> queryTCPSupport(int64_t) override { return 1; }
    Return<int32_t> setDecoderLatencyValue(int64_t, int32_t) override { return 0; }
    Return<int32_t> tcpPlaybackControlCmd(int64_t, int32_t, int32_t) override { return 0; }
    Return<int32_t> negotiateRtpTransportType(int64_t, int32_t, int32_t, int32_t) override { return 0; }
    Return<int32_t> executeRuntimeCmd(int64_t, WFDRuntimeCommands) override { return 0; }
    Return<void> getConfigItems(int64_t id, getConfigItems_cb _hidl_cb) override {
        say("service", "getConfigItems(%lld)", static_cast<long long>(id));
        // The vector is a temporary that lives until this statement ends, which covers the whole
        // callback. A receiver that wants the strings later has to copy them.
        _hidl_cb(0, hidl_vec<hidl_string>{"wfd_video_formats: 00 00 02 10", "wfd_audio_codecs: AAC 00000001 00",
                                          "wfd_client_rtp_ports: RTP/AVP/UDP;unicast 19000 0"});
        return Void();
    }
    Return<int32_t> enableUIBCSession(int64_t, int32_t) override { return 0; }
    Return<int32_t> disableUIBCSession(int64_t, int32_t) override { return 0; }
    Return<int32_t> setUIBCSession(int64_t, int32_t) override { return 0; }
    Return<int32_t> startUIBCDataPath(int64_t) override { return 0; }
    Return<int32_t> stopUIBCDataPath(int64_t) override { return 0; }
    Return<int32_t> setAVMode(int64_t, int32_t) override { return 0; }
    Return<int32_t> sendAvFormatChange(int64_t, int32_t, int32_t, int32_t, int32_t, uint64_t,
                                       const hidl_vec<int32_t>&) override {
        return 0;
    }
    Return<int32_t> setBitrateValue(int64_t, int32_t) override { return 0; }
    Return<int32_t> setSessionResolution(int64_t, int32_t, uint64_t, const hidl_vec<int32_t>&) override { return 0; }
    Return<void> getSessionResolution(int64_t, getSessionResolution_cb _hidl_cb) override {
        _hidl_cb(0, 1920, 1080);
        return Void();
    }
    Return<void> getCommonResolutionBitmap(int64_t, getCommonResolutionBitmap_cb _hidl_cb) override {
        // The first word has bits 0 to 16 set, the second bits 0 to 5, and the third none.
        _hidl_cb(0, hidl_vec<uint64_t>{0x1ffff, 0x3f, 0});
        return Void();
    }
    Return<void> getNegotiatedResolutionBitmap(int64_t, getNegotiatedResolutionBitmap_cb _hidl_cb) override {
        // 0x80 is bit 7 of the first word, which is also set in the 0x1ffff of
        // getCommonResolutionBitmap. When changing either value, keep the negotiated bits a subset
        // of the common ones.
        _hidl_cb(0, hidl_vec<uint64_t>{0x80, 0, 0});
        return Void();
    }
    Return<int32_t> sendIDRRequest(int64_t) override { return 0; }
    Return<int32_t> destroysession(int64_t id) override {
        // The notice has to go out before the callback is dropped, otherwise the client would not
        // hear DESTROYED. Later events on this object are printed by the service but reach no
        // client until createSession stores a callback again.
        event(id, "DESTROYED");
        mCallback = nullptr;
        return 0;
    }

  private:
    // Prints the event, then forwards it to the client and waits for the answer. For start(1001)
    // the client receives notify(1001, "STARTED") with one parameter, answers 1, and the service
    // prints that 1. The result is 0 whatever the client answers, even when the call to it fails.
    // The id is passed on without being compared with 1001.
    int32_t event(int64_t id, const char* what) {
        say("service", "session %lld: %s", static_cast<long long>(id), what);
        if (mCallback != nullptr) {
            Return<int32_t> heard = mCallback->notify(id, what, hidl_vec<hidl_string>{"reason=request"});
            // The value of a Return may be read only when the call went through, so isOk() is
            // tested first and a failed call prints as -1.
            say("service", "  client answered the notice with %d", heard.isOk() ? static_cast<int32_t>(heard) : -1);
        }
        return 0;
    }

    // Null before createSession and again after destroysession.
    sp<IWifiDisplaySessionCb> mCallback;
};

// The client's callback object.
class DemoCallback : public IWifiDisplaySessionCb {
  public:
    Return<int32_t> notify(int64_t id, const hidl_string& event, const hidl_vec<hidl_string>& params) override {
        say("client", "notify(%lld, %s, %zu params)", static_cast<long long>(id), event.c_str(), params.size());
        // The service only prints this answer; no decision depends on it.
        return 1;
    }
    Return<int32_t> notifyMediaTrackCreated(uint64_t, uint64_t, WFDMediaTrackType) override { return 0; }
    Return<int32_t> notifyMediaTrackDeleted(uint64_t, uint64_t) override { return 0; }
    Return<int32_t> notifyUIBCGenericEvent(const uibc_event_t&, int64_t) override { return 0; }
    Return<int32_t> notifyUIBCHIDEvent(const hidl_vec<uint8_t>&, uint8_t, uint8_t) override { return 0; }
};

// The service's video track: it keeps the client's track callback, tells it when the track
// starts and stops, and hands each encoded frame's buffer back through it.
class DemoVideoTrack : public IWifiDisplaySessionVideoTrack {
  public:
    Return<void> createMediaTrack(uint64_t sessionId, uint64_t trackId, const sp<IWifiDisplaySessionVideoTrackCb>& cb,
                                  createMediaTrack_cb _hidl_cb) override {
        // The media track id is derived from the caller's number, so track 1 becomes 2001. The
        // same id is used in the notices and in the result.
        const int64_t mediaTrackId = 2000 + static_cast<int64_t>(trackId);
        say("service", "createMediaTrack(session %llu, track %llu) -> media track %lld",
            static_cast<unsigned long long>(sessionId), static_cast<unsigned long long>(trackId),
            static_cast<long long>(mediaTrackId));
        mCallback = cb;
        // trackStart is sent before the result, so the client prints "track 2001: started" before
        // its createMediaTrack callback tells it that 2001 is its track.
        if (mCallback != nullptr) mCallback->trackStart(mediaTrackId);
        _hidl_cb(0, mediaTrackId);
        return Void();
    }
    Return<int32_t> encode(int64_t mediaTrackId, const hidl_handle&, const sampleInfo& sample) override {
        say("service", "encode(%lld): %d bytes at %lld us", static_cast<long long>(mediaTrackId), sample.size,
            static_cast<long long>(sample.timestampUs));
        // The buffer goes back by its id alone, and before encode returns. The sample's bytes are
        // not read here: the handle parameter is unnamed, and only the size and timestamp are
        // printed.
        if (mCallback != nullptr) mCallback->setFreeBuffer(mediaTrackId, sample.bufferId);
        return 0;
    }
    Return<void> getTrackInfo(int64_t, getTrackInfo_cb _hidl_cb) override {
        // Value initialisation zeroes the fields that are not set below, so no indeterminate bytes
        // are sent to the client.
        mediaInfo info{};
        info.width = 1920;
        info.height = 1080;
        info.frameRate = 30;
        info.bitrate = 8000000;
        _hidl_cb(0, info);
        return Void();
    }
    Return<void> destroyMediaTrack(int64_t mediaTrackId) override {
        say("service", "destroyMediaTrack(%lld)", static_cast<long long>(mediaTrackId));
        // The stop notice needs the callback, so it comes before the reference is dropped.
        if (mCallback != nullptr) mCallback->trackStop(mediaTrackId);
        mCallback = nullptr;
        return Void();
    }

  private:
    // Set by createMediaTrack and cleared by destroyMediaTrack. It may be null in between too, if
    // the client passed none, hence the check before each use.
    sp<IWifiDisplaySessionVideoTrackCb> mCallback;
};

// The client's video track callback.
class DemoVideoTrackCallback : public IWifiDisplaySessionVideoTrackCb {
  public:
    Return<int32_t> setFreeBuffer(int64_t id, int64_t bufferId) override {
        say("client", "track %lld: buffer %lld is free", static_cast<long long>(id), static_cast<long long>(bufferId));
        return 0;
    }
    Return<int32_t> trackInfoUpdated(int64_t, const videoInfo&) override { return 0; }
    Return<int32_t> trackPause(int64_t) override { return 0; }
    Return<int32_t> trackResume(int64_t) override { return 0; }
    Return<int32_t> trackStart(int64_t id) override {
        say("client", "track %lld: started", static_cast<long long>(id));
        return 0;
    }
    Return<int32_t> trackStop(int64_t id) override {
        say("client", "track %lld: stopped", static_cast<long long>(id));
        return 0;
    }
    Return<int32_t> resetFrameSkip(int64_t) override { return 0; }
};

}  // namespace

// The service's block runs to its end before the client's starts, so both services are registered
// by the time the client looks them up.
int main() {
    auto service = host::Process::create("service");
    auto client = host::Process::create("client");

    service->run([] {
        // Allows up to four threads. The false says that the calling thread will not join the
        // pool, which fits a block that returns after registering. The limit is set before the
        // pool starts.
        android::hardware::configureRpcThreadpool(4, false);
        android::hardware::ProcessState::self()->startThreadPool();
        sp<IWifiDisplaySession> session = new DemoSession;
        const android::status_t status = session->registerAsService("default");
        say("service", "registered IWifiDisplaySession/default: status %d", status);
        sp<IWifiDisplaySessionVideoTrack> track = new DemoVideoTrack;
        const android::status_t trackStatus = track->registerAsService("default");
        say("service", "registered IWifiDisplaySessionVideoTrack/default: status %d", trackStatus);
    });

    // Captured by reference in the client's block and read only after that block has finished.
    // Failed checks add to it instead of stopping the run, except when a service is not found.
    int failures = 0;
    client->run([&] {
        sp<IWifiDisplaySession> session = IWifiDisplaySession::getService("default");
        if (session == nullptr) {
            say("client", "no session service");
            ++failures;
            // This leaves only the client's block; main still prints the failure line and returns
            // 1.
            return;
        }
        say("client", "got the session service (remote: %s)", session->isRemote() ? "yes" : "no");

        deviceInfo local{};
        local.ipAddress = "192.0.2.1";
        local.macAddress = "02:00:00:00:00:01";
        local.rtspPort = 7236;
        deviceInfo peer{};
        peer.ipAddress = "192.0.2.2";
        peer.macAddress = "02:00:00:00:00:02";
        // Stays -1 if the call fails before the result callback runs, so the check below catches
        // that case as well as a negative id from the service.
        int64_t sessionId = -1;
        // The callback object passes straight into an sp parameter, which takes the reference that
        // keeps it alive. The result lambda may capture sessionId by reference because it runs
        // before createSession returns.
        auto created = session->createSession(new DemoCallback, 1, local, peer, [&](int32_t status, int64_t id) {
            say("client", "createSession -> status %d, session %lld", status, static_cast<long long>(id));
            sessionId = id;
        });
        if (!created.isOk() || sessionId < 0) ++failures;

        session->getConfigItems(sessionId, [](int32_t status, const hidl_vec<hidl_string>& items) {
            say("client", "getConfigItems -> status %d", status);
            for (const auto& item : items) say("client", "  %s", item.c_str());
        });
        // The list works because the three methods share one signature; teardown, with its extra
        // flag, would not fit. The order is the order in which the client hears STARTED, PLAYING
        // and PAUSED.
        for (auto step : {&IWifiDisplaySession::start, &IWifiDisplaySession::play, &IWifiDisplaySession::pause}) {
            // A pointer to member needs the raw pointer, hence get(). The call still dispatches
            // virtually, so it goes through the object that getService returned.
            Return<int32_t> result = (session.get()->*step)(sessionId);
            if (!result.isOk() || static_cast<int32_t>(result) != 0) ++failures;
        }
        session->getSessionResolution(sessionId,
                                      [](int32_t, int32_t w, int32_t h) { say("client", "resolution %dx%d", w, h); });

        sp<IWifiDisplaySessionVideoTrack> track = IWifiDisplaySessionVideoTrack::getService("default");
        if (track == nullptr) {
            say("client", "no video track service");
            ++failures;
            return;
        }
        int64_t mediaTrackId = -1;
        // The track interface takes the session id as unsigned while the session interface hands
        // it out as signed; 1001 is the same in both. The track number 1 gives media track 2001.
        auto opened = track->createMediaTrack(static_cast<uint64_t>(sessionId), 1, new DemoVideoTrackCallback,
                                              [&](int64_t result, int64_t id) {
                                                  say("client", "createMediaTrack -> result %lld, media track %lld",
                                                      static_cast<long long>(result), static_cast<long long>(id));
                                                  mediaTrackId = id;
                                              });
        if (!opened.isOk() || mediaTrackId < 0) ++failures;
        track->getTrackInfo(mediaTrackId, [](int32_t status, const mediaInfo& info) {
            say("client", "getTrackInfo -> status %d: %dx%d at %d fps, %d bit/s", status, info.width, info.height,
                info.frameRate, info.bitrate);
        });
        sampleInfo sample{};
        sample.timestampUs = 33333;
        sample.size = 4096;
        // This id returns to the client through setFreeBuffer, which prints "buffer 7 is free"
        // before encode gives its result.
        sample.bufferId = 7;
        // An empty handle is enough, as DemoVideoTrack works from the sample's fields alone.
        Return<int32_t> encoded = track->encode(mediaTrackId, hidl_handle(), sample);
        if (!encoded.isOk() || static_cast<int32_t>(encoded) != 0) ++failures;
        // A void method has no value to compare, so only the success of the call itself is
        // checked. The track is closed before the session it was opened with.
        if (!track->destroyMediaTrack(mediaTrackId).isOk()) ++failures;

        if (static_cast<int32_t>(session->destroysession(sessionId)) != 0) ++failures;
    });

    // Reached on every path out of the client's block, so the last line and the exit code agree.
    say("demo", failures == 0 ? "session demo finished" : "session demo FAILED");
    return failures == 0 ? 0 : 1;
}
