// Where a caller breaks the rules of a proxy call, the process ends with a message that names the
// interface and the method, and no exception ever reaches the caller: an empty _hidl_cb, an empty
// instrumentation callback, a _hidl_cb that throws.

#include <stdexcept>

#include "FailingCall.h"
#include "support/LogTags.h"

namespace proxytest {
namespace {

// The marshalling functions are noexcept, so that the compiler holds them to it.
static_assert(noexcept(BpHwWifiDisplaySession::_hidl_start(nullptr, nullptr, 0)));
static_assert(noexcept(BpHwWifiDisplaySession::_hidl_getConfigItems(nullptr, nullptr, 0, nullptr)));
static_assert(noexcept(BpHwWifiDisplaySessionCb::_hidl_notifyMediaTrackDeleted(nullptr, nullptr, 0, 0)));
static_assert(noexcept(BpHwWifiDisplaySessionAudioTrack::_hidl_destroyMediaTrack(nullptr, nullptr, 0)));
static_assert(noexcept(BpHwWifiDisplaySessionImageTrack::_hidl_createMediaTrack(nullptr, nullptr, 0, 0, nullptr,
                                                                                nullptr)));

template <typename I>
const Row<I>& anyRowNamed(const char* label) {
    if constexpr (std::is_same_v<I, IWifiDisplaySession> || std::is_same_v<I, IWifiDisplaySessionCb>) {
        return rowNamed<I>(label);
    } else {
        return trackRowNamed<I>(label);
    }
}

template <typename Proxy, typename I, typename Call>
void expectEmptyCbEnds(const char* label, const char* interfaceName, Call call) {
    SCOPED_TRACE(std::string(interfaceName) + "::" + label);
    const Row<I>& row = anyRowNamed<I>(label);
    FailingCall<Proxy, I> failing(row);
    EXPECT_DEATH(failing.remote.asClient([&] { (void)call(*failing.proxy); }),
                 wfdtest::fatalLine(interfaceName, std::string(interfaceName) + "::" + row.method +
                                                       ": _hidl_cb is empty, but must be callable."));
}

// The reply has arrived and been read; handing it to an empty _hidl_cb ends the process.
TEST_F(ProxyTest, EmptyHidlCbEndsTheProcess) {
    using S = IWifiDisplaySession;
    using BpS = BpHwWifiDisplaySession;
    const deviceInfo device{};
    expectEmptyCbEnds<BpS, S>("createSession_nullCallback", "IWifiDisplaySession",
                              [&](S& p) { return p.createSession(nullptr, 1, device, device, nullptr); });
    expectEmptyCbEnds<BpS, S>("getConfigItems", "IWifiDisplaySession",
                              [](S& p) { return p.getConfigItems(1, nullptr); });
    expectEmptyCbEnds<BpS, S>("getSessionResolution", "IWifiDisplaySession",
                              [](S& p) { return p.getSessionResolution(1, nullptr); });
    expectEmptyCbEnds<BpS, S>("getCommonResolutionBitmap", "IWifiDisplaySession",
                              [](S& p) { return p.getCommonResolutionBitmap(1, nullptr); });
    expectEmptyCbEnds<BpS, S>("getNegotiatedResolutionBitmap", "IWifiDisplaySession",
                              [](S& p) { return p.getNegotiatedResolutionBitmap(1, nullptr); });

    using V = IWifiDisplaySessionVideoTrack;
    using A = IWifiDisplaySessionAudioTrack;
    using M = IWifiDisplaySessionImageTrack;
    expectEmptyCbEnds<BpHwWifiDisplaySessionVideoTrack, V>("getTrackInfo", "IWifiDisplaySessionVideoTrack",
                                                           [](V& p) { return p.getTrackInfo(1, nullptr); });
    expectEmptyCbEnds<BpHwWifiDisplaySessionAudioTrack, A>(
        "createMediaTrack_nullCallback", "IWifiDisplaySessionAudioTrack",
        [](A& p) { return p.createMediaTrack(1, 2, nullptr, nullptr); });
    expectEmptyCbEnds<BpHwWifiDisplaySessionImageTrack, M>("getTrackInfo", "IWifiDisplaySessionImageTrack",
                                                           [](M& p) { return p.getTrackInfo(1, nullptr); });
}

// Reports walk the callback list; an empty entry ends the process at the first report.
TEST_F(ProxyTest, EmptyInstrumentationCallbackEndsTheProcess) {
    for (const char* label : {"start", "getConfigItems"}) {
        SCOPED_TRACE(label);
        FailingCall<BpHwWifiDisplaySession, IWifiDisplaySession> call(rowNamed<IWifiDisplaySession>(label));
        host::InstrumentorAccess::set(*call.proxy, true, {call.log.callback(1), nullptr});
        EXPECT_DEATH(call.run(),
                     wfdtest::fatalLine("IWifiDisplaySession", std::string("IWifiDisplaySession::") + label +
                                                                   ": an instrumentation callback is empty."));
    }
}

// A _hidl_cb that throws does not unwind through the transport to the caller.
TEST_F(ProxyTest, ThrowingHidlCbDoesNotReachTheCaller) {
    FailingCall<BpHwWifiDisplaySession, IWifiDisplaySession> call(rowNamed<IWifiDisplaySession>("getConfigItems"));
    EXPECT_DEATH(call.remote.asClient([&] {
        try {
            (void)call.proxy->getConfigItems(
                1, [](int32_t, const hidl_vec<hidl_string>&) { throw std::runtime_error("thrown by _hidl_cb"); });
        } catch (...) {
        }
    }),
                 "terminat");
}

}  // namespace
}  // namespace proxytest
