/*
 * Supplies everything the passthrough tests share: probes that stand in for the implementations,
 * wrappers built around them, and tables describing how each method is called and what should come
 * back. A test builds a Wrapped, takes a Case from ownCases or baseCases, and invokes it on the
 * wrapper; the call reaches the probe, which records it and answers, and the Outcome is compared
 * with the row's expectation. Instrumentation callbacks feed a ReportLog on the side. Calls may
 * arrive on the runner's thread, so recorded state is guarded by locks, while hooks and answers
 * must be set before the calls that read them.
 */
#pragma once

// The passthrough suite's harness: probes (the shared fakes, also recording the thread and the
// parameter addresses of every call, answering the base interface with objects of their own, and
// able to return a failed status), a recorder of instrumentation reports, bounded waits, and the
// rows of the call tables (one per method, own and base) that the table tests walk.

#include <android/hidl/base/1.0/IBase.h>
#include <cutils/trace.h>
#include <gtest/gtest.h>
#include <hidl/HidlInternal.h>
#include <hidl/HidlPassthroughSupport.h>
#include <hidl/Status.h>
#include <host/Instrumentation.h>
#include <host/Seams.h>
#include <host/Trace.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrackCb.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/Describe.h"
#include "support/Fakes.h"

namespace ptest {

using namespace ::vendor::zol::hardware::wifidisplaysession::V1_0;
using ::android::sp;
using ::android::hardware::hidl_array;
using ::android::hardware::hidl_death_recipient;
using ::android::hardware::hidl_handle;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Return;
using ::android::hardware::Status;
using ::android::hardware::details::HidlInstrumentor;
using ::android::hardware::details::InstrumentationCallback;
using ::android::hardware::details::InstrumentationEvent;
using ::android::hidl::base::V1_0::DebugInfo;
using ::android::hidl::base::V1_0::IBase;
using wfdtest::FakeState;

// The limit shared by the bounded waits here: a condition that never comes true makes a test fail
// after ten seconds and does not hang it.
constexpr std::chrono::seconds kBound{10};
constexpr const char* kPackage = "vendor.zol.hardware.wifidisplaysession";
constexpr const char* kBasePackage = "android.hidl.base";

// Waits for pred, polling, at most kBound; gives its last answer.
bool waitUntil(const std::function<bool()>& pred);

// A one-shot gate: wait() returns once open() has run, or after kBound.
class Latch {
  public:
    void open();
    bool isOpen() const;
    // The answer has to be checked, because returning does not by itself show that open() has run.
    bool wait() const;

  private:
    mutable std::mutex mLock;
    mutable std::condition_variable mCond;
    bool mOpen = false;
};

// ---- Text forms ---------------------------------------------------------------------------------

// Strong pointers to interface objects (callback objects) and to anything else (death recipients).
template <typename T>
struct SpKind {
    // The case for types that are not strong pointers: both flags are false, and textOf hands the
    // value to the shared text form.
    static constexpr bool interface = false;
    static constexpr bool other = false;
};
template <typename T>
struct SpKind<sp<T>> {
    // For a strong pointer exactly one of the two flags is true. The base test needs T to be a
    // complete type where this is instantiated.
    static constexpr bool interface = std::is_base_of_v<IBase, T>;
    static constexpr bool other = !interface;
};

// The shared text forms, and one for a death recipient (which cannot be asked isRemote).
template <typename T>
std::string textOf(const T& v) {
    // The branch is chosen at compile time, so describe is not instantiated for a death recipient.
    // Its text tells null from non-null and nothing more; which recipient arrived must be checked
    // by address.
    if constexpr (SpKind<T>::other) {
        return v == nullptr ? "null" : "recipient";
    } else {
        return wfdtest::describe(v);
    }
}

// Joins the arguments' text forms in order, as in "name(a, b)". The counter is zero for the first
// argument, which therefore gets no separator, and a call without arguments gives "ping()".
template <typename... T>
std::string callText(const std::string& method, const T&... v) {
    std::string out = method + "(";
    size_t i = 0;
    ((out += (i++ ? ", " : "") + textOf(v)), ...);
    return out + ")";
}

// Takes its arguments by reference so that the addresses are those of the caller's own objects and
// not of copies. The addresses may outlive the objects, so they are meant for comparing, not for
// reading through.
template <typename... T>
std::vector<const void*> addressesOf(const T&... v) {
    return {static_cast<const void*>(&v)...};
}

// ---- Probes -------------------------------------------------------------------------------------

// What a probe records and how it answers, beyond the fake's own state.
struct ProbeState {
    // Returned instead of the fake's Return by every own and base method (not by
    // notifySyspropsChanged).
    std::optional<Status> fail;
    // How many times the base callback methods call _hidl_cb.
    int baseCbCalls = 1;
    // The two defaults differ, so a test can tell an answer to linkToDeath from one to
    // unlinkToDeath.
    bool linkAnswer = true;
    bool unlinkAnswer = false;
    // The base answers: objects of the probe, so that a test can tell them by address.
    hidl_vec<hidl_string> chain;
    // Filled by the Probe constructor with I's descriptor, like the chain above, the hashes and
    // the debug info below.
    hidl_string descriptor;
    hidl_vec<hidl_array<uint8_t, 32>> hashes;
    DebugInfo info{};

