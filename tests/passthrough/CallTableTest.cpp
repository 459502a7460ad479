// Every own method of the eight wrappers, and the eight base methods that follow the call
// procedure, walked from one table: the call reaches the implementation on the calling thread
// with the caller's arguments, the implementation's answer comes back unchanged, and the call is
// traced and reported as the procedure says.

#include <algorithm>

#include "PassthroughSupport.h"
#include "support/LogTags.h"
#include "support/Samples.h"

namespace ptest {
namespace {

using Events = std::vector<InstrumentationEvent>;
constexpr InstrumentationEvent kEntry = InstrumentationEvent::PASSTHROUGH_ENTRY;
constexpr InstrumentationEvent kExit = InstrumentationEvent::PASSTHROUGH_EXIT;

// Keeps the order and drops everything but the kind, so that one comparison catches a missing, an
// extra and a swapped report.
Events eventsOf(const std::vector<Report>& reports) {
    Events out;
    for (const Report& r : reports) out.push_back(r.event);
    return out;
}

template <typename I>
class CallTable : public PassthroughTest {
  protected:
    // Own methods come first, then the base ones. The result points into the two case tables,
    // which must therefore live on after this function returns.
    static std::vector<const Case<I>*> rows() {
        std::vector<const Case<I>*> out;
        for (const Case<I>& c : ownCases<I>()) out.push_back(&c);
        for (const Case<I>& c : baseCases<I>()) out.push_back(&c);
        return out;
    }
    // The section carries the wrapper's interface name for the base methods too, while a report
    // names the interface given in the case, c.reportInterface.
    static std::string section(const Case<I>& c) {
        return std::string("HIDL::") + Target<I>::name + "::" + c.method + "::passthrough";
    }
    // The same callback sees both events, but the list holds the arguments at the entry and the
    // results at the exit, so each needs its own rendering. The case is captured by reference and
    // must outlive the log's use of it.
    static ReportLog::Inspector inspector(const Case<I>& c) {
        return [&c](InstrumentationEvent event, const std::vector<void*>& list) {
            return event == kEntry ? c.entryText(list) : c.exitText(list);
        };
    }
    // Reports of a fresh wrapper go to log, counting the implementation's calls at each report.
    static void instrument(Wrapped<I>& w, ReportLog& log, bool enabled = true) {
        // Copied so that the callback holds its own handle to the implementation and does not
        // refer to w.
        auto impl = w.impl;
        host::InstrumentorAccess::set(w.instrumentor(), enabled,
                                      {log.callback(nullptr, [impl] { return impl->state.callCount(); })});
    }
};

TYPED_TEST_SUITE(CallTable, AllInterfaces, InterfaceNames);

// Fixes the full order of a call: section begin, entry report, implementation, section end, exit
// report, _hidl_cb. Each step is proved by counting what has already happened at that moment: the
// entry report sees 0 implementation calls and 1 trace event, the exit report sees 1 and 2.
TYPED_TEST(CallTable, EveryMethodReachesTheImplementationTracedAndReported) {
    using I = TypeParam;
    const std::thread::id me = std::this_thread::get_id();
    host::setTraceTags(ATRACE_TAG_HAL);
    for (Build build : {Build::Direct, Build::Wrap}) {
        for (const Case<I>* c : this->rows()) {
            SCOPED_TRACE(std::string(buildName(build)) + " " + c->method);
            Wrapped<I> w(build);
            // Stops here when no wrapper of the expected type came out, before anything below
            // depends on it.
            ASSERT_NE(nullptr, w.bs) << "not a " << Target<I>::name << " wrapper";
            wfdtest::distinctResults(w.impl->state);
            auto impl = w.impl;
            ReportLog log;
            host::TraceCapture trace;
            // For each report the log notes the rendered list, the calls the implementation has
            // had so far and the trace events on this thread so far. Restricting the events to
            // this thread keeps others out of the count.
            host::InstrumentorAccess::set(w.instrumentor(), true,
                                          {log.callback(
                                              this->inspector(*c), [impl] { return impl->state.callCount(); },
                                              [&trace, me] { return trace.eventsOn(me).size(); })});
            size_t reportsAtCallback = 0;
            size_t traceAtCallback = 0;
            // The hook samples both logs when the results are delivered. For a method without a
            // callback the samples are not looked at further down.
            const Outcome o = c->invoke(*w.wrapper, [&] {
                reportsAtCallback = log.size();
                traceAtCallback = trace.eventsOn(me).size();
            });

            // The implementation: called once, on this thread, with the caller's objects.
            EXPECT_EQ(std::vector<std::string>{c->call}, w.impl->state.calls);
            EXPECT_EQ(std::vector<std::thread::id>{me}, w.impl->probe.threadsSeen());
            const std::vector<const void*> caller = c->argAddresses();
            const std::vector<const void*> received = w.impl->probe.lastAddresses();
            // The implementation may have noted more addresses than the caller has arguments, but
            // not fewer, or the loop would read past the end.
            ASSERT_GE(received.size(), caller.size());
            for (size_t i = 0; i < caller.size(); ++i) {
                // Arguments passed by value are copies by nature, so identity is demanded for
                // references alone. Callback objects are left out, as the one received need not be
                // the one the caller passed.
                if (c->argByReference[i] && !c->argIsCallbackObject[i]) {
                    EXPECT_EQ(caller[i], received[i]) << "argument " << i << " is not the caller's object";
                }
            }

            // What came back: the implementation's answer.
            const Expect e = c->expected(Subject{w.impl->state, w.impl->probe});
            EXPECT_TRUE(o.status.isOk()) << o.status.description();
            EXPECT_EQ(e.text, o.results);
            if (c->kind == Kind::Callback) {
                EXPECT_EQ(1, o.cbCalls);
                EXPECT_EQ(std::vector<std::thread::id>{me}, o.cbThreads);
                ASSERT_EQ(c->resultByReference.size(), o.resultAddresses.size());
                for (size_t j = 0; j < c->resultByReference.size(); ++j) {
                    if (c->resultByReference[j]) {
                        // A result passed by reference must be the implementation's own object. An
                        // equal copy would pass the text comparison above, and only the address
                        // tells them apart.
                        EXPECT_EQ(e.objects.at(j), o.resultAddresses[j]) << "result " << j << " is a copy";
                    }
                }
                EXPECT_EQ(2u, reportsAtCallback) << "the exit report comes before _hidl_cb";
                EXPECT_EQ(2u, traceAtCallback) << "the section ends before _hidl_cb";
            }

            // The reports: entry before the implementation runs, exit after.
            const std::vector<Report> reports = log.reports();
            // An assertion and not an expectation, because the two reports are picked by index
            // below.
            ASSERT_EQ((Events{kEntry, kExit}), eventsOf(reports));
            for (const Report& r : reports) {
                EXPECT_EQ(c->package, r.package);
                EXPECT_EQ("1.0", r.version);
                EXPECT_EQ(c->reportInterface, r.interface);
                EXPECT_EQ(c->method, r.method);
                EXPECT_EQ(me, r.thread);
            }
            const Report& entry = reports[0];
            EXPECT_EQ(0u, entry.implCalls);
            EXPECT_EQ(1u, entry.traceEvents) << "the section begins before the entry report";
            EXPECT_EQ(c->call, entry.text);
            ASSERT_EQ(caller.size(), entry.addresses.size());
            for (size_t i = 0; i < caller.size(); ++i) {
                if (c->argByReference[i]) {
                    EXPECT_EQ(caller[i], entry.addresses[i]) << "entry " << i << " is not the caller's object";
                } else {
                    // For an argument passed by value the report points at the wrapper's
                    // parameter, so finding the caller's address here would mean the wrong object
                    // was reported.
                    EXPECT_NE(caller[i], entry.addresses[i]) << "entry " << i << " is not the wrapper's copy";
                }
            }
            const Report& exit = reports[1];
            EXPECT_EQ(1u, exit.implCalls);
            EXPECT_EQ(2u, exit.traceEvents) << "the section ends before the exit report";
            // The text reported at the exit and the text the caller received are both compared
            // with the same expected answer, so the two also agree with each other.
            EXPECT_EQ(e.text, exit.text);
            if (c->kind == Kind::Callback) {
                ASSERT_EQ(c->resultByReference.size(), exit.addresses.size());
                for (size_t j = 0; j < c->resultByReference.size(); ++j) {
                    if (c->resultByReference[j]) {
                        EXPECT_EQ(e.objects.at(j), exit.addresses[j]) << "exit " << j;
                    }
                }
            }

            EXPECT_EQ((std::vector<std::string>{"B:" + this->section(*c), "E"}), trace.summaryOn(me));
        }
    }
}

// The enable flag and the trace tags are asked anew at the exit (the tags once at each end): what
// is switched on during the call shows only at its end, and what is switched off only at its
// beginning.
TYPED_TEST(CallTable, SwitchesAreReadAtEntryAndAgainAtExit) {
    using I = TypeParam;
    const std::thread::id me = std::this_thread::get_id();
    for (bool onAtEntry : {false, true}) {
        for (const Case<I>* c : this->rows()) {
            SCOPED_TRACE(std::string(onAtEntry ? "switched off" : "switched on") + " during " + c->method);
            Wrapped<I> w(Build::Direct);
            ReportLog log;
            this->instrument(w, log, onAtEntry);
            HidlInstrumentor* instrumentor = &w.instrumentor();
            // Runs inside the implementation, hence after the entry and before the exit, and turns
            // the enable flag to its opposite there.
            w.impl->probe.during = [instrumentor, onAtEntry] {
                host::InstrumentorAccess::setEnabled(*instrumentor, !onAtEntry);
            };
            // Shared with the installed source, which keeps the counter alive for as long as it
            // may be asked.
            auto queries = std::make_shared<std::atomic<uint64_t>>(0);
            host::setTraceTagsSource([onAtEntry, queries](uint64_t query) -> uint64_t {
                queries->fetch_add(1);
                const bool entryQuery = query == 0;
                // Query 0 is the one at the beginning. With onAtEntry true it answers the HAL tag
                // and query 1 answers 0; with false, 0 comes first and the tag second. The
                // numbering has to start again at 0 for each source installed, since each row
                // installs its own.
                return entryQuery == onAtEntry ? ATRACE_TAG_HAL : 0;
            });
            host::TraceCapture trace;
            const Outcome o = c->invoke(*w.wrapper, nullptr);
            // Removed before the checks, so nothing that follows the call can ask the source and
            // raise the count.
            host::setTraceTagsSource(nullptr);
            EXPECT_TRUE(o.status.isOk());
            EXPECT_EQ(2u, queries->load()) << "the tags are asked once at the beginning and once at the end";
            if (onAtEntry) {
                EXPECT_EQ((Events{kEntry}), eventsOf(log.reports()));
                // A beginning without an end is the expected outcome, and in the other branch an
                // end without a beginning: neither end remembers what the other one decided.
                EXPECT_EQ((std::vector<std::string>{"B:" + this->section(*c)}), trace.summaryOn(me));
            } else {
                EXPECT_EQ((Events{kExit}), eventsOf(log.reports()));
                EXPECT_EQ((std::vector<std::string>{"E"}), trace.summaryOn(me));
            }
        }
    }
}

TYPED_TEST(CallTable, NothingIsTracedOrReportedWhileSwitchedOff) {
    using I = TypeParam;
    for (const Case<I>* c : this->rows()) {
        SCOPED_TRACE(c->method);
        Wrapped<I> w(Build::Direct);
        ReportLog log;
        this->instrument(w, log, false);
        // Every tag except the HAL one is on, so a wrapper that merely tests for a non-zero mask
        // would trace here.
        host::setTraceTags(~uint64_t{ATRACE_TAG_HAL});
        host::TraceCapture trace;
        const Outcome o = c->invoke(*w.wrapper, nullptr);
        EXPECT_TRUE(o.status.isOk());
        // With tracing and reporting off, the call itself must still be forwarded.
        EXPECT_EQ(std::vector<std::string>{c->call}, w.impl->state.calls);
        EXPECT_EQ(0u, log.size());
        EXPECT_TRUE(trace.events().empty());
    }
}

// A void or callback method hands back the implementation's failed status as it is, after the
// usual exit; the results that the implementation delivered before failing still arrive.
TYPED_TEST(CallTable, FailedStatusOfVoidAndCallbackMethodsComesBackUnchanged) {
    using I = TypeParam;
    const std::thread::id me = std::this_thread::get_id();
    host::setTraceTags(ATRACE_TAG_HAL);
    // One failure is an exception with a message, the other a transport error. They differ in
    // which fields carry the information, so code, message and transaction error are all compared
    // below.
    const Status failures[] = {Status::fromExceptionCode(Status::EX_ILLEGAL_STATE, "probe refused"),
                               Status::fromStatusT(::android::DEAD_OBJECT)};
    for (const Status& failure : failures) {
        for (const Case<I>* c : this->rows()) {
            // Value methods end the process on a failed status and have a death test of their own.
            if (c->kind == Kind::Value) continue;
            SCOPED_TRACE(c->method + " failing with " + failure.description());
            Wrapped<I> w(Build::Direct);
            wfdtest::distinctResults(w.impl->state);
            w.impl->probe.fail = failure;
            ReportLog log;
            this->instrument(w, log);
            host::TraceCapture trace;
            const Outcome o = c->invoke(*w.wrapper, nullptr);
            EXPECT_EQ(failure.exceptionCode(), o.status.exceptionCode());
            EXPECT_EQ(failure.exceptionMessage(), o.status.exceptionMessage());
            EXPECT_EQ(failure.transactionError(), o.status.transactionError());
            EXPECT_EQ(c->expected(Subject{w.impl->state, w.impl->probe}).text, o.results);
            EXPECT_EQ((Events{kEntry, kExit}), eventsOf(log.reports()));
            EXPECT_EQ((std::vector<std::string>{"B:" + this->section(*c), "E"}), trace.summaryOn(me));
        }
    }
}

// A value method hands the implementation's Return to the platform's value retrieval, which
// ends the process on a failed status.
TYPED_TEST(CallTable, FailedStatusOfValueMethodsMeetsTheValueRetrieval) {
    using I = TypeParam;
    // Each death test runs the call in a child process, so a sample stands for the table: the
    // first value method of the interface's own package and, from the base methods, linkToDeath.
    // An interface without a value method of its own contributes the latter alone.
    std::vector<const Case<I>*> picked;
    for (const Case<I>* c : this->rows()) {
        const bool firstOwnValue =
            c->kind == Kind::Value && c->package == kPackage &&
            std::none_of(picked.begin(), picked.end(), [](const Case<I>* p) { return p->package == kPackage; });
        if (firstOwnValue || c->method == "linkToDeath") picked.push_back(c);
    }
    for (const Case<I>* c : picked) {
        SCOPED_TRACE(c->method);
        Wrapped<I> w(Build::Direct);
        // Set before the death test, so the child process that makes the call already has the
        // failing implementation.
        w.impl->probe.fail = Status::fromExceptionCode(Status::EX_ILLEGAL_ARGUMENT, "probe refused");
        EXPECT_DEATH(c->invoke(*w.wrapper, nullptr), "Attempted to retrieve value from failed HIDL call");
    }
}

// The implementation must deliver its results exactly once. One that never does has broken the
// call: it fails with a message naming the method, _hidl_cb is not called, no exit is reported and
// the section ends. A second delivery is not passed on; it is logged.
TYPED_TEST(CallTable, ForwardingCallbackCalledTwiceOrNever) {
    using I = TypeParam;
    const std::thread::id me = std::this_thread::get_id();
    host::setTraceTags(ATRACE_TAG_HAL);
    // The two counts are combined with a succeeding and a failing implementation, because the
    // status is treated differently: after a delivery the implementation's status goes through,
    // without one it is replaced.
    for (int calls : {2, 0}) {
        for (bool failing : {false, true}) {
            for (const Case<I>* c : this->rows()) {
                if (c->kind != Kind::Callback) continue;
                SCOPED_TRACE(c->method + " calling back " + std::to_string(calls) + " times" +
                             (failing ? ", failing" : ""));
                Wrapped<I> w(Build::Direct);
                wfdtest::distinctResults(w.impl->state);
                // Both settings are needed since the rows mix own and base methods.
                w.impl->state.cbCalls = calls;
                w.impl->probe.baseCbCalls = calls;
                if (failing) w.impl->probe.fail = Status::fromExceptionCode(Status::EX_SECURITY, "not now");
                ReportLog log;
                this->instrument(w, log);
                host::TraceCapture trace;
                ::testing::internal::CaptureStderr();
                const Outcome o = c->invoke(*w.wrapper, nullptr);
                // Ends the capture before any check runs, so that the messages of failed checks
                // are not swallowed with the log.
                const std::string logged = ::testing::internal::GetCapturedStderr();
                EXPECT_EQ(std::vector<std::string>{c->call}, w.impl->state.calls);
                // Holds for both counts: a second delivery must not end the section again, and a
                // missing one must not leave it open.
                EXPECT_EQ((std::vector<std::string>{"B:" + this->section(*c), "E"}), trace.summaryOn(me))
                    << "the section ends once";
                if (calls == 2) {
                    EXPECT_EQ(1, o.cbCalls);
                    EXPECT_EQ(c->expected(Subject{w.impl->state, w.impl->probe}).text, o.results)
                        << "the first delivery is the one passed on";
                    // The extra delivery is logged but does not turn the call into a failure. A
                    // succeeding implementation still yields EX_NONE.
                    EXPECT_EQ(failing ? Status::EX_SECURITY : Status::EX_NONE, o.status.exceptionCode());
                    EXPECT_EQ((Events{kEntry, kExit}), eventsOf(log.reports()));
                    EXPECT_NE(std::string::npos,
                              logged.find(std::string(wfdtest::logTagOf(Target<I>::name)) + ": " + c->method +
                                          ": _hidl_cb called a second time, but must be called once.\n"))
                        << logged;
                } else {
                    EXPECT_EQ(0, o.cbCalls);
                    EXPECT_FALSE(o.status.isOk());
                    // The same code is expected when the implementation itself failed with
                    // EX_SECURITY, so the missing delivery takes precedence over its status.
                    EXPECT_EQ(Status::EX_TRANSACTION_FAILED, o.status.exceptionCode());
                    EXPECT_EQ(c->method + ": _hidl_cb not called, but must be called once.",
                              o.status.exceptionMessage());
                    EXPECT_EQ((Events{kEntry}), eventsOf(log.reports()));
                    EXPECT_EQ("", logged) << "the implementation's own status is superseded, not reported";
                }
            }
        }
    }
}

// Calls from several threads reach the implementation at once, each on its own thread.
TYPED_TEST(CallTable, CallsFromSeveralThreadsRunOnTheirCallers) {
    using I = TypeParam;
    // One wrapper is shared by all threads, so this also exercises whatever state it holds between
    // calls.
    Wrapped<I> w(Build::Direct);
    const Case<I>& c = ownCases<I>().back();
    constexpr int kThreads = 4;
    // Sized before the threads start, so each one writes its own slot without the vector moving
    // and no lock is needed. The slots are read after the joins.
    std::vector<std::thread::id> callers(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value, as the loop changes t while the threads are already
        // running.
        threads.emplace_back([&, t] {
            callers[t] = std::this_thread::get_id();
            for (int i = 0; i < 25; ++i) EXPECT_TRUE(c.invoke(*w.wrapper, nullptr).status.isOk());
        });
    }
    // All threads are created before the first join. A thread's id can be reused once it has been
    // joined, and two callers sharing an id would count 50 calls instead of 25.
    for (std::thread& t : threads) t.join();
    const std::vector<std::thread::id> seen = w.impl->probe.threadsSeen();
    // Four threads with 25 calls each make 100. Together with the count per caller this leaves no
    // room for a call that ran on some other thread.
    EXPECT_EQ(size_t{kThreads * 25}, seen.size());
    for (const std::thread::id& id : callers) EXPECT_EQ(25, std::count(seen.begin(), seen.end(), id));
}

}  // namespace
}  // namespace ptest
