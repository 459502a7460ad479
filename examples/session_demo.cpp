// A sample session service and client in two simulated processes: the service registers its
// session, the client finds it, opens a session with a callback object, drives it, and hears
// the service's events through the callback.

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include <hidl/HidlTransportSupport.h>
#include <host/Process.h>
#include <hwbinder/ProcessState.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>

using namespace vendor::zol::hardware::wifidisplaysession::V1_0;
using android::sp;
using android::hardware::hidl_string;
using android::hardware::hidl_vec;
using android::hardware::Return;
using android::hardware::Void;

namespace {

// Held for a whole line, so that the prefix, text and newline of one caller do not mix with those
// of another thread.
std::mutex gPrintLock;
// The attribute has the compiler check the arguments from the third on against the format in the
// second.
__attribute__((format(printf, 2, 3))) void say(const char* who, const char* fmt, ...) {
    std::lock_guard<std::mutex> guard(gPrintLock);
    // Padding to seven characters, the length of "service", lines up the closing brackets.
    std::printf("[%-7s] ", who);
    va_list args;
    va_start(args, fmt);
    std::vprintf(fmt, args);
    va_end(args);
    std::printf("\n");
    // Flushed per line, so output sent to a pipe or file keeps up with the run.
    std::fflush(stdout);
}

// The service's session: it keeps the client's callback and reports what happens to it.
class DemoSession : public IWifiDisplaySession {
  public:
    // The results travel through _hidl_cb, which a HIDL method calls before it returns: here
    // status 0 and session id 1001, the id the client passes to its later calls.
    Return<void> createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId, const deviceInfo& local,
                               const deviceInfo& peer, createSession_cb _hidl_cb) override {
        say("service", "createSession(instance %lld) %s -> %s", static_cast<long long>(instanceId),
            local.ipAddress.c_str(), peer.ipAddress.c_str());
        // The strong reference keeps the callback alive after this call, since event() uses it in
        // later requests. A second createSession would replace it.
        mCallback = cb;
        _hidl_cb(0, 1001);
        return Void();
    }
    // The state changes share event(), which logs the change and notifies the client before the
    // request is answered. start(1001) prints "session 1001: STARTED", calls notify and then
    // returns 0.
    Return<int32_t> start(int64_t id) override { return event(id, "STARTED"); }
    Return<int32_t> stop(int64_t id) override { return event(id, "STOPPED"); }
    Return<int32_t> play(int64_t id) override { return event(id, "PLAYING"); }
    Return<int32_t> pause(int64_t id) override { return event(id, "PAUSED"); }
    Return<int32_t> standby(int64_t id) override { return event(id, "STANDBY"); }
    Return<int32_t> teardown(int64_t id, bool) override { return event(id, "TEARDOWN"); }
    // This and the other one-line methods that do not go through event() answer with a constant
    // and neither change the session nor notify the client.
    Return<int32_t> setRtpTransportType(int64_t, int32_t) override { return 0; }
    Return<int32_t> queryTCPSupport(int64_t) override { return 1; }
    Return<int32_t> setDecoderLatencyValue(int64_t, int32_t) override { return 0; }
    Return<int32_t> tcpPlaybackControlCmd(int64_t, int32_t, int32_t) override { return 0; }
    Return<int32_t> negotiateRtpTransportType(int64_t, int32_t, int32_t, int32_t) override { return 0; }
    Return<int32_t> executeRuntimeCmd(int64_t, WFDRuntimeCommands) override { return 0; }
    Return<void> getConfigItems(int64_t id, getConfigItems_cb _hidl_cb) override {
        say("service", "getConfigItems(%lld)", static_cast<long long>(id));
        // The vector is a temporary that lives until _hidl_cb returns, so a receiver copies
        // whatever it wants to keep.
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
        // Status first, then width and height; the client's lambda prints them as 1920x1080.
        _hidl_cb(0, 1920, 1080);
        return Void();
    }
    Return<void> getCommonResolutionBitmap(int64_t, getCommonResolutionBitmap_cb _hidl_cb) override {
        _hidl_cb(0, hidl_vec<uint64_t>{0x1ffff, 0x3f, 0});
        return Void();
    }
    Return<void> getNegotiatedResolutionBitmap(int64_t, getNegotiatedResolutionBitmap_cb _hidl_cb) override {
        _hidl_cb(0, hidl_vec<uint64_t>{0x80, 0, 0});
        return Void();
    }
    Return<int32_t> sendIDRRequest(int64_t) override { return 0; }
    Return<int32_t> destroysession(int64_t id) override {
        // The notice goes out before the callback is dropped; in the other order the client would
        // not hear DESTROYED.
        event(id, "DESTROYED");
        mCallback = nullptr;
        return 0;
    }