    // Runs inside every own and base call, after it has been recorded.
    std::function<void()> during;
    // Runs inside notifySyspropsChanged (on whatever thread calls it).
    std::function<void()> onSysprops;
    // Runs in the probe's destructor.
    std::function<void()> onDestroy;

    // Atomic because a test polls it from its own thread while the wrapper's runner raises it.
    std::atomic<int> syspropsCalls{0};
    std::atomic<int> halInstrumentationCalls{0};

    // Guards the three fields below. The hooks, the answers and `fail` are read without it, so
    // they must be set before a call that may read them can start.
    mutable std::mutex lock;
    std::vector<std::thread::id> threads;  // of every own and base call
    std::vector<const void*> addresses;    // of the last call's parameters
    std::thread::id syspropsThread;

    // Records first and runs the hook afterwards, outside the lock. The hook may therefore block,
    // throw or read the recorded state through the accessors; with the lock still held, such a
    // read would deadlock.
    void seen(std::vector<const void*> params) {
        {
            std::lock_guard<std::mutex> guard(lock);
            threads.push_back(std::this_thread::get_id());
            addresses = std::move(params);
        }
        if (during) during();
    }
    // Gives a copy made under the lock, so the caller can walk it while other calls are still
    // being recorded.
    std::vector<std::thread::id> threadsSeen() const {
        std::lock_guard<std::mutex> guard(lock);
        return threads;
    }
    std::vector<const void*> lastAddresses() const {
        std::lock_guard<std::mutex> guard(lock);
        return addresses;
    }
    // Empties the two call records. Counters, answers and hooks stay as the test set them.
    void clear() {
        std::lock_guard<std::mutex> guard(lock);
        threads.clear();
        addresses.clear();
    }
    // The failure replaces an answer that has already been worked out. By then the call is
    // recorded and the callback has been delivered, so a failed call can still have handed over
    // results.
    template <typename R>
    Return<R> answer(Return<R> r) const {
        if (fail) return Return<R>(*fail);
        return r;
    }
};

// A fake of interface I that also answers the base interface itself.
template <typename Fake, typename I>
class Probe : public Fake {
  public:
    using Base = Fake;
    ProbeState probe;

    // Gives every base answer a recognisable value, so that a wrapper which answered by itself
    // would be noticed.
    Probe() {
        probe.chain = hidl_vec<hidl_string>{I::descriptor, IBase::descriptor};
        probe.descriptor = I::descriptor;
        uint8_t first[32];
        uint8_t second[32];
        // The first hash counts up from 0 to 31 and the second down from 255 to 224. They have no
        // byte in common, so swapped or repeated entries show up.
        for (uint8_t i = 0; i < 32; ++i) {
            first[i] = i;
            second[i] = static_cast<uint8_t>(0xff - i);
        }
        probe.hashes =
            hidl_vec<hidl_array<uint8_t, 32>>{hidl_array<uint8_t, 32>(first), hidl_array<uint8_t, 32>(second)};
        probe.info.pid = 4242;
        probe.info.ptr = 0x1234;
        probe.info.arch = DebugInfo::Architecture::IS_64BIT;
    }
    // The hook runs in the destructor's body, before the members and the fake underneath are
    // destroyed, so it may still read the probe's state.
    ~Probe() override {
        if (probe.onDestroy) probe.onDestroy();
    }

    // Clears what the probe and its fake have recorded (a wrap asks the descriptor).
    void forget() {
        // The probe's lock is released before the fake's is taken. The two are never held together
        // here, which rules out a clash of lock order.
        probe.clear();
        std::lock_guard<std::mutex> guard(this->state.lock);
        this->state.calls.clear();
    }

