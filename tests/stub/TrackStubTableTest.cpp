// Every handler of the three track stubs and of their three callback stubs, called directly with a
// request written as a proxy writes it: what it reads, what it writes to the reply, what reaches
// the implementation, the reply callback (never for the void methods), the trace section and the
// reports; then the same requests refused (wrong token, cut short) and replies whose writes fail.

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/Status.h>
#include <host/Seams.h>

#include <algorithm>
#include <cstring>

#include "TrackCases.h"
#include "support/ParcelUtil.h"

namespace stubtest {
namespace {

using ::android::BAD_TYPE;
using ::android::UNKNOWN_TRANSACTION;
using ::android::hardware::Status;
using ::android::hidl::base::V1_0::IBase;

// One stub with its fake and its table; other is a descriptor that is not the stub's.
struct Subject {
    const char* interface;
    const char* descriptor;
    const char* other;
    BnHwBase* stub;
    FakeState* state;
    std::vector<Case> cases;
};

class TrackStubs : public ::testing::Test {
  protected:
    void SetUp() override {
        host::resetSeams();
        ASSERT_GE(pipe.writeEnd(), 0);
        video = new FakeWifiDisplaySessionVideoTrack;
        videoCb = new FakeWifiDisplaySessionVideoTrackCb;
        audio = new FakeWifiDisplaySessionAudioTrack;
        audioCb = new FakeWifiDisplaySessionAudioTrackCb;
        image = new FakeWifiDisplaySessionImageTrack;
        imageCb = new FakeWifiDisplaySessionImageTrackCb;
        for (FakeState* s :
             {&video->state, &videoCb->state, &audio->state, &audioCb->state, &image->state, &imageCb->state}) {
            trackResults(*s);
        }
        stubs = {new BnHwWifiDisplaySessionVideoTrack(video), new BnHwWifiDisplaySessionVideoTrackCb(videoCb),
                 new BnHwWifiDisplaySessionAudioTrack(audio), new BnHwWifiDisplaySessionAudioTrackCb(audioCb),
                 new BnHwWifiDisplaySessionImageTrack(image), new BnHwWifiDisplaySessionImageTrackCb(imageCb)};
    }
    void TearDown() override { host::setTraceTags(0); }

    std::vector<Subject> subjects() {
        return {
            {"IWifiDisplaySessionVideoTrack", IWifiDisplaySessionVideoTrack::descriptor,
             IWifiDisplaySessionVideoTrackCb::descriptor, stubs[0].get(), &video->state,
             videoTrackCases(video->state, pipe.writeEnd())},
            {"IWifiDisplaySessionVideoTrackCb", IWifiDisplaySessionVideoTrackCb::descriptor,
             IWifiDisplaySessionImageTrackCb::descriptor, stubs[1].get(), &videoCb->state,
             videoTrackCbCases(videoCb->state)},
            {"IWifiDisplaySessionAudioTrack", IWifiDisplaySessionAudioTrack::descriptor,
             IWifiDisplaySessionVideoTrack::descriptor, stubs[2].get(), &audio->state, audioTrackCases(audio->state)},
            {"IWifiDisplaySessionAudioTrackCb", IWifiDisplaySessionAudioTrackCb::descriptor,
             IWifiDisplaySessionAudioTrack::descriptor, stubs[3].get(), &audioCb->state,
             audioTrackCbCases(audioCb->state)},
            {"IWifiDisplaySessionImageTrack", IWifiDisplaySessionImageTrack::descriptor,
             IWifiDisplaySessionVideoTrack::descriptor, stubs[4].get(), &image->state,
             imageTrackCases(image->state, pipe.writeEnd())},
            {"IWifiDisplaySessionImageTrackCb", IWifiDisplaySessionImageTrackCb::descriptor,
             IWifiDisplaySessionVideoTrackCb::descriptor, stubs[5].get(), &imageCb->state,
             imageTrackCbCases(imageCb->state)},
        };
    }

