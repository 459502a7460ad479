// The client trace section: the HAL tag is asked afresh before the section begins and again
// before it ends, so a tag that changes during the call gives a begin without an end, or an end
// without a begin.

#include <thread>

#include "ProxyTestSupport.h"

namespace proxytest {
namespace {

// The tags the calling thread sees at each of its queries: set (HAL) or clear, in order; the
// answer after the pattern is clear. Other threads always see clear.
void tagsPerQuery(std::vector<bool> pattern) {
    const std::thread::id caller = std::this_thread::get_id();
    auto next = std::make_shared<std::atomic<size_t>>(0);
    host::setTraceTagsSource([caller, next, pattern](uint64_t) -> uint64_t {
        if (std::this_thread::get_id() != caller) return 0;
        const size_t i = next->fetch_add(1);
        return i < pattern.size() && pattern[i] ? ATRACE_TAG_HAL : 0;
    });
}

struct TraceCase {
    const char* name;
    std::vector<bool> tags;  // at the begin query, at the end query
    std::vector<std::string> expected;  // with "B" to be completed by the section's name
};

const TraceCase kCases[] = {
    {"set throughout", {true, true}, {"B", "E"}},
    {"set at start, clear at end", {true, false}, {"B"}},
    {"clear at start, set at end", {false, true}, {"E"}},
    {"clear throughout", {false, false}, {}},
};

template <typename Proxy, typename I>
void traceCases(const std::string& label, const std::string& section, bool failing) {
    const Row<I>& row = rowNamed<I>(label);
    for (const TraceCase& c : kCases) {
        SCOPED_TRACE(label + ", " + c.name + (failing ? ", failing" : ""));
        Remote remote;
        remote.binder->script(I::descriptor, row.decode, row.respond);
        if (failing) remote.binder->respondWith([](const Parcel&, Parcel*) { return static_cast<status_t>(-9); });
        sp<Proxy> proxy = remote.proxy<Proxy>();
        host::TraceCapture trace;
        tagsPerQuery(c.tags);
        Outcome o = remote.asClient([&] { return row.invoke(*proxy); });
        host::setTraceTags(0);
        EXPECT_EQ(!failing, o.status.isOk());
        std::vector<std::string> expected;
        for (const std::string& e : c.expected) expected.push_back(e == "B" ? "B:" + section : e);
        EXPECT_EQ(expected, trace.summaryOn(std::this_thread::get_id()));
    }
}

TEST_F(ProxyTest, TraceTagChangingDuringTheCall) {
    traceCases<BpHwWifiDisplaySession, IWifiDisplaySession>("start", "HIDL::IWifiDisplaySession::start::client", false);
    traceCases<BpHwWifiDisplaySession, IWifiDisplaySession>(
        "createSession", "HIDL::IWifiDisplaySession::createSession::client", false);
    traceCases<BpHwWifiDisplaySession, IWifiDisplaySession>(
        "getConfigItems", "HIDL::IWifiDisplaySession::getConfigItems::client", true);
    traceCases<BpHwWifiDisplaySessionCb, IWifiDisplaySessionCb>(
        "notify", "HIDL::IWifiDisplaySessionCb::notify::client", false);
    traceCases<BpHwWifiDisplaySessionCb, IWifiDisplaySessionCb>(
        "notifyUIBCHIDEvent", "HIDL::IWifiDisplaySessionCb::notifyUIBCHIDEvent::client", true);
}

// A failing write ends the section all the same.
TEST_F(ProxyTest, TraceSectionEndsOnAFailedWrite) {
    const Row<IWifiDisplaySessionCb>& row = rowNamed<IWifiDisplaySessionCb>("notify");
    Remote remote;
    remote.binder->script(IWifiDisplaySessionCb::descriptor, row.decode, row.respond);
    sp<BpHwWifiDisplaySessionCb> proxy = remote.proxy<BpHwWifiDisplaySessionCb>();
    host::setTraceTags(ATRACE_TAG_HAL | 1);
    host::TraceCapture trace;
    Outcome o = remote.asClient([&] {
        host::ParcelRecorder recorder;
        recorder.failAt(3, -7);
        return row.invoke(*proxy);
    });
    EXPECT_FALSE(o.status.isOk());
    EXPECT_EQ((std::vector<std::string>{"B:HIDL::IWifiDisplaySessionCb::notify::client", "E"}),
              trace.summaryOn(std::this_thread::get_id()));
}

// Tags without the HAL bit write nothing.
TEST_F(ProxyTest, OtherTagsWriteNoSection) {
    const Row<IWifiDisplaySession>& row = rowNamed<IWifiDisplaySession>("stop");
    Remote remote;
    remote.binder->script(IWifiDisplaySession::descriptor, row.decode, row.respond);
    sp<BpHwWifiDisplaySession> proxy = remote.proxy<BpHwWifiDisplaySession>();
    host::setTraceTags(~ATRACE_TAG_HAL);
    host::TraceCapture trace;
    EXPECT_TRUE(remote.asClient([&] { return row.invoke(*proxy); }).status.isOk());
    EXPECT_TRUE(trace.events().empty());
}

}  // namespace
}  // namespace proxytest