    // The callback is handed `chain` itself and not a copy, so a test can compare the address it
    // receives with that of the probe's member. The same holds for the other base callback
    // methods.
    Return<void> interfaceChain(IBase::interfaceChain_cb _hidl_cb) override {
        baseSeen(callText("interfaceChain"), addressesOf(_hidl_cb));
        return deliver(_hidl_cb, probe.chain);
    }
    Return<void> debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) override {
        baseSeen(callText("debug", fd, options), addressesOf(fd, options));
        return probe.answer(::android::hardware::Void());
    }
    Return<void> interfaceDescriptor(IBase::interfaceDescriptor_cb _hidl_cb) override {
        baseSeen(callText("interfaceDescriptor"), addressesOf(_hidl_cb));
        return deliver(_hidl_cb, probe.descriptor);
    }
    Return<void> getHashChain(IBase::getHashChain_cb _hidl_cb) override {
        baseSeen(callText("getHashChain"), addressesOf(_hidl_cb));
        return deliver(_hidl_cb, probe.hashes);
    }
    Return<void> setHALInstrumentation() override {
        // Raised before the call is recorded, so a `during` hook already sees the new count.
        probe.halInstrumentationCalls.fetch_add(1);
        baseSeen(callText("setHALInstrumentation"), {});
        return ::android::hardware::Void();
    }
    // The recipient is recorded and neither kept nor notified; the answer is whatever `linkAnswer`
    // holds.
    Return<bool> linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) override {
        baseSeen(callText("linkToDeath", recipient, cookie), addressesOf(recipient, cookie));
        return probe.answer(Return<bool>(probe.linkAnswer));
    }
    Return<void> ping() override {
        baseSeen(callText("ping"), {});
        return probe.answer(::android::hardware::Void());
    }
    Return<void> getDebugInfo(IBase::getDebugInfo_cb _hidl_cb) override {
        baseSeen(callText("getDebugInfo"), addressesOf(_hidl_cb));
        return deliver(_hidl_cb, probe.info);
    }
    // Goes past baseSeen, so it leaves no line in the fake's log and does not run `during`. The
    // thread is stored before the hook and the count raised after it: while the hook blocks, the
    // thread is known but the call is not yet counted.
    Return<void> notifySyspropsChanged() override {
        {
            std::lock_guard<std::mutex> guard(probe.lock);
            probe.syspropsThread = std::this_thread::get_id();
        }
        if (probe.onSysprops) probe.onSysprops();
        probe.syspropsCalls.fetch_add(1);
        return ::android::hardware::Void();
    }
    Return<bool> unlinkToDeath(const sp<hidl_death_recipient>& recipient) override {
        baseSeen(callText("unlinkToDeath", recipient), addressesOf(recipient));
        return probe.answer(Return<bool>(probe.unlinkAnswer));
    }

  private:
    // Writes the fake's log line, then the probe's own records, each under its own lock. Both
    // locks are free again when `during` runs, so the hook can look at either record.
    void baseSeen(std::string call, std::vector<const void*> params) {
        {
            std::lock_guard<std::mutex> guard(this->state.lock);
            this->state.calls.push_back(std::move(call));
        }
        probe.seen(std::move(params));
    }
    // `baseCbCalls` sets how often the result is delivered: 0 leaves the callback uncalled
    // although the call succeeds, and 2 delivers the same object twice. A status in `fail` takes
    // effect after the deliveries.
    template <typename Cb, typename V>
    Return<void> deliver(const Cb& cb, const V& value) {
        for (int i = 0; i < probe.baseCbCalls; ++i) cb(value);
        return probe.answer(::android::hardware::Void());
    }
};

// An own method of a probe: recorded, then the fake's answer (or the probe's failure).
#define PT_PROBE(Ret, Name, Params, Args)     \
    Return<Ret> Name Params override {        \
        probe.seen(addressesOf Args);         \
        return probe.answer(Base::Name Args); \
    }

// Each PT_PROBE line overrides one method: it records the parameter addresses, runs `during`, and
// then calls the fake's version by its qualified name, which avoids calling the override again.
// The hook thus runs before the fake's method does.
class SessionProbe : public Probe<wfdtest::FakeWifiDisplaySession, IWifiDisplaySession> {
  public:
    // The parentheses keep a parameter list with commas together as one macro argument. Addresses
    // of reference parameters such as `local` are the objects passed in, while that of a by-value
    // one such as `id` is the probe's own parameter and says nothing about the caller's.
    PT_PROBE(void, createSession,
             (const sp<IWifiDisplaySessionCb>& cb, int64_t id, const deviceInfo& local, const deviceInfo& peer,
              createSession_cb _hidl_cb),
             (cb, id, local, peer, _hidl_cb))
    PT_PROBE(int32_t, start, (int64_t id), (id))
    PT_PROBE(int32_t, stop, (int64_t id), (id))
    PT_PROBE(int32_t, play, (int64_t id), (id))
    PT_PROBE(int32_t, pause, (int64_t id), (id))
    PT_PROBE(int32_t, standby, (int64_t id), (id))
    PT_PROBE(int32_t, teardown, (int64_t id, bool triggered), (id, triggered))
    PT_PROBE(int32_t, setRtpTransportType, (int64_t id, int32_t t), (id, t))
    PT_PROBE(int32_t, queryTCPSupport, (int64_t id), (id))
    PT_PROBE(int32_t, setDecoderLatencyValue, (int64_t id, int32_t l), (id, l))
    PT_PROBE(int32_t, tcpPlaybackControlCmd, (int64_t id, int32_t t, int32_t v), (id, t, v))
    PT_PROBE(int32_t, negotiateRtpTransportType, (int64_t id, int32_t t, int32_t b, int32_t p), (id, t, b, p))
    PT_PROBE(int32_t, executeRuntimeCmd, (int64_t id, WFDRuntimeCommands c), (id, c))
    PT_PROBE(void, getConfigItems, (int64_t id, getConfigItems_cb _hidl_cb), (id, _hidl_cb))
    PT_PROBE(int32_t, enableUIBCSession, (int64_t id, int32_t p), (id, p))
    PT_PROBE(int32_t, disableUIBCSession, (int64_t id, int32_t p), (id, p))
    PT_PROBE(int32_t, setUIBCSession, (int64_t id, int32_t p), (id, p))
    PT_PROBE(int32_t, startUIBCDataPath, (int64_t id), (id))
    PT_PROBE(int32_t, stopUIBCDataPath, (int64_t id), (id))
    PT_PROBE(int32_t, setAVMode, (int64_t id, int32_t m), (id, m))
    PT_PROBE(int32_t, sendAvFormatChange,
             (int64_t id, int32_t c, int32_t p, int32_t l, int32_t f, uint64_t v, const hidl_vec<int32_t>& r),
             (id, c, p, l, f, v, r))
    PT_PROBE(int32_t, setBitrateValue, (int64_t id, int32_t b), (id, b))
    PT_PROBE(int32_t, setSessionResolution, (int64_t id, int32_t f, uint64_t v, const hidl_vec<int32_t>& r),
             (id, f, v, r))
    PT_PROBE(void, getSessionResolution, (int64_t id, getSessionResolution_cb _hidl_cb), (id, _hidl_cb))
    PT_PROBE(void, getCommonResolutionBitmap, (int64_t id, getCommonResolutionBitmap_cb _hidl_cb), (id, _hidl_cb))
    PT_PROBE(void, getNegotiatedResolutionBitmap, (int64_t id, getNegotiatedResolutionBitmap_cb _hidl_cb),
             (id, _hidl_cb))
    PT_PROBE(int32_t, sendIDRRequest, (int64_t id), (id))
    PT_PROBE(int32_t, destroysession, (int64_t id), (id))
};

