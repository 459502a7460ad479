// The client-side instrumentation reports: who receives them and in which order, the strings,
// the argument and result addresses, and the enable flag that a call reads once.

#include <thread>

#include "ProxyTestSupport.h"

namespace proxytest {
namespace {

using ::android::hardware::toString;

// Reads the i-th address of a report's list as a T. A list that is too short throws from at(), but
// the cast is unchecked: T must be the exact type the marshalling function listed. The reference
// leads into that object, so it is good only while the object lives.
template <typename T>
const T& at(const std::vector<void*>& list, size_t i) {
    return *static_cast<const T*>(list.at(i));
}

// Every test follows the same path: script the remote object, build the proxies, attach callbacks
// that write to log, call, then compare the reports. The callbacks keep a pointer to log, so a
// proxy must not report once the fixture is gone.
class Instrumentation : public ProxyTest {
  protected:
    void SetUp() override {
        // The base class resets the process-wide state first, so the processes made next start
        // from a known configuration.
        ProxyTest::SetUp();
        remote = std::make_unique<Remote>();
    }
    void TearDown() override {
        // The proxies refer into the client process that remote owns, so they are released before
        // it, and the platform is reset last.
        session.clear();
        cb.clear();
        remote.reset();
        ProxyTest::TearDown();
    }

    // The scripted object answers the row's method; the proxies are built afterwards, so that
    // they take the process-wide configuration of the moment.
    template <typename I>
    void answer(const std::string& label) {
        const Row<I>& row = rowNamed<I>(label);
        // This replaces the whole script, descriptor included. A test that calls two methods
        // therefore calls answer again in between, or the second call would be decoded and
        // answered as the first.
        remote->binder->script(I::descriptor, row.decode, row.respond);
    }
    // Both proxies stand before the same remote object; the script decides which interface it
    // answers as. A second call drops the old proxies and builds new ones, while the script stays
    // in force because it belongs to the binder.
    void buildProxies() {
        session = remote->proxy<BpHwWifiDisplaySession>();
        cb = remote->proxy<BpHwWifiDisplaySessionCb>();
    }

