// The strings of the track proxies and their callback proxies, spelled out: the trace section and
// the four strings of both reports, one method of each interface. Then the section of a void and
// of a callback method when the HAL tag changes during the call.

#include <thread>

#include "ProxyTestSupport.h"

namespace proxytest {
namespace {

// Both tests fetch a row by its label, let a fake remote answer it and call the proxy on the
// test's own thread. The trace is then compared for that thread alone, so the call has to stay on
// it.
class TrackStrings : public ProxyTest {};

// Makes one call with both kinds of observation switched on: the trace tag and one instrumentation
// callback. Both must be in place before the call, since they are filled while it runs.
template <typename Proxy, typename I>
void expectStrings(const std::string& label, const char* section, const char* interface, const char* method) {
    // The function runs once per interface; the section in the failure message tells which run
    // went wrong.
    SCOPED_TRACE(section);
    const Row<I>& row = trackRowNamed<I>(label);
    Remote remote;
    remote.binder->script(I::descriptor, row.decode, row.respond);
    sp<Proxy> proxy = remote.proxy<Proxy>();
    ReportLog log;
    // One callback is registered, yet two reports are expected below, so a single call has to
    // reach it twice.
    host::InstrumentorAccess::set(*proxy, true, {log.callback(1)});
    host::setTraceTags(ATRACE_TAG_HAL);
    host::TraceCapture trace;
    Outcome o = remote.asClient([&] { return row.invoke(*proxy); });
    EXPECT_TRUE(o.status.isOk());
    // The whole list is compared: exactly one begin with the full section name and one end, in
    // that order. A missing, extra or renamed section fails.
    EXPECT_EQ((std::vector<std::string>{std::string("B:") + section, "E"}), trace.summaryOn(std::this_thread::get_id()));
    const std::vector<Report> reports = log.reports();
    // Stops here on a wrong count, because with no reports the loop below would pass without
    // checking a single string.
    ASSERT_EQ(2u, reports.size());
    for (const Report& r : reports) {
        EXPECT_EQ("vendor.zol.hardware.wifidisplaysession", r.package);
        EXPECT_EQ("1.0", r.version);
        EXPECT_EQ(interface, r.interface);
        EXPECT_EQ(method, r.method);
    }
}

TEST_F(TrackStrings, SectionAndReportStringsOfEachInterface) {
    expectStrings<BpHwWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrack>(
        "getTrackInfo", "HIDL::IWifiDisplaySessionVideoTrack::getTrackInfo::client", "IWifiDisplaySessionVideoTrack",
        "getTrackInfo");
    expectStrings<BpHwWifiDisplaySessionVideoTrackCb, IWifiDisplaySessionVideoTrackCb>(
        "resetFrameSkip", "HIDL::IWifiDisplaySessionVideoTrackCb::resetFrameSkip::client",
        "IWifiDisplaySessionVideoTrackCb", "resetFrameSkip");
    expectStrings<BpHwWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrack>(
        "setProxyAvailability", "HIDL::IWifiDisplaySessionAudioTrack::setProxyAvailability::client",
        "IWifiDisplaySessionAudioTrack", "setProxyAvailability");
    expectStrings<BpHwWifiDisplaySessionAudioTrackCb, IWifiDisplaySessionAudioTrackCb>(
        "pause", "HIDL::IWifiDisplaySessionAudioTrackCb::pause::client", "IWifiDisplaySessionAudioTrackCb", "pause");
    expectStrings<BpHwWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrack>(
        "clearOverlays", "HIDL::IWifiDisplaySessionImageTrack::clearOverlays::client", "IWifiDisplaySessionImageTrack",
        "clearOverlays");
    expectStrings<BpHwWifiDisplaySessionImageTrackCb, IWifiDisplaySessionImageTrackCb>(
        "trackStop", "HIDL::IWifiDisplaySessionImageTrackCb::trackStop::client", "IWifiDisplaySessionImageTrackCb",
        "trackStop");
}

// The tags the calling thread sees at each of its queries: set (HAL) or clear, in order; clear
// after the pattern. Other threads always see clear.
void tagsPerQuery(std::vector<bool> pattern) {
    // Taken when the pattern is installed, so this function must run on the thread that later
    // makes the proxy call.
    const std::thread::id caller = std::this_thread::get_id();
    // The counter is shared because the callable may be copied when it is stored; copies with
    // counters of their own would start the pattern again.
    auto next = std::make_shared<std::atomic<size_t>>(0);
    host::setTraceTagsSource([caller, next, pattern](uint64_t) -> uint64_t {
        // Returns before the counter moves, so queries from other threads do not use up entries of
        // the pattern.
        if (std::this_thread::get_id() != caller) return 0;
        // With {true, false} query 0 sees HAL, query 1 sees 0, and so does any later one, where i
        // is past the end.
        const size_t i = next->fetch_add(1);
        return i < pattern.size() && pattern[i] ? ATRACE_TAG_HAL : 0;
    });
}

// Shows that the begin and the end of a section each depend on their own query. A tag that appears
// during the call leaves an end without a begin, and one that disappears leaves a begin without an
// end.
template <typename Proxy, typename I>
void traceCases(const std::string& label, const std::string& section, bool failing) {
    struct Case {
        const char* name;
        std::vector<bool> tags;  // at the begin query, at the end query
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"set throughout", {true, true}, {"B:" + section, "E"}},
        {"set at start, clear at end", {true, false}, {"B:" + section}},
        {"clear at start, set at end", {false, true}, {"E"}},
        {"clear throughout", {false, false}, {}},
    };
    const Row<I>& row = trackRowNamed<I>(label);
    for (const Case& c : cases) {
        SCOPED_TRACE(section + ", " + c.name + (failing ? ", failing" : ""));
        Remote remote;
        remote.binder->script(I::descriptor, row.decode, row.respond);
        // The remote answers with the status -9 instead of the row's reply. The expected trace
        // stays the same, so the end of the section must also be reached when the transaction
        // fails.
        if (failing) remote.binder->respondWith([](const Parcel&, Parcel*) { return static_cast<status_t>(-9); });
        sp<Proxy> proxy = remote.proxy<Proxy>();
        host::TraceCapture trace;
        // Installed after the proxy is built and right before the call, so that the first entry
        // goes to the begin query and not to something in the setup.
        tagsPerQuery(c.tags);
        Outcome o = remote.asClient([&] { return row.invoke(*proxy); });
        // Clears the tags after the call, before the results are checked and the next case sets
        // its own pattern.
        host::setTraceTags(0);
        EXPECT_EQ(!failing, o.status.isOk());
        EXPECT_EQ(c.expected, trace.summaryOn(std::this_thread::get_id()));
    }
}

// A void method and one with callback results run with normal replies; a void method and one that
// returns a number run with a failing remote.
TEST_F(TrackStrings, TraceTagChangingDuringTheCall) {
    traceCases<BpHwWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrack>(
        "destroyMediaTrack", "HIDL::IWifiDisplaySessionImageTrack::destroyMediaTrack::client", false);
    traceCases<BpHwWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrack>(
        "createMediaTrack", "HIDL::IWifiDisplaySessionVideoTrack::createMediaTrack::client", false);
    traceCases<BpHwWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrack>(
        "setProxyInvalid", "HIDL::IWifiDisplaySessionAudioTrack::setProxyInvalid::client", true);
    traceCases<BpHwWifiDisplaySessionAudioTrackCb, IWifiDisplaySessionAudioTrackCb>(
        "trackInfoUpdated", "HIDL::IWifiDisplaySessionAudioTrackCb::trackInfoUpdated::client", true);
}

}  // namespace
}  // namespace proxytest