class SessionCbProbe : public Probe<wfdtest::FakeWifiDisplaySessionCb, IWifiDisplaySessionCb> {
  public:
    PT_PROBE(int32_t, notify, (int64_t id, const hidl_string& name, const hidl_vec<hidl_string>& params),
             (id, name, params))
    PT_PROBE(int32_t, notifyMediaTrackCreated, (uint64_t id, uint64_t track, WFDMediaTrackType type), (id, track, type))
    PT_PROBE(int32_t, notifyMediaTrackDeleted, (uint64_t id, uint64_t track), (id, track))
    PT_PROBE(int32_t, notifyUIBCGenericEvent, (const uibc_event_t& event, int64_t id), (event, id))
    PT_PROBE(int32_t, notifyUIBCHIDEvent, (const hidl_vec<uint8_t>& report, uint8_t type, uint8_t hid),
             (report, type, hid))
};

// Parameter types must match the interface exactly, signedness included: createMediaTrack takes
// unsigned ids and the other methods a signed one. Since PT_PROBE adds `override`, a mismatch does
// not compile.
class VideoTrackProbe : public Probe<wfdtest::FakeWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrack> {
  public:
    PT_PROBE(void, createMediaTrack,
             (uint64_t id, uint64_t track, const sp<IWifiDisplaySessionVideoTrackCb>& cb, createMediaTrack_cb _hidl_cb),
             (id, track, cb, _hidl_cb))
    PT_PROBE(int32_t, encode, (int64_t id, const hidl_handle& buffer, const sampleInfo& sample), (id, buffer, sample))
    PT_PROBE(void, getTrackInfo, (int64_t id, getTrackInfo_cb _hidl_cb), (id, _hidl_cb))
    PT_PROBE(void, destroyMediaTrack, (int64_t id), (id))
};

class VideoTrackCbProbe : public Probe<wfdtest::FakeWifiDisplaySessionVideoTrackCb, IWifiDisplaySessionVideoTrackCb> {
  public:
    PT_PROBE(int32_t, setFreeBuffer, (int64_t id, int64_t buffer), (id, buffer))
    PT_PROBE(int32_t, trackInfoUpdated, (int64_t id, const videoInfo& info), (id, info))
    PT_PROBE(int32_t, trackPause, (int64_t id), (id))
    PT_PROBE(int32_t, trackResume, (int64_t id), (id))
    PT_PROBE(int32_t, trackStart, (int64_t id), (id))
    PT_PROBE(int32_t, trackStop, (int64_t id), (id))
    PT_PROBE(int32_t, resetFrameSkip, (int64_t id), (id))
};

class AudioTrackProbe : public Probe<wfdtest::FakeWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrack> {
  public:
    PT_PROBE(void, createMediaTrack,
             (uint64_t id, uint64_t track, const sp<IWifiDisplaySessionAudioTrackCb>& cb, createMediaTrack_cb _hidl_cb),
             (id, track, cb, _hidl_cb))
    PT_PROBE(void, getTrackInfo, (int64_t id, getTrackInfo_cb _hidl_cb), (id, _hidl_cb))
    PT_PROBE(void, setProxyInvalid, (int64_t id), (id))
    PT_PROBE(void, setProxyAvailability, (int64_t id, bool available), (id, available))
    PT_PROBE(void, destroyMediaTrack, (int64_t id), (id))
};

// Method names such as `start` and `pause` also occur in the session interface. The rows tell them
// apart by the interface name they carry, not by the method name.
class AudioTrackCbProbe : public Probe<wfdtest::FakeWifiDisplaySessionAudioTrackCb, IWifiDisplaySessionAudioTrackCb> {
  public:
    PT_PROBE(int32_t, trackInfoUpdated, (int64_t id, const mediaInfo& info), (id, info))
    PT_PROBE(int32_t, pause, (int64_t id), (id))
    PT_PROBE(int32_t, resume, (int64_t id), (id))
    PT_PROBE(int32_t, start, (int64_t id), (id))
    PT_PROBE(int32_t, stop, (int64_t id), (id))
    PT_PROBE(int32_t, audioProxyClosed, (int64_t id), (id))
    PT_PROBE(int32_t, isProxyAvailable, (int64_t id), (id))
};

