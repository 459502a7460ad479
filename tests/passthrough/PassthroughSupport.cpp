/*
 * Gives the tests waits that end after a bound, a log of instrumentation callbacks, sample values,
 * and a fixture that resets the platform's state. Callbacks append their reports under a mutex, on
 * whatever thread they arrive, while the test waits on the paired condition variable and reads
 * copies. A wait that runs out comes back as false, so a hang becomes a failed check. The log and
 * the latches must outlive the threads that use them.
 */
#include "PassthroughSupport.h"

#include <cutils/native_handle.h>

namespace ptest {

bool waitUntil(const std::function<bool()>& pred) {
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (!pred()) {
        // One more look after the deadline, as the condition may have come true during the last
        // sleep.
        if (std::chrono::steady_clock::now() > deadline) return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Notifies under the lock, so that a waiter that returns and destroys the latch cannot race the
// notification.
void Latch::open() {
    std::lock_guard<std::mutex> guard(mLock);
    mOpen = true;
    mCond.notify_all();
}

bool Latch::isOpen() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mOpen;
}

bool Latch::wait() const {
    std::unique_lock<std::mutex> guard(mLock);
    // The predicate covers a latch opened before the wait and spurious wake-ups; false means the
    // bound ran out.
    return mCond.wait_for(guard, kBound, [this] { return mOpen; });
}

InstrumentationCallback ReportLog::callback(Inspector inspect, std::function<size_t()> implCalls,
                                            std::function<size_t()> traceEvents) {
    // The callback keeps a plain pointer to the log. The three functions run before the lock is
    // taken, so they may themselves read this log.
    return [this, inspect, implCalls, traceEvents](const InstrumentationEvent event, const char* package,
                                                   const char* version, const char* interface, const char* method,
                                                   std::vector<void*>* list) {
        Report r;
        r.event = event;
        r.package = package != nullptr ? package : "(null)";
        r.version = version != nullptr ? version : "(null)";
        r.interface = interface != nullptr ? interface : "(null)";
        r.method = method != nullptr ? method : "(null)";
        // Copied, because the list belongs to the caller.
        if (list != nullptr) r.addresses = *list;
        r.thread = std::this_thread::get_id();
        if (inspect && list != nullptr) r.text = inspect(event, *list);
        r.implCalls = implCalls ? implCalls() : 0;
        r.traceEvents = traceEvents ? traceEvents() : 0;
        std::lock_guard<std::mutex> guard(mLock);
        mReports.push_back(std::move(r));
        mCond.notify_all();
    };
}

std::vector<Report> ReportLog::reports() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mReports;
}

size_t ReportLog::size() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mReports.size();
}

size_t ReportLog::count(InstrumentationEvent event) const {
    std::lock_guard<std::mutex> guard(mLock);
    size_t n = 0;
    for (const Report& r : mReports) n += r.event == event ? 1 : 0;
    return n;
}

std::vector<std::string> ReportLog::summary() const {
    std::lock_guard<std::mutex> guard(mLock);
    std::vector<std::string> out;
    for (const Report& r : mReports) out.push_back(std::to_string(static_cast<int>(r.event)) + ":" + r.method);
    return out;
}

bool ReportLog::waitForSize(size_t n) const {
    std::unique_lock<std::mutex> guard(mLock);
    return mCond.wait_for(guard, kBound, [&] { return mReports.size() >= n; });
}

hidl_handle intHandle(std::initializer_list<int> ints) {
    native_handle_t* nh = native_handle_create(0, static_cast<int>(ints.size()));
    int i = 0;
    for (int v : ints) nh->data[i++] = v;
    hidl_handle h;
    // true passes ownership, so the handle frees nh when it goes.
    h.setTo(nh, true);
    return h;
}

sp<IWifiDisplaySessionCb> localSessionCb() {
    // One object for the whole run, so that comparing pointers works across rows and calls.
    static const sp<IWifiDisplaySessionCb> cb = new wfdtest::FakeWifiDisplaySessionCb();
    return cb;
}
sp<IWifiDisplaySessionVideoTrackCb> localVideoCb() {
    static const sp<IWifiDisplaySessionVideoTrackCb> cb = new wfdtest::FakeWifiDisplaySessionVideoTrackCb();
    return cb;
}
sp<IWifiDisplaySessionAudioTrackCb> localAudioCb() {
    static const sp<IWifiDisplaySessionAudioTrackCb> cb = new wfdtest::FakeWifiDisplaySessionAudioTrackCb();
    return cb;
}
sp<IWifiDisplaySessionImageTrackCb> localImageCb() {
    static const sp<IWifiDisplaySessionImageTrackCb> cb = new wfdtest::FakeWifiDisplaySessionImageTrackCb();
    return cb;
}

namespace {
// Run before and after each test: this state is shared by the whole process, and a test that stops
// early must not leave it to the next.
void resetPlatform() {
    host::resetSeams();
    host::resetInstrumentation();
    host::setTraceTags(0);
}
}  // namespace

void PassthroughTest::SetUp() { resetPlatform(); }
void PassthroughTest::TearDown() { resetPlatform(); }

}  // namespace ptest