    Pipe pipe;
    sp<FakeWifiDisplaySessionVideoTrack> video;
    sp<FakeWifiDisplaySessionVideoTrackCb> videoCb;
    sp<FakeWifiDisplaySessionAudioTrack> audio;
    sp<FakeWifiDisplaySessionAudioTrackCb> audioCb;
    sp<FakeWifiDisplaySessionImageTrack> image;
    sp<FakeWifiDisplaySessionImageTrackCb> imageCb;
    std::vector<sp<BnHwBase>> stubs;
};

Want tokenCheck(const char* descriptor) { return {ParcelOp::EnforceInterface, std::strlen(descriptor) + 1}; }
const Want kOkStatus{ParcelOp::WriteInt32, 4};

std::string section(const Subject& s, const Case& c) {
    return "B:HIDL::" + std::string(s.interface) + "::" + c.name + "::server";
}

void expectReport(const Report& r, int event, const Subject& s, const Case& c, const std::string& args) {
    EXPECT_EQ(event, r.event);
    EXPECT_EQ("vendor.zol.hardware.wifidisplaysession", r.package);
    EXPECT_EQ("1.0", r.version);
    EXPECT_EQ(s.interface, r.interface);
    EXPECT_EQ(c.name, r.method);
    EXPECT_EQ(args, r.args);
}

// A refused request: nothing past the failing read, nothing written, nobody called or told.
void expectRefused(const Outcome& run, const FakeState& state, size_t callsBefore) {
    EXPECT_NE(OK, run.status);
    EXPECT_TRUE(run.replyOps.empty());
    EXPECT_EQ(0u, run.replySize);
    EXPECT_EQ(0, run.handedOver);
    EXPECT_TRUE(run.trace.empty());
    EXPECT_TRUE(run.reports.empty());
    EXPECT_EQ(callsBefore, state.callCount());
}

TEST_F(TrackStubs, TablesCoverEveryMethodInCodeOrder) {
    const std::vector<size_t> sizes{4, 7, 5, 7, 5, 6};
    const auto all = subjects();
    ASSERT_EQ(sizes.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_EQ(sizes[i], all[i].cases.size()) << all[i].interface;
        for (size_t k = 0; k < all[i].cases.size(); ++k) EXPECT_EQ(k + 1, all[i].cases[k].code);
    }
}

TEST_F(TrackStubs, EveryHandlerReadsCallsAndReplies) {
    for (const Subject& s : subjects()) {
        for (const Case& c : s.cases) {
            SCOPED_TRACE(std::string(s.interface) + "::" + c.name);
            const size_t before = s.state->callCount();
            const Outcome run = runHandler(c, s.stub, writeRequest(c, s.descriptor));

            EXPECT_EQ(OK, run.status);
            expectOps(after(tokenCheck(s.descriptor), c.reads), run.dataOps);
            expectOps(after(kOkStatus, c.replyWrites), run.replyOps);
            // A void method leaves its reply for the platform to send; the others hand it over.
            EXPECT_EQ(c.voidMethod ? 0 : 1, run.handedOver);
            EXPECT_TRUE(run.handedOwnReply);
            EXPECT_EQ(before + 1, s.state->callCount());
            EXPECT_EQ(c.call, s.state->lastCall());
            EXPECT_EQ((std::vector<std::string>{section(s, c), "E"}), run.trace);
            ASSERT_EQ(2u, run.reports.size());
            expectReport(run.reports[0], 0, s, c, c.call);
            // For a void method this is the method with no address at all.
            expectReport(run.reports[1], 1, s, c, c.results);
        }
    }
}

// The replies as the client receives them: the OK status, then exactly the results, with no
// 32-bit value before the two of createMediaTrack and the 52-byte description as one buffer.
TEST_F(TrackStubs, RepliesHoldTheStatusAndExactlyTheResults) {
    for (const Subject& s : subjects()) {
        for (const Case& c : s.cases) {
            SCOPED_TRACE(std::string(s.interface) + "::" + c.name);
            Parcel data;
            writeRequest(c, s.descriptor).receive(&data);
            Parcel reply;
            ASSERT_EQ(OK, c.handler(s.stub, data, &reply, [](Parcel&) {}));
            Parcel received;
            transfer(reply, &received);
            Status status;
            ASSERT_EQ(OK, ::android::hardware::readFromParcel(&status, received));
            EXPECT_TRUE(status.isOk());
            size_t objects = 0;
            if (c.valueMethod) {
                int32_t value = 0;
                ASSERT_EQ(OK, received.readInt32(&value));
                EXPECT_EQ(s.state->value, value);
            } else if (c.name == "createMediaTrack") {
                int64_t result = 0, trackId = 0;
                ASSERT_EQ(OK, received.readInt64(&result));
                ASSERT_EQ(OK, received.readInt64(&trackId));
                EXPECT_EQ(s.state->i64, result);
                EXPECT_EQ(s.state->i64 + 1, trackId);
            } else if (c.name == "getTrackInfo") {
                int32_t result = 0;
                ASSERT_EQ(OK, received.readInt32(&result));
                EXPECT_EQ(s.state->i32, result);
                size_t handle = 0;
                const void* info = nullptr;
                ASSERT_EQ(OK, received.readBuffer(52, &handle, &info));
                EXPECT_EQ(describe(s.state->media), describe(*static_cast<const mediaInfo*>(info)));
                objects = 1;
            } else {
                ASSERT_TRUE(c.voidMethod);
            }
            EXPECT_EQ(0u, received.dataAvail());
            EXPECT_EQ(objects, received.objectsCount());
        }
    }
}

// Literal layouts for the forms these interfaces add, so that the table's composition is pinned
// down by hand as well: objects are numbered per parcel in writing order.
std::vector<Op> opsOfRecords(const std::vector<host::ParcelOpRecord>& records) {
    std::vector<Op> out;
    for (const auto& r : records)
        out.push_back(Op{r.op, r.size, r.parent, r.parent == host::kNoHandle ? 0 : r.parentOffset});
    return out;
}

TEST_F(TrackStubs, LiteralLayoutsOfTheTrackForms) {
    using P = ParcelOp;
    const auto all = subjects();
    const Subject& videoTrack = all[0];
    const Subject& audioTrack = all[2];
    const size_t videoToken = std::strlen(IWifiDisplaySessionVideoTrack::descriptor) + 1;
    const size_t audioToken = std::strlen(IWifiDisplaySessionAudioTrack::descriptor) + 1;
    auto run = [](const Subject& s, const char* name) {
        const Case& c = named(s.cases, name);
        return runHandler(c, s.stub, writeRequest(c, s.descriptor));
    };

    // encode: the buffer handle (one descriptor, two integers: 12 + 3 * 4 bytes) is object 0, the
    // sample object 1, its handle (one descriptor, three integers) hangs at 16 of it.
    Outcome out = run(videoTrack, "encode");
    EXPECT_EQ((std::vector<Op>{{P::EnforceInterface, videoToken},
                               {P::ReadInt64, 8},
                               {P::ReadNullableNativeHandle, 24},
                               {P::ReadBuffer, 64},
                               {P::ReadNullableEmbeddedNativeHandle, 28, 1, 16}}),
              opsOfRecords(out.dataOps));
    EXPECT_EQ((std::vector<Op>{{P::WriteInt32, 4}, {P::WriteInt32, 4}}), opsOfRecords(out.replyOps));

    // createMediaTrack: two unsigned values and the binder; the status and two signed values back.
    out = run(videoTrack, "createMediaTrack");
    EXPECT_EQ((std::vector<Op>{{P::EnforceInterface, videoToken},
                               {P::ReadUint64, 8},
                               {P::ReadUint64, 8},
                               {P::ReadNullableStrongBinder, 0}}),
              opsOfRecords(out.dataOps));
    EXPECT_EQ((std::vector<Op>{{P::WriteInt32, 4}, {P::WriteInt64, 8}, {P::WriteInt64, 8}}),
              opsOfRecords(out.replyOps));

    // getTrackInfo: the status, the 32-bit result and the description as one top-level buffer.
    for (const Subject* s : {&all[0], &all[2], &all[4]}) {
        SCOPED_TRACE(s->interface);
        out = run(*s, "getTrackInfo");
        EXPECT_EQ((std::vector<Op>{{P::WriteInt32, 4}, {P::WriteInt32, 4}, {P::WriteBuffer, 52}}),
                  opsOfRecords(out.replyOps));
    }

    // setProxyAvailability: the 64-bit value, then the boolean; only the status back.
    out = run(audioTrack, "setProxyAvailability");
    EXPECT_EQ((std::vector<Op>{{P::EnforceInterface, audioToken}, {P::ReadInt64, 8}, {P::ReadBool, 1}}),
              opsOfRecords(out.dataOps));
    EXPECT_EQ((std::vector<Op>{{P::WriteInt32, 4}}), opsOfRecords(out.replyOps));

    // trackInfoUpdated: one flat buffer of the structure's size, after the 64-bit value.
    const std::vector<std::pair<size_t, size_t>> flat{{1, 36}, {3, 52}, {5, 16}};
    for (const auto& [index, size] : flat) {
        SCOPED_TRACE(all[index].interface);
        out = run(all[index], "trackInfoUpdated");
        EXPECT_EQ((std::vector<Op>{{P::EnforceInterface, std::strlen(all[index].descriptor) + 1},
                                   {P::ReadInt64, 8},
                                   {P::ReadBuffer, size}}),
                  opsOfRecords(out.dataOps));
    }
}

TEST_F(TrackStubs, OnTransactSendsEveryCodeToItsHandlerWhateverTheFlags) {
    for (const Subject& s : subjects()) {
        for (const Case& c : s.cases) {
            for (uint32_t flags : {0u, 1u /* oneway */, 0xffffffffu}) {
                SCOPED_TRACE(std::string(s.interface) + "::" + c.name + " flags " + std::to_string(flags));
                Parcel data;
                writeRequest(c, s.descriptor).receive(&data);
                Parcel reply;
                int handed = 0;
                const status_t status = s.stub->onTransact(c.code, data, &reply, flags, [&](Parcel&) { ++handed; });
                EXPECT_EQ(OK, status);
                EXPECT_EQ(c.voidMethod ? 0 : 1, handed);
                EXPECT_EQ(c.call, s.state->lastCall());
                // A void reply holds the OK status alone: the 32-bit status code.
                if (c.voidMethod) {
                    EXPECT_EQ(4u, reply.dataSize());
                }
            }
        }
    }
}

// Codes outside the table go to the base stub.
TEST_F(TrackStubs, OtherCodesGoToTheBaseStub) {
    for (const Subject& s : subjects()) expectOtherCodesGoToTheBaseStub(s);
}

TEST_F(TrackStubs, WrongTokenIsRefusedBeforeAnythingElse) {
    for (const Subject& s : subjects()) {
        const std::string cut(s.descriptor, std::strlen(s.descriptor) - 1);
        for (const Case& c : s.cases) {
            for (const char* token : {s.other, IBase::descriptor, IWifiDisplaySession::descriptor, "", cut.c_str()}) {
                SCOPED_TRACE(std::string(s.interface) + "::" + c.name + " token '" + token + "'");
                const size_t before = s.state->callCount();
                const Outcome run = runHandler(c, s.stub, writeRequest(c, token));
                EXPECT_EQ(BAD_TYPE, run.status);
                EXPECT_EQ(static_cast<status_t>(0x80000001), run.status);
                ASSERT_EQ(1u, run.dataOps.size());
                EXPECT_EQ(ParcelOp::EnforceInterface, run.dataOps[0].op);
                expectRefused(run, *s.state, before);
            }
            SCOPED_TRACE(std::string(s.interface) + "::" + c.name + " without a token");
            const size_t before = s.state->callCount();
            const Outcome run = runHandler(c, s.stub, flattened(Parcel()));
            EXPECT_EQ(BAD_TYPE, run.status);
            expectRefused(run, *s.state, before);
        }
    }
}

// The request cut after every write it is made of (so after every argument, and between the
// sample and its handle): the read that finds nothing fails, and its status comes back.
TEST_F(TrackStubs, TruncatedRequestsReturnTheFailedReadsStatus) {
    for (const Subject& s : subjects()) {
        for (const Case& c : s.cases) {
            size_t writes = 0;
            writeRequest(c, s.descriptor, SIZE_MAX, &writes);
            ASSERT_GT(writes, 1u);
            for (size_t cut = 1; cut < writes; ++cut) {
                SCOPED_TRACE(std::string(s.interface) + "::" + c.name + " cut after write " + std::to_string(cut));
                const size_t before = s.state->callCount();
                const Outcome run = runHandler(c, s.stub, writeRequest(c, s.descriptor, cut));
                expectRefused(run, *s.state, before);
                ASSERT_FALSE(run.dataOps.empty());
                EXPECT_EQ(run.dataOps.back().result, run.status) << describeOp(run.dataOps.back());
                for (size_t i = 0; i + 1 < run.dataOps.size(); ++i) EXPECT_EQ(OK, run.dataOps[i].result);
                // Nothing is read past the failure: the reads made are a prefix of the full list.
                const Wants full = after(tokenCheck(s.descriptor), c.reads);
                ASSERT_LE(run.dataOps.size(), full.size());
                for (size_t i = 0; i < run.dataOps.size(); ++i) {
                    EXPECT_EQ(host::toString(full[i].op), std::string(host::toString(run.dataOps[i].op)));
                }
            }
        }
    }
}

// Each reply write made to fail in turn. The OK status write is not looked at; a failing result
// write ends the writing, and the handler returns its status without handing the reply over,
// still ending the trace section and making the exit report. A void method writes only the
// status, and returns OK whatever that write answered.
TEST_F(TrackStubs, FailingReplyWrites) {
    const status_t injected = ::android::NO_MEMORY;
    for (const Subject& s : subjects()) {
        for (const Case& c : s.cases) {
            const Request request = writeRequest(c, s.descriptor);
            const Outcome clean = runHandler(c, s.stub, request);
            ASSERT_EQ(OK, clean.status);
            std::vector<size_t> replyAt;
            for (size_t i = 0; i < clean.allOps.size(); ++i) {
                if (clean.allOps[i].parcel != clean.allOps.front().parcel) replyAt.push_back(i);
            }
            ASSERT_EQ(clean.replyOps.size(), replyAt.size());
            ASSERT_EQ(c.voidMethod ? 1u : 2u, std::min<size_t>(replyAt.size(), 2));

            for (size_t k = 0; k < replyAt.size(); ++k) {
                SCOPED_TRACE(std::string(s.interface) + "::" + c.name + " reply write " + std::to_string(k) + " fails");
                const Outcome run = runHandler(c, s.stub, request, replyAt[k], injected);
                EXPECT_EQ(c.call, s.state->lastCall());
                EXPECT_EQ((std::vector<std::string>{section(s, c), "E"}), run.trace);
                ASSERT_EQ(2u, run.reports.size());
                expectReport(run.reports[1], 1, s, c, c.results);
                if (k == 0) {
                    EXPECT_EQ(OK, run.status);
                    EXPECT_EQ(c.voidMethod ? 0 : 1, run.handedOver);
                    EXPECT_EQ(clean.replyOps.size(), run.replyOps.size());
                    continue;
                }
                EXPECT_EQ(injected, run.status);
                EXPECT_EQ(0, run.handedOver);
                ASSERT_EQ(k + 1, run.replyOps.size()) << "writing goes on after a failure";
                EXPECT_EQ(injected, run.replyOps.back().result);
            }
        }
    }
}

}  // namespace
}  // namespace stubtest