class ImageTrackProbe : public Probe<wfdtest::FakeWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrack> {
  public:
    PT_PROBE(void, createMediaTrack,
             (uint64_t id, uint64_t track, const sp<IWifiDisplaySessionImageTrackCb>& cb, createMediaTrack_cb _hidl_cb),
             (id, track, cb, _hidl_cb))
    PT_PROBE(int32_t, encode, (int64_t id, const hidl_handle& buffer, const sampleInfo& sample), (id, buffer, sample))
    PT_PROBE(void, getTrackInfo, (int64_t id, getTrackInfo_cb _hidl_cb), (id, _hidl_cb))
    PT_PROBE(int32_t, clearOverlays, (int64_t id), (id))
    PT_PROBE(void, destroyMediaTrack, (int64_t id), (id))
};

class ImageTrackCbProbe : public Probe<wfdtest::FakeWifiDisplaySessionImageTrackCb, IWifiDisplaySessionImageTrackCb> {
  public:
    PT_PROBE(int32_t, setFreeBuffer, (int64_t id, int64_t buffer), (id, buffer))
    PT_PROBE(int32_t, trackInfoUpdated, (int64_t id, const imageInfo& info), (id, info))
    PT_PROBE(int32_t, trackPause, (int64_t id), (id))
    PT_PROBE(int32_t, trackResume, (int64_t id), (id))
    PT_PROBE(int32_t, trackStart, (int64_t id), (id))
    PT_PROBE(int32_t, trackStop, (int64_t id), (id))
};

#undef PT_PROBE

// ---- Instrumentation reports ---------------------------------------------------------------------

struct Report {
    InstrumentationEvent event;
    std::string package;
    std::string version;
    std::string interface;
    std::string method;
    // Pointers to the arguments or results as the report carried them. The objects may be gone
    // once the report is over, so their contents are read during the report and kept as `text`.
    std::vector<void*> addresses;
    std::thread::id thread;
    std::string text;    // what the inspector read through the addresses, during the report
    size_t implCalls;    // the implementation's logged calls at the moment of the report
    size_t traceEvents;  // the trace events seen at that moment
};

// Collects reports from whatever thread makes them: for a queued call the entry comes from the
// caller and the exit from the runner. Tests therefore declare the log before the wrapper, so that
// it is destroyed after it.
class ReportLog {
  public:
    using Inspector = std::function<std::string(InstrumentationEvent, const std::vector<void*>&)>;
    // A callback that appends to this log; the log must outlive every user of the callback.
    InstrumentationCallback callback(Inspector inspect = nullptr, std::function<size_t()> implCalls = nullptr,
                                     std::function<size_t()> traceEvents = nullptr);
    // Gives the reports by value, so a test can index and compare them while callbacks still
    // append to the log.
    std::vector<Report> reports() const;
    size_t size() const;
    size_t count(InstrumentationEvent event) const;
    // "<event>:<method>" per report.
    std::vector<std::string> summary() const;
    bool waitForSize(size_t n) const;

  private:
    mutable std::mutex mLock;
    mutable std::condition_variable mCond;
    std::vector<Report> mReports;
};

// ---- The interfaces -----------------------------------------------------------------------------

template <typename I>
struct Target;

// Ties an interface to its probe, wrapper and name, all built from one stem: WifiDisplaySession
// gives IWifiDisplaySession, BsWifiDisplaySession and the text "IWifiDisplaySession". The closing
// semicolon comes from the line that uses the macro.
#define PT_TARGET(N, ProbeClass)                    \
    template <>                                     \
    struct Target<I##N> {                           \
        using Probe = ProbeClass;                   \
        using Wrapper = Bs##N;                      \
        static constexpr const char* name = "I" #N; \
    }

// The general Target is declared but not defined, so an interface added to AllInterfaces without a
// line here stops the build.
PT_TARGET(WifiDisplaySession, SessionProbe);
PT_TARGET(WifiDisplaySessionCb, SessionCbProbe);
PT_TARGET(WifiDisplaySessionVideoTrack, VideoTrackProbe);
PT_TARGET(WifiDisplaySessionVideoTrackCb, VideoTrackCbProbe);
PT_TARGET(WifiDisplaySessionAudioTrack, AudioTrackProbe);
PT_TARGET(WifiDisplaySessionAudioTrackCb, AudioTrackCbProbe);
PT_TARGET(WifiDisplaySessionImageTrack, ImageTrackProbe);
PT_TARGET(WifiDisplaySessionImageTrackCb, ImageTrackCbProbe);

#undef PT_TARGET

using AllInterfaces =
    ::testing::Types<IWifiDisplaySession, IWifiDisplaySessionCb, IWifiDisplaySessionVideoTrack,
                     IWifiDisplaySessionVideoTrackCb, IWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrackCb,
                     IWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrackCb>;

