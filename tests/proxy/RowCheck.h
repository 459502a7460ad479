/*
 * Scripts a remote binder with a row's decoder and response, makes the row's call once through a
 * real proxy, and compares everything observed with the row. Instrumentation and tracing are
 * switched on before the call, because they are compared afterwards along with the parcels and the
 * request received. The row supplies the expected values, so the same check serves each interface.
 */
#pragma once

// The check of one request-table row, for every proxy: the parcel operations the call makes,
// what the other process receives, what comes back, and the strings of its section and reports.

#include <string>
#include <thread>
#include <vector>

#include "ProxyTestSupport.h"

namespace proxytest {

template <typename I>
std::string interfaceName() {
    const std::string d = I::descriptor;
    return d.substr(d.find("::") + 2);
}

template <typename Proxy, typename I>
void checkRow(const Row<I>& row) {
    Remote remote;
    remote.binder->script(I::descriptor, row.decode, row.respond);
    sp<Proxy> proxy = remote.proxy<Proxy>();
    ReportLog log;
    host::InstrumentorAccess::set(*proxy, true, {log.callback(1)});
    host::setTraceTags(ATRACE_TAG_HAL);
    host::TraceCapture trace;

    Outcome outcome;
    std::vector<std::vector<Op>> ops;
    remote.asClient([&] {
        // Lives only for the call, so the operations are copied out before it goes.
        host::ParcelRecorder recorder;
        outcome = row.invoke(*proxy);
        ops = opsByParcel(recorder);
    });

    EXPECT_TRUE(outcome.status.isOk()) << ::android::hardware::toString(outcome.status);
    EXPECT_EQ(row.expected, outcome.results);
    EXPECT_EQ(row.callback ? 1 : 0, outcome.cbCalls);

    // Fatal, because the next lines index both entries; it returns from this function only, and
    // the caller carries on.
    ASSERT_EQ(2u, ops.size()) << "a data parcel and a reply";
    EXPECT_EQ(row.request, ops[0]);
    EXPECT_EQ(row.reply, ops[1]);

    const std::vector<ScriptedBinder::Request> requests = remote.binder->requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(row.code, requests[0].code);
    EXPECT_EQ(0u, requests[0].flags) << "every call is two-way, void methods too";
    EXPECT_TRUE(requests[0].tokenOk);
    EXPECT_EQ(row.sent, requests[0].args);
    // The expected object count or list is derived from the request operations, so a row need not
    // state it separately.
    EXPECT_EQ(objectsOf(row.request), requests[0].objects);
    EXPECT_EQ("service", requests[0].process);
    EXPECT_EQ(row.startsPool, remote.clientPoolStarted());

    const std::string name = interfaceName<I>();
    EXPECT_EQ((std::vector<std::string>{"B:HIDL::" + name + "::" + row.method + "::client", "E"}),
              trace.summaryOn(std::this_thread::get_id()));

    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(2u, reports.size());
    EXPECT_EQ(InstrumentationEvent::CLIENT_API_ENTRY, reports[0].event);
    EXPECT_EQ(row.argCount, reports[0].addresses.size());
    EXPECT_EQ(InstrumentationEvent::CLIENT_API_EXIT, reports[1].event);
    EXPECT_NE(nullptr, reports[1].list) << "a void method reports an empty list, not none";
    EXPECT_EQ(row.resultCount, reports[1].addresses.size());
    for (const Report& r : reports) {
        EXPECT_EQ("vendor.zol.hardware.wifidisplaysession", r.package);
        EXPECT_EQ("1.0", r.version);
        EXPECT_EQ(name, r.interface);
        EXPECT_EQ(row.method, r.method);
    }
}

}  // namespace proxytest