    std::unique_ptr<Remote> remote;
    sp<BpHwWifiDisplaySession> session;
    sp<BpHwWifiDisplaySessionCb> cb;
    ReportLog log;
};

// Two callbacks: each gets the entry report, then each gets the exit report, in list order, and
// both see the same list within one report.
TEST_F(Instrumentation, EveryCallbackInListOrderWithOneListPerReport) {
    answer<IWifiDisplaySession>("start");
    // This has to come before buildProxies: a proxy already built would keep its flag off and
    // report nothing.
    host::configureInstrumentation(true, {log.callback(1), log.callback(2)});
    buildProxies();
    Return<int32_t> r = remote->asClient([&] { return session->start(5); });
    ASSERT_TRUE(r.isOk());
    // Each string is callback number, event value and method: 2 is the client entry and 3 the
    // client exit, so "2:3:start" is callback 2 hearing that start has finished.
    EXPECT_EQ((std::vector<std::string>{"1:2:start", "2:2:start", "1:3:start", "2:3:start"}), log.summary());
    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(4u, reports.size());
    // These compare the addresses of the vectors, not their contents, so equality means that both
    // callbacks were handed one and the same vector.
    EXPECT_EQ(reports[0].list, reports[1].list);
    EXPECT_EQ(reports[2].list, reports[3].list);
    for (const Report& report : reports) {
        EXPECT_EQ("vendor.zol.hardware.wifidisplaysession", report.package);
        EXPECT_EQ("1.0", report.version);
        EXPECT_EQ("IWifiDisplaySession", report.interface);
    }
}

TEST_F(Instrumentation, ConfigurationTakenWhenTheProxyIsBuilt) {
    answer<IWifiDisplaySessionCb>("notifyMediaTrackDeleted");
    buildProxies();  // instrumentation off
    // The existing proxy took its settings when it was built, so this change does not reach it.
    host::configureInstrumentation(true, {log.callback(1)});
    ASSERT_TRUE(remote->asClient([&] { return cb->notifyMediaTrackDeleted(1, 2); }).isOk());
    EXPECT_TRUE(log.summary().empty()) << "no callback runs while the proxy's flag is off";

    buildProxies();
    ASSERT_TRUE(remote->asClient([&] { return cb->notifyMediaTrackDeleted(1, 2); }).isOk());
    // Exactly two entries also show that the first call left nothing in the log.
    EXPECT_EQ((std::vector<std::string>{"1:2:notifyMediaTrackDeleted", "1:3:notifyMediaTrackDeleted"}),
              log.summary());
    EXPECT_EQ("IWifiDisplaySessionCb", log.reports().at(0).interface);
}

// Scalars are listed as the marshalling function's own copies, holding the caller's values;
// a value method's exit list holds the result.
TEST_F(Instrumentation, ScalarArgumentsAreCopiesAndTheResultIsListed) {
    answer<IWifiDisplaySession>("negotiateRtpTransportType");
    buildProxies();
    // The four values differ, so arguments listed in the wrong order would change the text.
    int64_t id = -42;
    int32_t transport = 1;
    int32_t buffer = 250;
    int32_t port = 19000;
    // The inspector runs inside the call. It has to read the scalars there, because the listed
    // copies belong to the marshalling function and are gone once it returns.
    host::InstrumentorAccess::set(*session, true, {log.callback(1, [&](InstrumentationEvent e, const std::vector<void*>& l) {
        if (e == InstrumentationEvent::CLIENT_API_ENTRY) {
            // A matching address would mean that the caller's own variable was listed instead of a
            // copy.
            EXPECT_NE(static_cast<void*>(&id), l.at(0));
            EXPECT_NE(static_cast<void*>(&port), l.at(3));
            return std::to_string(at<int64_t>(l, 0)) + " " + std::to_string(at<int32_t>(l, 1)) + " " +
                   std::to_string(at<int32_t>(l, 2)) + " " + std::to_string(at<int32_t>(l, 3));
        }
        // On exit the list holds the result and not the arguments, so slot 0 is now an int32_t;
        // reading it as the int64_t of the entry list would be wrong.
        return std::to_string(at<int32_t>(l, 0));
    })});
    Return<int32_t> r = remote->asClient([&] { return session->negotiateRtpTransportType(id, transport, buffer, port); });
    ASSERT_TRUE(r.isOk());
    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(2u, reports.size());
    EXPECT_EQ("-42 1 250 19000", reports[0].inspected);
    // The expected text comes from the returned value, so the test does not depend on which number
    // the row's responder sends.
    EXPECT_EQ(std::to_string(static_cast<int32_t>(r)), reports[1].inspected);
}

TEST_F(Instrumentation, EnumerationAndBooleanCopies) {
    buildProxies();
    // Both proxies write to one log, so reports 0 and 1 belong to the session call, 2 and 3 to the
    // callback interface's call.
    host::InstrumentorAccess::set(*session, true, {log.callback(1, [](InstrumentationEvent e, const std::vector<void*>& l) {
        if (e != InstrumentationEvent::CLIENT_API_ENTRY) return std::string();
        return std::to_string(at<int64_t>(l, 0)) + " " + wfdtest::describe(at<bool>(l, 1));
    })});
    host::InstrumentorAccess::set(*cb, true, {log.callback(2, [](InstrumentationEvent e, const std::vector<void*>& l) {
        if (e != InstrumentationEvent::CLIENT_API_ENTRY) return std::string();
        return std::to_string(at<uint64_t>(l, 0)) + " " + std::to_string(at<uint64_t>(l, 1)) + " " +
               wfdtest::describe(at<WFDMediaTrackType>(l, 2));
    })});
    // Scripting after the callbacks are attached is fine, since the script sits on the remote
    // object and the callbacks on the proxy.
    answer<IWifiDisplaySession>("teardown");
    ASSERT_TRUE(remote->asClient([&] { return session->teardown(9, true); }).isOk());
    answer<IWifiDisplaySessionCb>("notifyMediaTrackCreated");
    ASSERT_TRUE(remote->asClient([&] { return cb->notifyMediaTrackCreated(3, 4, WFDMediaTrackType::AUDIO); }).isOk());
    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(4u, reports.size());
    EXPECT_EQ("9 true", reports[0].inspected);
    // The enumeration is described by its number, so AUDIO appears as 1 after the two ids.
    EXPECT_EQ("3 4 1", reports[2].inspected);
}

// Arguments passed by reference are listed as the caller's own objects; a callback object as
// the caller's sp itself. The exit list of a callback method holds the reply callback's scalar
// results and the vectors where they lie in the reply, which are what _hidl_cb receives.
TEST_F(Instrumentation, ReferencesAreTheCallersObjects) {
    answer<IWifiDisplaySession>("createSession");
    buildProxies();
    // The variable has the interface type on purpose: an sp of the fake class would be converted
    // to a temporary sp for the call, and the listed address would be that of the temporary.
    sp<IWifiDisplaySessionCb> callback = new wfdtest::FakeWifiDisplaySessionCb();
    deviceInfo local;
    local.ipAddress = "10.0.0.1";
    deviceInfo peer;
    peer.macAddress = "aa:bb";
    host::InstrumentorAccess::set(*session, true, {log.callback(1, [&](InstrumentationEvent e, const std::vector<void*>& l) {
        // Only the scalar in slot 1 has to be read during the report. The other slots are the
        // caller's locals, which still exist after the call and are compared by address there.
        if (e == InstrumentationEvent::CLIENT_API_ENTRY) return std::to_string(at<int64_t>(l, 1));
        return std::to_string(at<int32_t>(l, 0)) + " " + std::to_string(at<int64_t>(l, 1));
    })});
    int32_t gotStatus = 0;
    int64_t gotId = 0;
    Return<void> r = remote->asClient([&] {
        return session->createSession(callback, 31, local, peer, [&](int32_t s, int64_t i) {
            gotStatus = s;
            gotId = i;
        });
    });
    ASSERT_TRUE(r.isOk()) << toString(::android::hardware::details::statusOf(r));
    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(2u, reports.size());
    ASSERT_EQ(4u, reports[0].addresses.size());
    EXPECT_EQ(static_cast<const void*>(&callback), reports[0].addresses[0]) << "the sp, not the object";
    EXPECT_EQ("31", reports[0].inspected);
    EXPECT_EQ(static_cast<const void*>(&local), reports[0].addresses[2]);
    EXPECT_EQ(static_cast<const void*>(&peer), reports[0].addresses[3]);
    // The two entries are the values given to _hidl_cb; the four arguments are not repeated on
    // exit.
    ASSERT_EQ(2u, reports[1].addresses.size());
    EXPECT_EQ(std::to_string(gotStatus) + " " + std::to_string(gotId), reports[1].inspected);
    // The row answers with status 11 and an id far beyond 32 bits, so an id cut to 32 bits would
    // not match.
    EXPECT_EQ("11 8070450532247928866", reports[1].inspected);
}

TEST_F(Instrumentation, VectorResultListedWhereHidlCbSawIt) {
    answer<IWifiDisplaySession>("getConfigItems");
    buildProxies();
    host::InstrumentorAccess::set(*session, true, {log.callback(1, [](InstrumentationEvent e, const std::vector<void*>& l) {
        // The entry list holds only the argument, so reading slot 1 there would run past its end.
        if (e != InstrumentationEvent::CLIENT_API_EXIT) return std::string();
        return std::to_string(at<int32_t>(l, 0)) + " " + wfdtest::describe(at<hidl_vec<hidl_string>>(l, 1));
    })});
    // The vector lies in the reply and may be gone after the call, so its address is only compared
    // later, never followed. Its text is taken inside the callback, while it is still valid.
    const void* seen = nullptr;
    std::string seenText;
    Return<void> r = remote->asClient([&] {
        return session->getConfigItems(8, [&](int32_t s, const hidl_vec<hidl_string>& items) {
            seen = &items;
            seenText = std::to_string(s) + " " + wfdtest::describe(items);
        });
    });
    ASSERT_TRUE(r.isOk());
    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(2u, reports.size());
    ASSERT_EQ(2u, reports[1].addresses.size());
    EXPECT_EQ(seen, reports[1].addresses[1]);
    EXPECT_EQ(seenText, reports[1].inspected);
}

TEST_F(Instrumentation, VectorAndStructureArgumentsOfBothInterfaces) {
    buildProxies();
    host::InstrumentorAccess::set(*session, true, {log.callback(1)});
    host::InstrumentorAccess::set(*cb, true, {log.callback(2)});
    // These are named objects of the parameter types, so the references bind to them directly and
    // their addresses can be compared afterwards.
    const hidl_vec<int32_t> res{1, 2};
    const hidl_string name("evt");
    const hidl_vec<hidl_string> params{"p"};
    uibc_event_t event{};
    const hidl_vec<uint8_t> report{9};
    answer<IWifiDisplaySession>("sendAvFormatChange");
    ASSERT_TRUE(remote->asClient([&] { return session->sendAvFormatChange(1, 2, 3, 4, 5, 6, res); }).isOk());
    answer<IWifiDisplaySessionCb>("notify");
    ASSERT_TRUE(remote->asClient([&] { return cb->notify(1, name, params); }).isOk());
    answer<IWifiDisplaySessionCb>("notifyUIBCGenericEvent");
    ASSERT_TRUE(remote->asClient([&] { return cb->notifyUIBCGenericEvent(event, 2); }).isOk());
    answer<IWifiDisplaySessionCb>("notifyUIBCHIDEvent");
    ASSERT_TRUE(remote->asClient([&] { return cb->notifyUIBCHIDEvent(report, 1, 2); }).isOk());
    const std::vector<Report> r = log.reports();
    // Four calls give an entry and an exit report each, so the entry reports are at 0, 2, 4 and 6.
    ASSERT_EQ(8u, r.size());
    ASSERT_EQ(7u, r[0].addresses.size());
    // Six scalars come before the vector, which puts it in slot 6.
    EXPECT_EQ(static_cast<const void*>(&res), r[0].addresses[6]);
    ASSERT_EQ(3u, r[2].addresses.size());
    EXPECT_EQ(static_cast<const void*>(&name), r[2].addresses[1]);
    EXPECT_EQ(static_cast<const void*>(&params), r[2].addresses[2]);
    ASSERT_EQ(2u, r[4].addresses.size());
    EXPECT_EQ(static_cast<const void*>(&event), r[4].addresses[0]);
    ASSERT_EQ(3u, r[6].addresses.size());
    EXPECT_EQ(static_cast<const void*>(&report), r[6].addresses[0]);
}

// The flag is read once per call: switched off from the entry report, the exit report still
// comes; switched on during a call that began with it off, no exit report comes.
TEST_F(Instrumentation, FlagIsReadOncePerCall) {
    answer<IWifiDisplaySession>("start");
    buildProxies();
    // The hook runs after each report has been stored, so the flag goes off while start is still
    // under way. It runs again on the exit report, where switching off changes nothing.
    host::InstrumentorAccess::set(*session, true, {log.callback(1, nullptr, [this] {
        host::InstrumentorAccess::setEnabled(*session, false);
    })});
    ASSERT_TRUE(remote->asClient([&] { return session->start(1); }).isOk());
    EXPECT_EQ((std::vector<std::string>{"1:2:start", "1:3:start"}), log.summary());
    ASSERT_TRUE(remote->asClient([&] { return session->start(1); }).isOk());
    // The count stays at the two reports of the first call.
    EXPECT_EQ(2u, log.summary().size()) << "off from the next call on";
}

TEST_F(Instrumentation, FlagSwitchedOnDuringACallTakesEffectNextCall) {
    // The row is used directly instead of through answer, because its responder has to be wrapped.
    const Row<IWifiDisplaySession>& row = rowNamed<IWifiDisplaySession>("getSessionResolution");
    buildProxies();
    host::InstrumentorAccess::set(*session, false, {log.callback(1)});
    sp<BpHwWifiDisplaySession> proxy = session;
    ScriptedBinder::Responder respond = row.respond;
    remote->binder->script(IWifiDisplaySession::descriptor, row.decode, [proxy, respond](const Parcel& d, Parcel* reply) {
        // This runs while the proxy waits for its reply: after it has read the flag for this call,
        // but before the place where the exit report would be made.
        host::InstrumentorAccess::setEnabled(*proxy, true);
        return respond(d, reply);
    });
    Outcome first = remote->asClient([&] { return row.invoke(*session); });
    ASSERT_TRUE(first.status.isOk());
    // The call still ends normally, so the empty log is due to the flag and not to a failure.
    EXPECT_EQ(1, first.cbCalls);
    EXPECT_TRUE(log.summary().empty());
    Outcome second = remote->asClient([&] { return row.invoke(*session); });
    ASSERT_TRUE(second.status.isOk());
    // The second call finds the flag on from its start and so gives both reports.
    EXPECT_EQ((std::vector<std::string>{"1:2:getSessionResolution", "1:3:getSessionResolution"}), log.summary());
}

// The entry report comes after the section has begun, the exit report before it ends, and on a
// callback method only once _hidl_cb has returned.
TEST_F(Instrumentation, ReportsInsideTheSectionAndExitAfterHidlCb) {
    answer<IWifiDisplaySession>("getSessionResolution");
    buildProxies();
    // SetUp left all trace tags off; without this tag no section would be recorded.
    host::setTraceTags(ATRACE_TAG_HAL);
    host::TraceCapture trace;
    const std::thread::id caller = std::this_thread::get_id();
    // The text is the first letter of each trace event on the calling thread so far: "B" while the
    // section is open, "BE" once it has ended, and nothing before it has begun.
    host::InstrumentorAccess::set(*session, true, {log.callback(1, [&](InstrumentationEvent, const std::vector<void*>&) {
        std::string seen;
        for (const std::string& e : trace.summaryOn(caller)) seen += e.substr(0, 1);
        return seen;
    })});
    // A correct run cannot give 99, so it also shows up when _hidl_cb is never called.
    size_t reportsSeenByCb = 99;
    Return<void> r = remote->asClient([&] {
        return session->getSessionResolution(1, [&](int32_t, int32_t, int32_t) { reportsSeenByCb = log.reports().size(); });
    });
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(1u, reportsSeenByCb) << "the exit report follows _hidl_cb";
    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(2u, reports.size());
    EXPECT_EQ("B", reports[0].inspected);
    EXPECT_EQ("B", reports[1].inspected);
    EXPECT_EQ((std::vector<std::string>{"B:HIDL::IWifiDisplaySession::getSessionResolution::client", "E"}),
              trace.summaryOn(caller));
}

// With the flag off no callback runs, on a callback method too.
TEST_F(Instrumentation, NothingWhenOff) {
    answer<IWifiDisplaySession>("getCommonResolutionBitmap");
    buildProxies();
    // Callbacks are present in the list, so the flag alone keeps them silent.
    host::InstrumentorAccess::set(*session, false, {log.callback(1), log.callback(2)});
    Outcome o = remote->asClient([&] { return rowNamed<IWifiDisplaySession>("getCommonResolutionBitmap").invoke(*session); });
    EXPECT_TRUE(o.status.isOk());
    // One call of _hidl_cb shows that the method ran to its end without reporting.
    EXPECT_EQ(1, o.cbCalls);
    EXPECT_TRUE(log.summary().empty());
}

}  // namespace
}  // namespace proxytest