class InterfaceNames {
  public:
    // GoogleTest asks for this name for each type and shows it in place of the type's index, which
    // is why the argument goes unused.
    template <typename I>
    static std::string GetName(int) {
        return Target<I>::name;
    }
};

// ---- Rows ---------------------------------------------------------------------------------------

enum class Kind { Value, Void, Callback };

// The state a row's expectations are read from.
struct Subject {
    // References to the live fake and probe, not snapshots. An expectation is thus worked out from
    // the values present when it is evaluated, and the probe must still exist then.
    const FakeState& fake;
    const ProbeState& probe;
};

// What a call is to give back: the results' text ("= 7", "cb(...)", or empty) and, for the
// results passed by reference, the implementation's objects that must arrive themselves.
struct Expect {
    std::string text;
    std::vector<const void*> objects;  // one per result; compared only for reference results
};

// Pass the implementation's own members, not temporaries: the addresses kept here are later
// compared with those the callback received. The text has the same "cb(...)" form that invoke
// records.
template <typename... R>
Expect expect(const R&... r) {
    return Expect{callText("cb", r...), {static_cast<const void*>(&r)...}};
}
// Lists no objects, because a returned value reaches the caller as a copy and has no address worth
// comparing.
template <typename V>
Expect expectValue(const V& v) {
    return Expect{"= " + textOf(v), {}};
}

struct Outcome {
    Status status;
    // Stays empty for a void method, for a failed value call, and for a callback method whose
    // callback never ran.
    std::string results;
    int cbCalls = 0;
    std::vector<std::thread::id> cbThreads;
    // Good for comparing with Expect's objects and not for reading through, since a result may
    // have ended with the callback.
    std::vector<const void*> resultAddresses;  // of the last _hidl_cb call's parameters
};

// One row: a method with fixed arguments and everything needed to call it, recognise its reports
// and check its answer. The types differ from method to method, so they are hidden behind
// std::function, and one loop can walk all the rows of an interface.
template <typename I>
struct Case {
    std::string method;
    Kind kind;
    std::string package;          // of the reports
    std::string reportInterface;  // of the reports; empty for the wrapper's own name
    // One flag per argument, without the trailing _hidl_cb. A true flag marks an argument whose
    // address can be followed from the caller.
    std::vector<bool> argByReference;
    std::vector<bool> argIsCallbackObject;
    // Filled for callback methods and left empty for the others, whose results are not passed as
    // parameters.
    std::vector<bool> resultByReference;
    std::string call;                                        // the implementation's log line, and the entry list's text
    std::function<std::vector<const void*>()> argAddresses;  // the caller's objects
    std::function<Expect(const Subject&)> expected;
    // Calls the method on target; atCallback runs inside _hidl_cb, before it records anything.
    std::function<Outcome(I& target, const std::function<void()>& atCallback)> invoke;
    // A callback method called with an empty _hidl_cb (null for other methods).
    std::function<void(I& target)> invokeWithEmptyCb;
    // Turns a report's address list back into text by casting each entry to the method's parameter
    // type. It has to run during the report, while the objects exist.
    std::function<std::string(const std::vector<void*>&)> entryText;
    std::function<std::string(const std::vector<void*>&)> exitText;
};

template <typename F>
struct MethodOf;
// Takes a pointer to member apart into result and parameters. Only non-const methods that return a
// Return match; the general template is undefined, so anything else does not compile.
template <typename C, typename R, typename... P>
struct MethodOf<Return<R> (C::*)(P...)> {
    using Result = R;
    using Params = std::tuple<P...>;
    // Counts every parameter, including a trailing _hidl_cb.
    static constexpr size_t arity = sizeof...(P);
};

template <typename T>
struct CallbackOf : std::false_type {};
// Recognises a _hidl_cb parameter by its type, a std::function returning void, and gives the types
// of the results it delivers.
template <typename... R>
struct CallbackOf<std::function<void(R...)>> : std::true_type {
    using Results = std::tuple<R...>;
};

template <typename Tuple, typename Seq>
struct Front;
// Keeps the elements named by the index sequence. With indices 0 to n-1 that is the first n, which
// is how the trailing _hidl_cb is cut off.
template <typename Tuple, size_t... K>
struct Front<Tuple, std::index_sequence<K...>> {
    using type = std::tuple<std::tuple_element_t<K, Tuple>...>;
};

template <typename Tuple>
struct Decayed;
// Strips references and const, so that a tuple of these types owns its values and does not refer
// to a caller's.
template <typename... P>
struct Decayed<std::tuple<P...>> {
    using type = std::tuple<std::decay_t<P>...>;
};

template <typename T>
constexpr bool kIsCallbackObject = SpKind<std::decay_t<T>>::interface;

// The text of a list whose entries point at objects of the types of Types, in the form of callText.
template <typename Types, size_t... K>
std::string listText(const std::string& head, const std::vector<void*>& list, std::index_sequence<K...>) {
    // The size is checked before any entry is read, since list[K] past the end would be undefined.
    // A wrong list becomes readable text: one entry where two are due gives the name followed by "
    // with a list of 1".
    if (list.size() != sizeof...(K)) return head + " with a list of " + std::to_string(list.size());
    // The cast is unchecked. It holds because Types lists the method's parameters in order and
    // each entry points at the matching object.
    return callText(head, *static_cast<const std::decay_t<std::tuple_element_t<K, Types>>*>(list[K])...);
}

