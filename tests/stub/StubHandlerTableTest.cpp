// Every handler of the session stub and of the session callback stub, called directly with a
// request written as a proxy writes it: what it reads, what it writes to the reply, what reaches
// the implementation, the reply callback, the trace section and the reports; then the same
// requests refused (wrong token, cut short) and replies whose writes fail.

#include <cstring>

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/Status.h>
#include <host/Seams.h>

#include "SessionCases.h"
#include "support/Factories.h"
#include "support/ParcelUtil.h"

namespace stubtest {
namespace {

using ::android::BAD_TYPE;
using ::android::UNKNOWN_TRANSACTION;
using ::android::hardware::Status;
using ::android::hidl::base::V1_0::IBase;

// One stub with its fake and its table.
struct Subject {
    const char* interface;
    const char* descriptor;
    BnHwBase* stub;
    FakeState* state;
    std::vector<Case> cases;
};

class StubHandlers : public ::testing::Test {
  protected:
    void SetUp() override {
        registerAllStubFactories();
        host::resetSeams();
        session = new FakeWifiDisplaySession;
        distinctResults(session->state);
        sessionStub = new BnHwWifiDisplaySession(session);
        callback = new FakeWifiDisplaySessionCb;
        distinctResults(callback->state);
        callbackStub = new BnHwWifiDisplaySessionCb(callback);
    }
    void TearDown() override { host::setTraceTags(0); }

    std::vector<Subject> subjects() {
        return {
            {"IWifiDisplaySession", IWifiDisplaySession::descriptor, sessionStub.get(), &session->state,
             sessionCases(session->state)},
            {"IWifiDisplaySessionCb", IWifiDisplaySessionCb::descriptor, callbackStub.get(), &callback->state,
             sessionCbCases(callback->state)},
        };
    }

