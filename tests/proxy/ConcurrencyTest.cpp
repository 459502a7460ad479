// One proxy called from several threads at once, while another thread links and unlinks death
// recipients on it: every call keeps to its own parcels, results and reports.

#include <thread>

#include "ProxyTestSupport.h"

namespace proxytest {
namespace {

using ::android::hardware::hidl_death_recipient;
using ::android::hidl::base::V1_0::IBase;

// Four threads call four different methods through one shared proxy, while a fifth keeps linking
// and unlinking a recipient whose death notice does nothing. Each caller checks its own results
// and parcel operations and adds to a shared atomic count when they differ. Once all threads are
// joined, the totals must come to exactly 4 * 40 = 160 entry reports, exit reports and
// transactions.
struct Quiet : public hidl_death_recipient {
    void serviceDied(uint64_t, const wp<IBase>&) override {}
};

TEST_F(ProxyTest, ConcurrentCallsOnOneProxy) {
    constexpr int kThreads = 4;
    constexpr int kCalls = 40;
    const char* const labels[] = {"start", "getConfigItems", "createSession", "sendAvFormatChange"};
    // Requests of different methods arrive interleaved, so the answer is picked by transaction
    // code and not by order of arrival.
    std::map<uint32_t, ScriptedBinder::Responder> responders;
    for (const char* label : labels) {
        const Row<IWifiDisplaySession>& row = rowNamed<IWifiDisplaySession>(label);
        responders[row.code] = row.respond;
    }
    Remote remote;
    remote.binder->respondByCode(IWifiDisplaySession::descriptor, responders);
    sp<BpHwWifiDisplaySession> proxy = remote.proxy<BpHwWifiDisplaySession>();
    std::atomic<int> entries{0};
    std::atomic<int> exits{0};
    host::InstrumentorAccess::set(
        *proxy, true,
        {[&](InstrumentationEvent e, const char*, const char*, const char*, const char*, std::vector<void*>*) {
            ++(e == InstrumentationEvent::CLIENT_API_ENTRY ? entries : exits);
        }});

    std::atomic<int> mismatches{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t) {
        callers.emplace_back([&, t] {
            remote.asClient([&] {
                for (int i = 0; i < kCalls; ++i) {
                    // Offsets the threads so that equal i means different methods: at i = 3 thread
                    // 0 calls sendAvFormatChange and thread 1 wraps round to start. The 4 must
                    // match the number of labels.
                    const Row<IWifiDisplaySession>& row = rowNamed<IWifiDisplaySession>(labels[(t + i) % 4]);
                    // A new recorder for each call, in place before the invoke, so that ops should
                    // hold two parcels: this call's request, then its reply.
                    host::ParcelRecorder recorder;
                    const Outcome o = row.invoke(*proxy);
                    const auto ops = opsByParcel(recorder);
                    const bool good = o.status.isOk() && o.results == row.expected &&
                                      o.cbCalls == (row.callback ? 1 : 0) && ops.size() == 2 &&
                                      ops[0] == row.request && ops[1] == row.reply;
                    if (!good) ++mismatches;
                }
            });
        });
    }
    std::thread linker([&] {
        remote.asClient([&] {
            sp<Quiet> recipient = new Quiet();
            while (!done) {
                EXPECT_TRUE(proxy->linkToDeath(recipient, 1).withDefault(false));
                EXPECT_TRUE(proxy->unlinkToDeath(recipient).withDefault(false));
            }
        });
    });
    for (auto& c : callers) c.join();
    // Set only after the callers have finished, so linking goes on throughout their calls, and
    // before joining the linker, which would otherwise loop forever.
    done = true;
    linker.join();

    EXPECT_EQ(0, mismatches.load());
    EXPECT_EQ(kThreads * kCalls, entries.load());
    EXPECT_EQ(kThreads * kCalls, exits.load());
    EXPECT_EQ(static_cast<size_t>(kThreads * kCalls), remote.binder->calls());
    // The default of true makes a failed Return fail the check too, so only a real false for this
    // never-linked recipient passes.
    EXPECT_FALSE(proxy->unlinkToDeath(new Quiet()).withDefault(true));
}

}  // namespace
}  // namespace proxytest
