// Every method of both proxies, called across processes on a scripted remote object: the parcel
// operations the proxy makes (recorded on the calling thread), what the other process receives,
// what comes back to the caller, and the strings of the trace section and of both reports.

#include <set>
#include <thread>

#include "RowCheck.h"

namespace proxytest {
namespace {

template <typename I>
std::string labelOf(const ::testing::TestParamInfo<size_t>& info) {
    if constexpr (std::is_same_v<I, IWifiDisplaySession>) {
        return sessionRows()[info.param].label;
    } else {
        return sessionCbRows()[info.param].label;
    }
}

class SessionRequests : public ProxyTest, public ::testing::WithParamInterface<size_t> {};
class SessionCbRequests : public ProxyTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(SessionRequests, LayoutArrivalAndResults) {
    checkRow<BpHwWifiDisplaySession>(sessionRows()[GetParam()]);
}
TEST_P(SessionCbRequests, LayoutArrivalAndResults) {
    checkRow<BpHwWifiDisplaySessionCb>(sessionCbRows()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Table, SessionRequests, ::testing::Range<size_t>(0, sessionRows().size()),
                         labelOf<IWifiDisplaySession>);
INSTANTIATE_TEST_SUITE_P(Table, SessionCbRequests, ::testing::Range<size_t>(0, sessionCbRows().size()),
                         labelOf<IWifiDisplaySessionCb>);

// The tables name every method once at least, under its code.
TEST(RequestTables, CoverEveryMethod) {
    std::set<std::pair<uint32_t, std::string>> session;
    for (const auto& row : sessionRows()) session.emplace(row.code, row.method);
    std::set<std::pair<uint32_t, std::string>> cb;
    for (const auto& row : sessionCbRows()) cb.emplace(row.code, row.method);
    EXPECT_EQ(28u, session.size());
    EXPECT_EQ(1u, session.begin()->first);
    EXPECT_EQ(28u, session.rbegin()->first);
    EXPECT_EQ(5u, cb.size());
    EXPECT_EQ(1u, cb.begin()->first);
    EXPECT_EQ(5u, cb.rbegin()->first);
}

// The marshalling functions send to the binder of the object they are given and report to the
// instrumentor they are given, whichever proxy those belong to.
TEST_F(ProxyTest, MarshallingFunctionUsesTheObjectAndInstrumentorGiven) {
    Remote first;
    Remote second;
    const Row<IWifiDisplaySession>& row = rowNamed<IWifiDisplaySession>("start");
    first.binder->script(IWifiDisplaySession::descriptor, row.decode, row.respond);
    second.binder->script(IWifiDisplaySession::descriptor, row.decode, row.respond);
    sp<BpHwWifiDisplaySession> a = first.proxy<BpHwWifiDisplaySession>();
    sp<BpHwWifiDisplaySession> b = second.proxy<BpHwWifiDisplaySession>();
    ReportLog logA;
    ReportLog logB;
    host::InstrumentorAccess::set(*a, true, {logA.callback(1)});
    host::InstrumentorAccess::set(*b, true, {logB.callback(2)});

    Return<int32_t> r = first.asClient([&] { return BpHwWifiDisplaySession::_hidl_start(a.get(), b.get(), 77); });
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(102, static_cast<int32_t>(r));
    EXPECT_EQ(1u, first.binder->calls());
    EXPECT_EQ(0u, second.binder->calls());
    EXPECT_TRUE(logA.summary().empty());
    EXPECT_EQ((std::vector<std::string>{"2:2:start", "2:3:start"}), logB.summary());
}

TEST_F(ProxyTest, ProxiesAreRemoteAndHoldTheBinderTheyWereBuiltAround) {
    Remote remote;
    sp<BpHwWifiDisplaySession> session = remote.proxy<BpHwWifiDisplaySession>();
    sp<BpHwWifiDisplaySessionCb> cb = remote.proxy<BpHwWifiDisplaySessionCb>();
    EXPECT_TRUE(session->isRemote());
    EXPECT_TRUE(cb->isRemote());
    EXPECT_TRUE(sp<IWifiDisplaySession>(session)->isRemote());
    EXPECT_TRUE(sp<IWifiDisplaySessionCb>(cb)->isRemote());
    EXPECT_EQ(remote.remote, IInterface::asBinder(session.get()));
    EXPECT_EQ(remote.remote, IInterface::asBinder(cb.get()));
    EXPECT_EQ(0u, remote.binder->calls()) << "isRemote asks nothing of the remote object";
}

}  // namespace
}  // namespace proxytest