    sp<FakeWifiDisplaySession> session;
    sp<BnHwWifiDisplaySession> sessionStub;
    sp<FakeWifiDisplaySessionCb> callback;
    sp<BnHwWifiDisplaySessionCb> callbackStub;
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

TEST_F(StubHandlers, EveryHandlerReadsCallsAndReplies) {
    for (const Subject& s : subjects()) {
        for (const Case& c : s.cases) {
            SCOPED_TRACE(c.name);
            const size_t before = s.state->callCount();
            const Outcome run = runHandler(c, s.stub, writeRequest(c, s.descriptor));

            EXPECT_EQ(OK, run.status);
            expectOps(after(tokenCheck(s.descriptor), c.reads), run.dataOps);
            expectOps(after(kOkStatus, c.replyWrites), run.replyOps);
            EXPECT_EQ(1, run.handedOver);
            EXPECT_TRUE(run.handedOwnReply);
            EXPECT_EQ(before + 1, s.state->callCount());
            EXPECT_EQ(c.call, s.state->lastCall());
            EXPECT_EQ((std::vector<std::string>{section(s, c), "E"}), run.trace);
            ASSERT_EQ(2u, run.reports.size());
            expectReport(run.reports[0], 0, s, c, c.call);
            expectReport(run.reports[1], 1, s, c, c.results);
        }
    }
}

// The replies of value methods, as the client receives them: the OK status, then exactly the
// implementation's value.
TEST_F(StubHandlers, ValueRepliesHoldTheStatusAndTheValue) {
    for (const Subject& s : subjects()) {
        for (const Case& c : s.cases) {
            if (!c.valueMethod) continue;
            SCOPED_TRACE(c.name);
            Parcel data;
            writeRequest(c, s.descriptor).receive(&data);
            Parcel reply;
            ASSERT_EQ(OK, c.handler(s.stub, data, &reply, [](Parcel&) {}));
            Parcel received;
            transfer(reply, &received);
            Status status;
            ASSERT_EQ(OK, ::android::hardware::readFromParcel(&status, received));
            EXPECT_TRUE(status.isOk());
            int32_t value = 0;
            ASSERT_EQ(OK, received.readInt32(&value));
            EXPECT_EQ(s.state->value, value);
            EXPECT_EQ(0u, received.dataAvail());
        }
    }
}

// Literal layouts for the forms with embedded data, so that the table's composition is pinned
// down by hand as well: handles are numbered per parcel in writing order.
std::vector<Op> opsOfRecords(const std::vector<host::ParcelOpRecord>& records) {
    std::vector<Op> out;
    for (const auto& r : records) out.push_back(Op{r.op, r.size, r.parent, r.parent == host::kNoHandle ? 0 : r.parentOffset});
    return out;
}

TEST_F(StubHandlers, LiteralLayoutsOfEmbeddedForms) {
    using P = ParcelOp;
    const size_t sessionToken = std::strlen(IWifiDisplaySession::descriptor) + 1;
    const size_t cbToken = std::strlen(IWifiDisplaySessionCb::descriptor) + 1;
    const auto sessionTable = sessionCases(session->state);
    const auto cbTable = sessionCbCases(callback->state);

    // createSession: a null binder is object 0; each deviceInfo's strings hang at 0 and 16.
    Outcome run = runHandler(named(sessionTable, "createSession"), sessionStub.get(),
                         writeRequest(named(sessionTable, "createSession"), IWifiDisplaySession::descriptor));
    EXPECT_EQ((std::vector<Op>{{P::EnforceInterface, sessionToken},
                               {P::ReadNullableStrongBinder, 0},
                               {P::ReadInt64, 8},
                               {P::ReadBuffer, 56},
                               {P::ReadEmbeddedBuffer, 10, 1, 0},
                               {P::ReadEmbeddedBuffer, 18, 1, 16},
                               {P::ReadBuffer, 56},
                               {P::ReadEmbeddedBuffer, 12, 4, 0},
                               {P::ReadEmbeddedBuffer, 18, 4, 16}}),
              opsOfRecords(run.dataOps));
    EXPECT_EQ((std::vector<Op>{{P::WriteInt32, 4}, {P::WriteInt32, 4}, {P::WriteInt64, 8}}), opsOfRecords(run.replyOps));

    // getConfigItems: header, element array, then each string at i * 16 of the array.
    run = runHandler(named(sessionTable, "getConfigItems"), sessionStub.get(),
                     writeRequest(named(sessionTable, "getConfigItems"), IWifiDisplaySession::descriptor));
    EXPECT_EQ((std::vector<Op>{{P::WriteInt32, 4},
                               {P::WriteInt32, 4},
                               {P::WriteBuffer, 16},
                               {P::WriteEmbeddedBuffer, 48, 0, 0},
                               {P::WriteEmbeddedBuffer, 31, 1, 0},
                               {P::WriteEmbeddedBuffer, 1, 1, 16},
                               {P::WriteEmbeddedBuffer, 26, 1, 32}}),
              opsOfRecords(run.replyOps));

    // notify: a string of its own, then a string vector.
    run = runHandler(named(cbTable, "notify"), callbackStub.get(),
                     writeRequest(named(cbTable, "notify"), IWifiDisplaySessionCb::descriptor));
    EXPECT_EQ((std::vector<Op>{{P::EnforceInterface, cbToken},
                               {P::ReadInt64, 8},
                               {P::ReadBuffer, 16},
                               {P::ReadEmbeddedBuffer, 16, 0, 0},
                               {P::ReadBuffer, 16},
                               {P::ReadNullableEmbeddedBuffer, 48, 2, 0},
                               {P::ReadEmbeddedBuffer, 12, 3, 0},
                               {P::ReadEmbeddedBuffer, 1, 3, 16},
                               {P::ReadEmbeddedBuffer, 8, 3, 32}}),
              opsOfRecords(run.dataOps));

    // notifyUIBCGenericEvent: the touch vectors at 16, 32 and 48 of the event, then the 64-bit value.
    run = runHandler(named(cbTable, "notifyUIBCGenericEvent"), callbackStub.get(),
                     writeRequest(named(cbTable, "notifyUIBCGenericEvent"), IWifiDisplaySessionCb::descriptor));
    EXPECT_EQ((std::vector<Op>{{P::EnforceInterface, cbToken},
                               {P::ReadBuffer, 120},
                               {P::ReadNullableEmbeddedBuffer, 2, 0, 16},
                               {P::ReadNullableEmbeddedBuffer, 16, 0, 32},
                               {P::ReadNullableEmbeddedBuffer, 8, 0, 48},
                               {P::ReadInt64, 8}}),
              opsOfRecords(run.dataOps));
}

// Empty vectors: an element buffer of 0 bytes is still read or written, and no element string.
TEST_F(StubHandlers, EmptyVectorsStillTakeTheirElementBuffer) {
    session->state.strings = hidl_vec<hidl_string>{};
    const auto table = sessionCases(session->state);
    for (const char* name : {"getConfigItems", "setSessionResolution"}) {
        SCOPED_TRACE(name);
        const Case& c = named(table, name);
        const Outcome run = runHandler(c, sessionStub.get(), writeRequest(c, IWifiDisplaySession::descriptor));
        EXPECT_EQ(OK, run.status);
        expectOps(after(tokenCheck(IWifiDisplaySession::descriptor), c.reads), run.dataOps);
        expectOps(after(kOkStatus, c.replyWrites), run.replyOps);
        EXPECT_EQ(c.call, session->state.lastCall());
    }
}

TEST_F(StubHandlers, OnTransactSendsEveryCodeToItsHandlerWhateverTheFlags) {
    for (const Subject& s : subjects()) {
        for (const Case& c : s.cases) {
            for (uint32_t flags : {0u, 1u /* oneway */, 0xffffffffu}) {
                SCOPED_TRACE(c.name + " flags " + std::to_string(flags));
                Parcel data;
                writeRequest(c, s.descriptor).receive(&data);
                Parcel reply;
                int handed = 0;
                const status_t status =
                    s.stub->onTransact(c.code, data, &reply, flags, [&](Parcel&) { ++handed; });
                EXPECT_EQ(OK, status);
                EXPECT_EQ(1, handed);
                EXPECT_EQ(c.call, s.state->lastCall());
            }
        }
    }
}

// Codes outside the table go to the base stub.
TEST_F(StubHandlers, OtherCodesGoToTheBaseStub) {
    for (const Subject& s : subjects()) expectOtherCodesGoToTheBaseStub(s);
}

TEST_F(StubHandlers, WrongTokenIsRefusedBeforeAnythingElse) {
    for (const Subject& s : subjects()) {
        const char* other =
            s.descriptor == IWifiDisplaySession::descriptor ? IWifiDisplaySessionCb::descriptor : IWifiDisplaySession::descriptor;
        for (const Case& c : s.cases) {
            for (const char* token : {other, IBase::descriptor, "", "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessio"}) {
                SCOPED_TRACE(c.name + " token '" + token + "'");
                const size_t before = s.state->callCount();
                const Outcome run = runHandler(c, s.stub, writeRequest(c, token));
                EXPECT_EQ(BAD_TYPE, run.status);
                EXPECT_EQ(static_cast<status_t>(0x80000001), run.status);
                ASSERT_EQ(1u, run.dataOps.size());
                EXPECT_EQ(ParcelOp::EnforceInterface, run.dataOps[0].op);
                expectRefused(run, *s.state, before);
            }
            SCOPED_TRACE(c.name + " without a token");
            const size_t before = s.state->callCount();
            const Outcome run = runHandler(c, s.stub, flattened(Parcel()));
            EXPECT_EQ(BAD_TYPE, run.status);
            expectRefused(run, *s.state, before);
        }
    }
}

// The request cut after every write it is made of (so after every argument, and inside every
// argument with embedded data): the read that finds nothing fails, and its status comes back.
TEST_F(StubHandlers, TruncatedRequestsReturnTheFailedReadsStatus) {
    for (const Subject& s : subjects()) {
        for (const Case& c : s.cases) {
            size_t writes = 0;
            writeRequest(c, s.descriptor, SIZE_MAX, &writes);
            ASSERT_GT(writes, 1u);
            for (size_t cut = 1; cut < writes; ++cut) {
                SCOPED_TRACE(c.name + " cut after write " + std::to_string(cut));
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
// still ending the trace section and making the exit report.
TEST_F(StubHandlers, FailingReplyWrites) {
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

            for (size_t k = 0; k < replyAt.size(); ++k) {
                SCOPED_TRACE(c.name + " reply write " + std::to_string(k) + " fails");
                const Outcome run = runHandler(c, s.stub, request, replyAt[k], injected);
                EXPECT_EQ(c.call, s.state->lastCall());
                EXPECT_EQ((std::vector<std::string>{section(s, c), "E"}), run.trace);
                ASSERT_EQ(2u, run.reports.size());
                expectReport(run.reports[1], 1, s, c, c.results);
                if (k == 0) {
                    EXPECT_EQ(OK, run.status);
                    EXPECT_EQ(1, run.handedOver);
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
