#pragma once

// A proxy call with failures injected, for the failure tests of every interface.

#include <thread>

#include "ProxyTestSupport.h"

namespace proxytest {

// A call made on a fresh client process, with one instrumentation callback and the HAL trace
// tag set, so that a test sees what the call alone did.
template <typename Proxy, typename I>
struct FailingCall {
    explicit FailingCall(const Row<I>& row) : row(row) {
        remote.binder->script(I::descriptor, row.decode, row.respond);
        proxy = remote.proxy<Proxy>();
        host::InstrumentorAccess::set(*proxy, true, {log.callback(1)});
        host::setTraceTags(ATRACE_TAG_HAL);
    }

    // Runs the call with a recorder that fails operation failAt (none if SIZE_MAX).
    void run(size_t failAt = SIZE_MAX, status_t failWith = OK) {
        host::TraceCapture trace;
        remote.asClient([&] {
            host::ParcelRecorder recorder;
            if (failAt != SIZE_MAX) recorder.failAt(failAt, failWith);
            outcome = row.invoke(*proxy);
            records = recorder.ops();
            ops = opsByParcel(recorder);
        });
        traceSummary = trace.summaryOn(std::this_thread::get_id());
    }

    // What every failed call shares: no results, no exit report, its trace section closed.
    void expectFailedCall() {
        EXPECT_FALSE(outcome.status.isOk());
        EXPECT_EQ(0, outcome.cbCalls) << "_hidl_cb is not called";
        EXPECT_EQ("", outcome.results);
        EXPECT_EQ((std::vector<std::string>{"1:2:" + row.method}), log.summary()) << "entry report only";
        EXPECT_EQ(2u, traceSummary.size()) << "the section is begun and ended";
    }
    void expectTransactionError(status_t code) {
        expectFailedCall();
        EXPECT_EQ(Status::EX_TRANSACTION_FAILED, outcome.status.exceptionCode())
            << ::android::hardware::toString(outcome.status);
        EXPECT_EQ(code, outcome.status.transactionError()) << ::android::hardware::toString(outcome.status);
    }

    // The reads of the reply, by kind.
    std::vector<ParcelOp> replyReads() const {
        std::vector<ParcelOp> reads;
        if (ops.size() == 2) {
            for (const Op& op : ops[1]) reads.push_back(op.op);
        }
        return reads;
    }

    const Row<I>& row;
    Remote remote;
    sp<Proxy> proxy;
    ReportLog log;
    Outcome outcome;
    std::vector<host::ParcelOpRecord> records;
    std::vector<std::vector<Op>> ops;
    std::vector<std::string> traceSummary;
};

}  // namespace proxytest
