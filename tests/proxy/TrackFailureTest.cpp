// What the track proxies and their callback proxies give back when something on the way fails:
// each parcel operation in turn (the handles of encode among them), the binder cache, the
// transaction, the status the service sends, and replies cut short or holding a structure of
// the wrong size. A failed call returns a failed status, never calls _hidl_cb or reports an
// exit; nothing is sent when a write fails, and createMediaTrack starts the thread pool only
// once every write has succeeded.

#include <thread>

#include "FailingCall.h"

namespace proxytest {
namespace {

using ::android::hardware::toString;


class TrackFailure : public ProxyTest {};

using Video = IWifiDisplaySessionVideoTrack;
using Audio = IWifiDisplaySessionAudioTrack;
using Image = IWifiDisplaySessionImageTrack;
using BpVideo = BpHwWifiDisplaySessionVideoTrack;
using BpAudio = BpHwWifiDisplaySessionAudioTrack;
using BpImage = BpHwWifiDisplaySessionImageTrack;

// Runs fn<Proxy, I>(row) for the named rows of the three tracks.
#define WFD_ON_TRACKS(fn, ...)                                      \
    for (const char* label : {__VA_ARGS__}) {                       \
        fn<BpVideo>(trackRowNamed<Video>(label));                    \
        fn<BpAudio>(trackRowNamed<Audio>(label));                    \
        fn<BpImage>(trackRowNamed<Image>(label));                    \
    }

// Every operation of the call fails in turn, with a code of its own. A failed write stops the
// writing and nothing is sent; a failed read stops the reading of a reply that was sent.
template <typename Proxy, typename I>
void failEachOperation(const Row<I>& row) {
    const size_t writes = row.request.size();
    const size_t total = writes + row.reply.size();
    for (size_t i = 0; i < total; ++i) {
        SCOPED_TRACE(std::string(I::descriptor) + " " + row.label + ", operation #" + std::to_string(i));
        FailingCall<Proxy, I> call(row);
        const status_t code = -2000 - static_cast<status_t>(i);
        call.run(i, code);
        call.expectTransactionError(code);
        ASSERT_EQ(i + 1, call.records.size()) << "nothing after the failed operation";
        EXPECT_EQ(i < writes ? row.request[i].op : row.reply[i - writes].op, call.records[i].op);
        const bool sent = i >= writes;
        EXPECT_EQ(sent ? 1u : 0u, call.remote.binder->calls());
        EXPECT_EQ(row.startsPool && sent, call.remote.clientPoolStarted());
    }
}

TEST_F(TrackFailure, EachOperationOfCreateMediaTrackFailingInTurn) {
    WFD_ON_TRACKS(failEachOperation, "createMediaTrack", "createMediaTrack_nullCallback")
}

// The handle argument (operation 2) and the handle inside sampleInfo (operation 4) among them.
TEST_F(TrackFailure, EachOperationOfEncodeFailingInTurn) {
    for (const char* label : {"encode", "encode_emptyHandle"}) {
        failEachOperation<BpVideo>(trackRowNamed<Video>(label));
        failEachOperation<BpImage>(trackRowNamed<Image>(label));
    }
    const Row<Video>& row = trackRowNamed<Video>("encode");
    EXPECT_EQ(ParcelOp::WriteNativeHandle, row.request[2].op);
    EXPECT_EQ(ParcelOp::WriteEmbeddedNativeHandle, row.request[4].op);
}

TEST_F(TrackFailure, EachOperationOfOtherMethodsFailingInTurn) {
    failEachOperation<BpAudio>(trackRowNamed<Audio>("getTrackInfo"));
    failEachOperation<BpAudio>(trackRowNamed<Audio>("setProxyAvailability"));
    failEachOperation<BpVideo>(trackRowNamed<Video>("destroyMediaTrack"));
    failEachOperation<BpHwWifiDisplaySessionAudioTrackCb>(
        trackRowNamed<IWifiDisplaySessionAudioTrackCb>("trackInfoUpdated"));
    failEachOperation<BpHwWifiDisplaySessionVideoTrackCb>(
        trackRowNamed<IWifiDisplaySessionVideoTrackCb>("trackInfoUpdated"));
    failEachOperation<BpHwWifiDisplaySessionImageTrackCb>(
        trackRowNamed<IWifiDisplaySessionImageTrackCb>("setFreeBuffer"));
}

// A callback object that the binder cache cannot turn into a binder: the unsigned values before
// it are written, nothing of it, nothing is sent and the pool is not started.
template <typename Proxy, typename I>
void binderCacheWithoutBinder(const Row<I>& row) {
    SCOPED_TRACE(I::descriptor);
    FailingCall<Proxy, I> call(row);
    host::seams().binderCacheCalls = 0;
    host::seams().binderCacheAnswersNull = true;
    call.run();
    host::seams().binderCacheAnswersNull = false;
    call.expectTransactionError(static_cast<status_t>(0x80000000));
    ASSERT_EQ(1u, call.ops.size()) << "no reply parcel was read";
    EXPECT_EQ((std::vector<Op>{token(I::descriptor), kWriteU64, kWriteU64}), call.ops[0]);
    EXPECT_EQ(0u, call.remote.binder->calls());
    EXPECT_FALSE(call.remote.clientPoolStarted());
    EXPECT_EQ(1u, host::seams().binderCacheCalls.load());
}

TEST_F(TrackFailure, BinderCacheWithoutBinderForTheCallbackObject) {
    WFD_ON_TRACKS(binderCacheWithoutBinder, "createMediaTrack")
}

// A null callback object never asks the binder cache, even one that would answer null.
template <typename Proxy, typename I>
void nullCallbackNeedsNoCache(const Row<I>& row) {
    SCOPED_TRACE(I::descriptor);
    FailingCall<Proxy, I> call(row);
    host::seams().binderCacheCalls = 0;
    host::seams().binderCacheAnswersNull = true;
    call.run();
    host::seams().binderCacheAnswersNull = false;
    EXPECT_TRUE(call.outcome.status.isOk()) << toString(call.outcome.status);
    EXPECT_EQ(row.expected, call.outcome.results);
    EXPECT_EQ(1u, call.remote.binder->calls());
    EXPECT_TRUE(call.remote.clientPoolStarted());
    EXPECT_EQ(0u, host::seams().binderCacheCalls.load());
}

TEST_F(TrackFailure, NullCallbackObjectNeedsNoBinder) {
    WFD_ON_TRACKS(nullCallbackNeedsNoCache, "createMediaTrack_nullCallback")
}

// The transaction fails: the remote object answers an error of its own, or its process is gone.
template <typename Proxy, typename I>
void failTransaction(const Row<I>& row) {
    {
        SCOPED_TRACE(std::string(I::descriptor) + " " + row.label + ", refused by the remote object");
        FailingCall<Proxy, I> call(row);
        call.remote.binder->respondWith([](const Parcel&, Parcel*) { return static_cast<status_t>(-77); });
        call.run();
        call.expectTransactionError(-77);
        EXPECT_EQ(1u, call.remote.binder->calls());
        EXPECT_EQ(row.startsPool, call.remote.clientPoolStarted());
        EXPECT_TRUE(call.replyReads().empty()) << "no reply is read";
    }
    {
        SCOPED_TRACE(std::string(I::descriptor) + " " + row.label + ", service process ended");
        FailingCall<Proxy, I> call(row);
        call.remote.server->kill();
        call.run();
        call.expectTransactionError(::android::DEAD_OBJECT);
        EXPECT_EQ(0u, call.remote.binder->calls());
        EXPECT_EQ(row.startsPool, call.remote.clientPoolStarted());
    }
}

// The service answers a failed status: the caller gets it as it was sent, and nothing after it
// is read.
template <typename Proxy, typename I>
void failedStatusInReply(const Row<I>& row) {
    struct Case {
        const char* name;
        Status sent;
    };
    const Case cases[] = {
        {"exception with message", Status::fromExceptionCode(Status::EX_ILLEGAL_STATE, "track is gone")},
        {"exception without message", Status::fromExceptionCode(Status::EX_NULL_POINTER)},
        {"transaction error", Status::fromStatusT(-88)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(I::descriptor) + " " + row.label + ", " + c.name);
        FailingCall<Proxy, I> call(row);
        const Status sent = c.sent;
        call.remote.binder->respondWith([sent](const Parcel&, Parcel* reply) {
            status_t st = ::android::hardware::writeToParcel(sent, reply);
            // Results after a failed status are not for the proxy to read.
            return st == OK ? reply->writeInt64(5) : st;
        });
        call.run();
        call.expectFailedCall();
        EXPECT_EQ(sent.exceptionCode(), call.outcome.status.exceptionCode());
        EXPECT_EQ(sent.transactionError(), call.outcome.status.transactionError());
        EXPECT_EQ(sent.exceptionMessage(), call.outcome.status.exceptionMessage());
        EXPECT_EQ(1u, call.remote.binder->calls());
        EXPECT_EQ((std::vector<ParcelOp>{ParcelOp::ReadInt32, ParcelOp::ReadInt32, ParcelOp::ReadCString}),
                  call.replyReads())
            << "the status only";
    }
}

// The five void methods, and one callback and one value method of each kind of track.
TEST_F(TrackFailure, TransactionFailures) {
    WFD_ON_TRACKS(failTransaction, "destroyMediaTrack", "createMediaTrack", "getTrackInfo")
    failTransaction<BpAudio>(trackRowNamed<Audio>("setProxyInvalid"));
    failTransaction<BpAudio>(trackRowNamed<Audio>("setProxyAvailability"));
    failTransaction<BpImage>(trackRowNamed<Image>("encode"));
    failTransaction<BpHwWifiDisplaySessionImageTrackCb>(trackRowNamed<IWifiDisplaySessionImageTrackCb>("trackStop"));
}

TEST_F(TrackFailure, FailedStatusInTheReplyIsReturnedAsSent) {
    WFD_ON_TRACKS(failedStatusInReply, "destroyMediaTrack", "createMediaTrack", "getTrackInfo")
    failedStatusInReply<BpAudio>(trackRowNamed<Audio>("setProxyInvalid"));
    failedStatusInReply<BpAudio>(trackRowNamed<Audio>("setProxyAvailability"));
    failedStatusInReply<BpVideo>(trackRowNamed<Video>("encode"));
    failedStatusInReply<BpHwWifiDisplaySessionAudioTrackCb>(
        trackRowNamed<IWifiDisplaySessionAudioTrackCb>("isProxyAvailable"));
}

// A void method reads the status and nothing after it, whatever the reply holds.
TEST_F(TrackFailure, VoidMethodReadsOnlyTheStatus) {
    for (const char* label : {"setProxyInvalid", "setProxyAvailability", "destroyMediaTrack"}) {
        SCOPED_TRACE(label);
        FailingCall<BpAudio, Audio> call(trackRowNamed<Audio>(label));
        call.remote.binder->respondWith(okReply([](Parcel* reply) {
            status_t st = reply->writeInt32(-1);
            return st == OK ? reply->writeInt64(-2) : st;
        }));
        call.run();
        EXPECT_TRUE(call.outcome.status.isOk()) << toString(call.outcome.status);
        EXPECT_EQ((std::vector<ParcelOp>{ParcelOp::ReadInt32}), call.replyReads());
        EXPECT_EQ((std::vector<std::string>{"1:2:" + std::string(label), "1:3:" + std::string(label)}),
                  call.log.summary());
        const std::vector<Report> reports = call.log.reports();
        ASSERT_EQ(2u, reports.size());
        EXPECT_TRUE(reports[1].addresses.empty());
    }
}

// Replies that end early or hold a structure of the wrong size: the failing read's code is the
// call's, _hidl_cb is not called, and nothing after the failing read is read.
template <typename Proxy, typename I>
void malformedReplies(const Row<I>& trackInfo, const Row<I>& create) {
    struct Case {
        const char* name;
        const Row<I>* row;
        std::function<status_t(Parcel*)> results;  // after an OK status
        ParcelOp failing;
        size_t readsBefore;  // successful reads after the status
    };
    const std::vector<uint8_t> bytes(64, 0x5a);
    const Case cases[] = {
        {"getTrackInfo: nothing after the status", &trackInfo, [](Parcel*) { return OK; }, ParcelOp::ReadInt32, 0},
        {"getTrackInfo: no structure", &trackInfo, [](Parcel* p) { return p->writeInt32(3); }, ParcelOp::ReadBuffer,
         1},
        {"getTrackInfo: 48-byte structure", &trackInfo,
         [&bytes](Parcel* p) {
             size_t h = 0;
             status_t st = p->writeInt32(3);
             return st == OK ? p->writeBuffer(bytes.data(), 48, &h) : st;
         },
         ParcelOp::ReadBuffer, 1},
        {"getTrackInfo: 56-byte structure", &trackInfo,
         [&bytes](Parcel* p) {
             size_t h = 0;
             status_t st = p->writeInt32(3);
             return st == OK ? p->writeBuffer(bytes.data(), 56, &h) : st;
         },
         ParcelOp::ReadBuffer, 1},
        {"getTrackInfo: structure as a 64-bit value", &trackInfo,
         [](Parcel* p) {
             status_t st = p->writeInt32(3);
             return st == OK ? p->writeInt64(4) : st;
         },
         ParcelOp::ReadBuffer, 1},
        {"createMediaTrack: nothing after the status", &create, [](Parcel*) { return OK; }, ParcelOp::ReadInt64, 0},
        {"createMediaTrack: one value only", &create, [](Parcel* p) { return p->writeInt64(1); }, ParcelOp::ReadInt64,
         1},
        {"createMediaTrack: a 32-bit value only", &create, [](Parcel* p) { return p->writeInt32(1); },
         ParcelOp::ReadInt64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(I::descriptor) + ", " + c.name);
        FailingCall<Proxy, I> call(*c.row);
        call.remote.binder->respondWith(okReply(c.results));
        call.run();
        const std::vector<ParcelOp> reads = call.replyReads();
        ASSERT_EQ(2 + c.readsBefore, reads.size()) << "the status, the reads that succeed, the failing read";
        const host::ParcelOpRecord& failed = call.records.back();
        EXPECT_EQ(c.failing, failed.op);
        EXPECT_NE(OK, failed.result);
        call.expectTransactionError(failed.result);
    }
}

TEST_F(TrackFailure, RepliesCutShortOrWithAStructureOfTheWrongSize) {
    malformedReplies<BpVideo, Video>(trackRowNamed<Video>("getTrackInfo"), trackRowNamed<Video>("createMediaTrack"));
    malformedReplies<BpAudio, Audio>(trackRowNamed<Audio>("getTrackInfo"), trackRowNamed<Audio>("createMediaTrack"));
    malformedReplies<BpImage, Image>(trackRowNamed<Image>("getTrackInfo"), trackRowNamed<Image>("createMediaTrack"));
}

// A value method's reply cut after the status.
TEST_F(TrackFailure, ValueMethodReplyThatEndsAfterTheStatus) {
    FailingCall<BpImage, Image> call(trackRowNamed<Image>("clearOverlays"));
    call.remote.binder->respondWith(okReply([](Parcel*) { return OK; }));
    call.run();
    EXPECT_EQ((std::vector<ParcelOp>{ParcelOp::ReadInt32, ParcelOp::ReadInt32}), call.replyReads());
    EXPECT_NE(OK, call.records.back().result);
    call.expectTransactionError(call.records.back().result);
}

// After a failure the proxy is as before: the same call succeeds.
TEST_F(TrackFailure, ProxyServesAgainAfterAFailure) {
    const Row<Image>& row = trackRowNamed<Image>("encode");
    FailingCall<BpImage, Image> call(row);
    call.run(4, -5);
    EXPECT_FALSE(call.outcome.status.isOk());
    call.run();
    EXPECT_TRUE(call.outcome.status.isOk()) << toString(call.outcome.status);
    EXPECT_EQ(row.expected, call.outcome.results);
    EXPECT_EQ(1u, call.remote.binder->calls());
}

#undef WFD_ON_TRACKS

}  // namespace
}  // namespace proxytest
