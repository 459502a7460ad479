// What a proxy call gives back when something on its way fails: each parcel operation in turn,
// the binder cache, the transaction, the status the service sends, a reply cut short. A failed
// call returns a failed status and never calls _hidl_cb or reports an exit; nothing is sent
// when a write fails, and the thread pool is started only once every write has succeeded.

#include <thread>

#include "FailingCall.h"

namespace proxytest {
namespace {

using ::android::hardware::toString;


// The representative methods: a callback object and two structures, a value method, string and
// scalar vector results, and the callback interface's string, string-vector and embedded-vector
// arguments.
const char* const kSessionCases[] = {"createSession", "createSession_nullCallback", "start", "getConfigItems",
                                     "getCommonResolutionBitmap"};
const char* const kSessionCbCases[] = {"notify", "notifyUIBCGenericEvent"};

// Every operation of the call fails in turn, with a code of its own. A failed write stops the
// writing, and nothing is sent; a failed read stops the reading of a reply that was sent.
template <typename Proxy, typename I>
void failEachOperation(const Row<I>& row) {
    const size_t writes = row.request.size();
    const size_t total = writes + row.reply.size();
    for (size_t i = 0; i < total; ++i) {
        SCOPED_TRACE(row.label + ", operation #" + std::to_string(i));
        FailingCall<Proxy, I> call(row);
        const status_t code = -1000 - static_cast<status_t>(i);
        call.run(i, code);
        call.expectTransactionError(code);
        EXPECT_EQ(i + 1, call.records.size()) << "nothing after the failed operation";
        const bool sent = i >= writes;
        EXPECT_EQ(sent ? 1u : 0u, call.remote.binder->calls());
        EXPECT_EQ(row.startsPool && sent, call.remote.clientPoolStarted());
    }
}

TEST_F(ProxyTest, EachOperationFailingInTurnSession) {
    for (const char* label : kSessionCases) {
        failEachOperation<BpHwWifiDisplaySession>(rowNamed<IWifiDisplaySession>(label));
    }
}

TEST_F(ProxyTest, EachOperationFailingInTurnSessionCb) {
    for (const char* label : kSessionCbCases) {
        failEachOperation<BpHwWifiDisplaySessionCb>(rowNamed<IWifiDisplaySessionCb>(label));
    }
}

// A callback object that the binder cache cannot turn into a binder: nothing of it is written,
// nothing is sent and the pool is not started. A null object never asks the cache.
TEST_F(ProxyTest, BinderCacheWithoutBinderForTheCallbackObject) {
    {
        FailingCall<BpHwWifiDisplaySession, IWifiDisplaySession> call(rowNamed<IWifiDisplaySession>("createSession"));
        host::seams().binderCacheAnswersNull = true;
        call.run();
        call.expectTransactionError(::android::UNKNOWN_ERROR);
        EXPECT_EQ(static_cast<status_t>(0x80000000), call.outcome.status.transactionError());
        ASSERT_EQ(1u, call.ops.size());
        EXPECT_EQ((std::vector<Op>{token(IWifiDisplaySession::descriptor)}), call.ops[0]);
        EXPECT_EQ(0u, call.remote.binder->calls());
        EXPECT_FALSE(call.remote.clientPoolStarted());
        EXPECT_EQ(1u, host::seams().binderCacheCalls.load());
    }
    {
        FailingCall<BpHwWifiDisplaySession, IWifiDisplaySession> call(
            rowNamed<IWifiDisplaySession>("createSession_nullCallback"));
        host::seams().binderCacheCalls = 0;
        call.run();
        EXPECT_TRUE(call.outcome.status.isOk()) << toString(call.outcome.status);
        EXPECT_EQ(1, call.outcome.cbCalls);
        EXPECT_EQ(1u, call.remote.binder->calls());
        EXPECT_TRUE(call.remote.clientPoolStarted());
        EXPECT_EQ(0u, host::seams().binderCacheCalls.load());
    }
}

// The transaction fails: the remote object answers an error of its own, or its process is gone.
template <typename Proxy, typename I>
void failTransaction(const Row<I>& row) {
    {
        SCOPED_TRACE(row.label + ", refused by the remote object");
        FailingCall<Proxy, I> call(row);
        call.remote.binder->respondWith([](const Parcel&, Parcel*) { return static_cast<status_t>(-77); });
        call.run();
        call.expectTransactionError(-77);
        EXPECT_EQ(1u, call.remote.binder->calls());
        EXPECT_EQ(row.startsPool, call.remote.clientPoolStarted());
    }
    {
        SCOPED_TRACE(row.label + ", service process ended");
        FailingCall<Proxy, I> call(row);
        call.remote.server->kill();
        call.run();
        call.expectTransactionError(::android::DEAD_OBJECT);
        EXPECT_EQ(0u, call.remote.binder->calls());
        EXPECT_EQ(row.startsPool, call.remote.clientPoolStarted());
    }
}

// The service answers a failed status: the caller gets it as it was sent.
template <typename Proxy, typename I>
void failedStatusInReply(const Row<I>& row) {
    struct Case {
        const char* name;
        Status sent;
    };
    const Case cases[] = {
        {"exception with message", Status::fromExceptionCode(Status::EX_ILLEGAL_STATE, "session is busy")},
        {"exception without message", Status::fromExceptionCode(Status::EX_NULL_POINTER)},
        {"transaction error", Status::fromStatusT(-88)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(row.label + ", " + c.name);
        FailingCall<Proxy, I> call(row);
        const Status sent = c.sent;
        call.remote.binder->respondWith(
            [sent](const Parcel&, Parcel* reply) { return ::android::hardware::writeToParcel(sent, reply); });
        call.run();
        call.expectFailedCall();
        EXPECT_EQ(sent.exceptionCode(), call.outcome.status.exceptionCode());
        EXPECT_EQ(sent.transactionError(), call.outcome.status.transactionError());
        EXPECT_EQ(sent.exceptionMessage(), call.outcome.status.exceptionMessage());
        EXPECT_EQ(1u, call.remote.binder->calls());
        ASSERT_EQ(2u, call.ops.size());
        std::vector<ParcelOp> reads;
        for (const Op& op : call.ops[1]) reads.push_back(op.op);
        EXPECT_EQ((std::vector<ParcelOp>{ParcelOp::ReadInt32, ParcelOp::ReadInt32, ParcelOp::ReadCString}), reads)
            << "the status only; no result is read";
    }
}

// The reply ends right after an OK status: the first result's read fails, and its code is the
// call's.
template <typename Proxy, typename I>
void replyEndsAfterStatus(const Row<I>& row) {
    SCOPED_TRACE(row.label + ", reply cut after the status");
    FailingCall<Proxy, I> call(row);
    call.remote.binder->respondWith(
        [](const Parcel&, Parcel* reply) { return ::android::hardware::writeToParcel(Status::ok(), reply); });
    call.run();
    ASSERT_EQ(2u, call.ops.size());
    ASSERT_EQ(2u, call.ops[1].size()) << "the status, then the failing read";
    const host::ParcelOpRecord& failed = call.records.back();
    EXPECT_EQ(row.reply[1].op, failed.op);
    EXPECT_NE(OK, failed.result);
    call.expectTransactionError(failed.result);
}

TEST_F(ProxyTest, TransactionFailures) {
    for (const char* label : kSessionCases) {
        failTransaction<BpHwWifiDisplaySession>(rowNamed<IWifiDisplaySession>(label));
    }
    for (const char* label : kSessionCbCases) {
        failTransaction<BpHwWifiDisplaySessionCb>(rowNamed<IWifiDisplaySessionCb>(label));
    }
}

TEST_F(ProxyTest, FailedStatusInTheReplyIsReturnedAsSent) {
    for (const char* label : kSessionCases) {
        failedStatusInReply<BpHwWifiDisplaySession>(rowNamed<IWifiDisplaySession>(label));
    }
    for (const char* label : kSessionCbCases) {
        failedStatusInReply<BpHwWifiDisplaySessionCb>(rowNamed<IWifiDisplaySessionCb>(label));
    }
}

TEST_F(ProxyTest, ReplyThatEndsAfterTheStatus) {
    for (const char* label : kSessionCases) {
        replyEndsAfterStatus<BpHwWifiDisplaySession>(rowNamed<IWifiDisplaySession>(label));
    }
    for (const char* label : kSessionCbCases) {
        replyEndsAfterStatus<BpHwWifiDisplaySessionCb>(rowNamed<IWifiDisplaySessionCb>(label));
    }
}

// After a failure the proxy is as before: the same call succeeds.
TEST_F(ProxyTest, ProxyServesAgainAfterAFailure) {
    const Row<IWifiDisplaySession>& row = rowNamed<IWifiDisplaySession>("getConfigItems");
    FailingCall<BpHwWifiDisplaySession, IWifiDisplaySession> call(row);
    call.run(1, -5);
    EXPECT_FALSE(call.outcome.status.isOk());
    call.run();
    EXPECT_TRUE(call.outcome.status.isOk()) << toString(call.outcome.status);
    EXPECT_EQ(row.expected, call.outcome.results);
    EXPECT_EQ(1u, call.remote.binder->calls());
}

}  // namespace
}  // namespace proxytest