template <typename Types, size_t... K>
std::vector<bool> referenceFlags(std::index_sequence<K...>) {
    // For encode(int64_t, const hidl_handle&, const sampleInfo&) this gives false, true, true.
    return {std::is_reference_v<std::tuple_element_t<K, Types>>...};
}
template <typename Types, size_t... K>
std::vector<bool> callbackObjectFlags(std::index_sequence<K...>) {
    return {kIsCallbackObject<std::tuple_element_t<K, Types>>...};
}

// The rows of interface I; M may be a method of I or of IBase.
template <typename I>
struct Rows {
    // Builds a row from the method pointer M alone: its signature decides the kind, the flags and
    // how the lambdas below call it. The given arguments are converted to the decayed parameter
    // types, so a list of the wrong length or type does not compile.
    template <auto M, typename... A>
    static Case<I> make(const char* name, const char* package, const char* reportInterface,
                        std::function<Expect(const Subject&)> expected, A&&... given) {
        using Method = MethodOf<decltype(M)>;
        using R = typename Method::Result;
        using All = typename Method::Params;
        using Last = std::decay_t<std::tuple_element_t<(Method::arity > 0 ? Method::arity - 1 : 0),
                                                       std::conditional_t<(Method::arity > 0), All, std::tuple<void>>>>;
        // A method without parameters has no last one, so Last falls back to void, which is not a
        // callback. That keeps ping() and the like from indexing an empty tuple.
        constexpr bool isCallback = Method::arity > 0 && CallbackOf<Last>::value;
        // For getConfigItems(int64_t, _hidl_cb) the arity is 2 and argCount is 1; for
        // start(int64_t) both are 1.
        constexpr size_t argCount = isCallback ? Method::arity - 1 : Method::arity;
        using ArgTypes = typename Front<All, std::make_index_sequence<argCount>>::type;
        using Args = typename Decayed<ArgTypes>::type;
        const std::string method = name;

        // One constant set of arguments, shared by the lambdas below and kept alive by them.
        // Because argAddresses and invoke use the same objects, the addresses a test expects are
        // the ones the call really passes.
        auto args = std::make_shared<const Args>(std::forward<A>(given)...);
        Case<I> c;
        c.method = method;
        // The callback test comes first because callback methods also return void and would
        // otherwise be classed as Void.
        c.kind = isCallback ? Kind::Callback : std::is_void_v<R> ? Kind::Void : Kind::Value;
        c.package = package;
        c.reportInterface = reportInterface;
        c.argByReference = referenceFlags<ArgTypes>(std::make_index_sequence<argCount>{});
        c.argIsCallbackObject = callbackObjectFlags<ArgTypes>(std::make_index_sequence<argCount>{});
        c.call = std::apply([&](const auto&... a) { return callText(method, a...); }, *args);
        c.argAddresses = [args] { return std::apply([](const auto&... a) { return addressesOf(a...); }, *args); };
        c.expected = std::move(expected);
        c.entryText = [method](const std::vector<void*>& list) {
            return listText<ArgTypes>(method, list, std::make_index_sequence<argCount>{});
        };
        if constexpr (isCallback) {
            using Results = typename CallbackOf<Last>::Results;
            constexpr size_t resultCount = std::tuple_size_v<Results>;
            c.resultByReference = referenceFlags<Results>(std::make_index_sequence<resultCount>{});
            c.exitText = [](const std::vector<void*>& list) {
                return listText<Results>("cb", list, std::make_index_sequence<resultCount>{});
            };
            c.invoke = [args](I& target, const std::function<void()>& atCallback) {
                Outcome o;
                Return<void> r = std::apply(
                    [&](const auto&... a) {
                        // The call goes through a pointer to member and so stays virtual: given
                        // the wrapper as target, it reaches the wrapper's override. The lambda
                        // writes to the local Outcome by reference, so the callback has to run
                        // before the call returns.
                        return (target.*M)(a..., [&](const auto&... res) {
                            if (atCallback) atCallback();
                            ++o.cbCalls;
                            o.cbThreads.push_back(std::this_thread::get_id());
                            // Repeated callbacks add to the count and the threads but overwrite
                            // the text and the addresses. After two deliveries cbCalls is 2 and
                            // the results are those of the second.
                            o.results = callText("cb", res...);
                            o.resultAddresses = addressesOf(res...);
                        });
                    },
                    *args);
                o.status = ::android::hardware::details::statusOf(r);
                return o;
            };
            c.invokeWithEmptyCb = [args](I& target) {
                // A null pointer converts to an empty std::function, which is what the method then
                // receives as its _hidl_cb.
                std::apply([&](const auto&... a) { (void)(target.*M)(a..., nullptr); }, *args);
            };
        } else {
            c.exitText = [](const std::vector<void*>& list) -> std::string {
                if constexpr (std::is_void_v<R>) {
                    // A void method has nothing to report on exit, so an empty list gives empty
                    // text, and a list with entries gives text that will not match the
                    // expectation.
                    return list.empty() ? "" : "a list of " + std::to_string(list.size());
                } else {
                    // The exit list of a value method holds one pointer, to the returned value.
                    // The size is checked before that entry is read.
                    if (list.size() != 1) return "a list of " + std::to_string(list.size());
                    return "= " + textOf(*static_cast<const R*>(list[0]));
                }
            };
            // The second parameter is ignored, as there is no callback in which to run it; cbCalls
            // stays 0.
            c.invoke = [args](I& target, const std::function<void()>&) {
                Outcome o;
                auto r = std::apply([&](const auto&... a) { return (target.*M)(a...); }, *args);
                o.status = ::android::hardware::details::statusOf(r);
                if constexpr (!std::is_void_v<R>) {
                    // The value is read only from a successful Return, because HIDL ends the
                    // process when the value of a failed one is taken.
                    if (r.isOk()) o.results = "= " + textOf(static_cast<R>(r));
                }
                return o;
            };
        }
        return c;
    }