  private:
    // Calls back into the client while the client is still waiting for its own request, so for
    // start() the order is: client calls start, service calls notify, client answers 1, service
    // returns 0.
    int32_t event(int64_t id, const char* what) {
        say("service", "session %lld: %s", static_cast<long long>(id), what);
        // Null before createSession and again after destroysession; the event is then logged but
        // sent to nobody.
        if (mCallback != nullptr) {
            Return<int32_t> heard = mCallback->notify(id, what, hidl_vec<hidl_string>{"reason=request"});
            // The value is read only when the call went through; -1 is printed in its place when
            // the transport failed.
            say("service", "  client answered the notice with %d", heard.isOk() ? static_cast<int32_t>(heard) : -1);
        }
        // The outcome of the notice does not affect the result: the request reports 0 even if the
        // client could not be reached.
        return 0;
    }

    sp<IWifiDisplaySessionCb> mCallback;
};

// The client's callback object.
class DemoCallback : public IWifiDisplaySessionCb {
  public:
    // Runs inside the service's event(), which waits for the answer and prints the 1 returned
    // here.
    Return<int32_t> notify(int64_t id, const hidl_string& event, const hidl_vec<hidl_string>& params) override {
        say("client", "notify(%lld, %s, %zu params)", static_cast<long long>(id), event.c_str(), params.size());
        return 1;
    }
    // DemoSession sends its events through notify alone; the remaining methods are here because
    // the interface declares them.
    Return<int32_t> notifyMediaTrackCreated(uint64_t, uint64_t, WFDMediaTrackType) override { return 0; }
    Return<int32_t> notifyMediaTrackDeleted(uint64_t, uint64_t) override { return 0; }
    Return<int32_t> notifyUIBCGenericEvent(const uibc_event_t&, int64_t) override { return 0; }
    Return<int32_t> notifyUIBCHIDEvent(const hidl_vec<uint8_t>&, uint8_t, uint8_t) override { return 0; }
};

}  // namespace

int main() {

    // Both processes are held until main returns, so the service is still there for every call the
    // client makes.
    auto service = host::Process::create("service");
    auto client = host::Process::create("client");

    // The service runs first because the client's getService needs a registered "default" to find.
    service->run([] {
        // The pool gets its size before it starts. The false says that this thread will not join
        // the pool, and indeed the lambda returns after registering, which leaves the requests to
        // the pool's threads.
        android::hardware::configureRpcThreadpool(4, false);
        android::hardware::ProcessState::self()->startThreadPool();
        sp<IWifiDisplaySession> session = new DemoSession;
        const android::status_t status = session->registerAsService("default");
        say("service", "registered IWifiDisplaySession/default: status %d", status);
    });

    // Counted by the client's lambda through its reference capture and read once run has returned.
    int failures = 0;
    client->run([&] {
        sp<IWifiDisplaySession> session = IWifiDisplaySession::getService("default");
        if (session == nullptr) {
            say("client", "no session service");
            ++failures;
            // Leaves only the lambda; main goes on to report the failure and exits with 1.
            return;
        }
        say("client", "got the session service (remote: %s)", session->isRemote() ? "yes" : "no");

        // The braces zero the fields that are not set below.
        deviceInfo local{};
        local.ipAddress = "192.0.2.1";
        local.macAddress = "02:00:00:00:00:01";
        local.rtspPort = 7236;
        deviceInfo peer{};
        peer.ipAddress = "192.0.2.2";
        peer.macAddress = "02:00:00:00:00:02";
        // Stays -1 if the result lambda never runs, which the check after the call counts as a
        // failure.
        int64_t sessionId = -1;
        // The lambda runs before createSession returns, so sessionId can be captured by reference
        // and is ready for the next calls.
        auto created = session->createSession(new DemoCallback, 1, local, peer, [&](int32_t status, int64_t id) {
            say("client", "createSession -> status %d, session %lld", status, static_cast<long long>(id));
            sessionId = id;
        });
        if (!created.isOk() || sessionId < 0) ++failures;

        session->getConfigItems(sessionId, [](int32_t status, const hidl_vec<hidl_string>& items) {
            say("client", "getConfigItems -> status %d", status);
            for (const auto& item : items) say("client", "  %s", item.c_str());
        });
        // The three methods share one signature, which lets the list have a single element type. A
        // failing step is counted and the next one still runs.
        for (auto step : {&IWifiDisplaySession::start, &IWifiDisplaySession::play, &IWifiDisplaySession::pause}) {
            // The raw pointer is taken because ->* is applied to it, and the parentheses are
            // needed because a call binds tighter than ->*. The call is still virtual, so it
            // reaches the proxy when the session is remote.
            Return<int32_t> result = (session.get()->*step)(sessionId);
            if (!result.isOk() || static_cast<int32_t>(result) != 0) ++failures;
        }
        session->getSessionResolution(sessionId, [](int32_t, int32_t w, int32_t h) {
            say("client", "resolution %dx%d", w, h);
        });
        // Comes last, since the service lets go of the callback here and later events would not
        // reach the client.
        if (static_cast<int32_t>(session->destroysession(sessionId)) != 0) ++failures;
    });

    say("demo", failures == 0 ? "session demo finished" : "session demo FAILED");
    // The exit code tells only success from failure: three failures also give 1.
    return failures == 0 ? 0 : 1;
}