    // An own method of I.
    template <auto M, typename... A>
    static Case<I> own(const char* name, std::function<Expect(const Subject&)> expected, A&&... given) {
        return make<M>(name, kPackage, Target<I>::name, std::move(expected), std::forward<A>(given)...);
    }
    // A base-interface method as the wrapper of I serves it.
    template <auto M, typename... A>
    static Case<I> base(const char* name, std::function<Expect(const Subject&)> expected, A&&... given) {
        // Reports for these methods carry the base package and "IBase", whichever interface the
        // wrapper serves.
        return make<M>(name, kBasePackage, "IBase", std::move(expected), std::forward<A>(given)...);
    }
};

// Answers of the fakes and probes, as rows expect them.
inline Expect fakeValue(const Subject& s) { return expectValue(s.fake.value); }
// For methods without results: the empty text matches what invoke leaves for a void method.
inline Expect nothing(const Subject&) { return Expect{}; }

// Every row of interface I: its own methods in code order, then the eight base methods that
// follow the call procedure.
template <typename I>
const std::vector<Case<I>>& ownCases();
template <typename I>
const std::vector<Case<I>>& baseCases();

// The specialisation of ownCases has to be declared before its first use, or the compiler would
// try to instantiate the general template, which has no body here. The extern line likewise leaves
// the instantiation of baseCases to a source file.
#define PT_ROWS(N)                                   \
    template <>                                      \
    const std::vector<Case<I##N>>& ownCases<I##N>(); \
    extern template const std::vector<Case<I##N>>& baseCases<I##N>()
PT_ROWS(WifiDisplaySession);
PT_ROWS(WifiDisplaySessionCb);
PT_ROWS(WifiDisplaySessionVideoTrack);
PT_ROWS(WifiDisplaySessionVideoTrackCb);
PT_ROWS(WifiDisplaySessionAudioTrack);
PT_ROWS(WifiDisplaySessionAudioTrackCb);
PT_ROWS(WifiDisplaySessionImageTrack);
PT_ROWS(WifiDisplaySessionImageTrackCb);
#undef PT_ROWS

// A handle that owns a native handle without descriptors, holding ints.
hidl_handle intHandle(std::initializer_list<int> ints);

// The sample callback objects that rows pass: local fakes of each callback interface.
sp<IWifiDisplaySessionCb> localSessionCb();
sp<IWifiDisplaySessionVideoTrackCb> localVideoCb();
sp<IWifiDisplaySessionAudioTrackCb> localAudioCb();
sp<IWifiDisplaySessionImageTrackCb> localImageCb();

// ---- Fixtures -----------------------------------------------------------------------------------

// Puts the platform's switches back around each test.
class PassthroughTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// A probe and a wrapper around it, built directly or through the platform's wrap.
enum class Build { Direct, Wrap };
inline const char* buildName(Build b) { return b == Build::Direct ? "direct" : "wrapPassthrough"; }

// Holds a probe together with its wrapper for the length of a test. Members are destroyed in
// reverse order, so the wrapper's reference is dropped before the probe's. Whatever the probe's
// hooks capture by reference must be declared before this object.
template <typename I>
struct Wrapped {
    sp<typename Target<I>::Probe> impl;
    sp<I> wrapper;
    // Does not own the wrapper; it is valid as long as `wrapper` holds its reference.
    typename Target<I>::Wrapper* bs = nullptr;

    explicit Wrapped(Build build) : impl(new typename Target<I>::Probe()) {
        if (build == Build::Direct) {
            wrapper = new typename Target<I>::Wrapper(impl);
        } else {
            wrapper = ::android::hardware::details::wrapPassthrough(sp<I>(impl));
            impl->forget();
        }
        // Null if the object is not the expected wrapper class, for instance if the wrap gave back
        // something else. instrumentor() dereferences it without a test.
        bs = dynamic_cast<typename Target<I>::Wrapper*>(wrapper.get());
    }
    HidlInstrumentor& instrumentor() { return *bs; }
};

}  // namespace ptest
