/*
 * Checks how the outcome of a call is represented, sent and enforced. Status holds an exception
 * code, a transaction error and a message, and Return wraps either a value or a Status. The wire
 * tests write a Status into a Parcel, turn it into what a receiver would hold and read it back,
 * also from damaged input. The Return tests cover a rule about use: an unchecked failure is
 * reported on stderr when it is destroyed or overwritten, while taking the value of a failure or
 * asserting success on it ends the process.
 */
#include <csignal>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <hidl/Status.h>
#include <hwbinder/IBinder.h>  // Parcel.h names sp<IBinder> without defining it
#include <hwbinder/Parcel.h>
#include <utils/Errors.h>

using android::BAD_TYPE;
using android::DEAD_OBJECT;
using android::FAILED_TRANSACTION;
using android::OK;
using android::status_t;
using android::UNKNOWN_ERROR;
using android::hardware::Parcel;
using android::hardware::Return;
using android::hardware::Status;
using android::hardware::Void;

namespace {

// One Status with what its accessors should give. In the table, transactionError differs from OK
// just where the exception is EX_TRANSACTION_FAILED; message is the bare text and description the
// full rendering.
struct StatusCase {
    const char* name;
    Status status;
    int32_t exception;
    status_t transactionError;
    std::string message;
    std::string description;
};

TEST(Status, ConstructorsAndDescriptions) {
    // Begins as a failure with a message, so that setting OK has to clear the text as well as the
    // code.
    Status setFromOk = Status::fromExceptionCode(Status::EX_SECURITY, "x");
    setFromOk.setFromStatusT(OK);
    Status setFromDead;
    setFromDead.setFromStatusT(DEAD_OBJECT);
    Status setException;
    setException.setException(Status::EX_ILLEGAL_STATE, "bad state");
    // For a transaction failure the quoted part is the error's name, a colon, a space and the
    // message, so an empty message still gives 'DEAD_OBJECT: '. Values without a name are printed
    // as numbers, as in STATUS(-12345) and UNKNOWN_EXCEPTION(77). EX_TRANSACTION_FAILED given
    // without a cause is expected to fall back to FAILED_TRANSACTION, so its transaction error is
    // not OK.
    const StatusCase cases[] = {
        {"default", Status(), Status::EX_NONE, OK, "", "No error"},
        {"ok", Status::ok(), Status::EX_NONE, OK, "", "No error"},
        {"null pointer", Status::fromExceptionCode(Status::EX_NULL_POINTER), Status::EX_NULL_POINTER, OK, "",
         "Status(EX_NULL_POINTER): ''"},
        {"with C message", Status::fromExceptionCode(Status::EX_ILLEGAL_ARGUMENT, "no such track"),
         Status::EX_ILLEGAL_ARGUMENT, OK, "no such track", "Status(EX_ILLEGAL_ARGUMENT): 'no such track'"},
        {"with string message", Status::fromExceptionCode(Status::EX_UNSUPPORTED_OPERATION, std::string("later")),
         Status::EX_UNSUPPORTED_OPERATION, OK, "later", "Status(EX_UNSUPPORTED_OPERATION): 'later'"},
        {"null C message", Status::fromExceptionCode(Status::EX_SECURITY, static_cast<const char*>(nullptr)),
         Status::EX_SECURITY, OK, "", "Status(EX_SECURITY): ''"},
        {"transaction failed without cause", Status::fromExceptionCode(Status::EX_TRANSACTION_FAILED),
         Status::EX_TRANSACTION_FAILED, FAILED_TRANSACTION, "",
         "Status(EX_TRANSACTION_FAILED): 'FAILED_TRANSACTION: '"},
        {"fromStatusT OK", Status::fromStatusT(OK), Status::EX_NONE, OK, "", "No error"},
        {"fromStatusT dead", Status::fromStatusT(DEAD_OBJECT), Status::EX_TRANSACTION_FAILED, DEAD_OBJECT, "",
         "Status(EX_TRANSACTION_FAILED): 'DEAD_OBJECT: '"},
        {"fromStatusT bad type", Status::fromStatusT(BAD_TYPE), Status::EX_TRANSACTION_FAILED, BAD_TYPE, "",
         "Status(EX_TRANSACTION_FAILED): 'BAD_TYPE: '"},
        {"fromStatusT unnamed", Status::fromStatusT(-12345), Status::EX_TRANSACTION_FAILED, -12345, "",
         "Status(EX_TRANSACTION_FAILED): 'STATUS(-12345): '"},
        {"setFromStatusT OK", setFromOk, Status::EX_NONE, OK, "", "No error"},
        {"setFromStatusT dead", setFromDead, Status::EX_TRANSACTION_FAILED, DEAD_OBJECT, "",
         "Status(EX_TRANSACTION_FAILED): 'DEAD_OBJECT: '"},
        {"setException", setException, Status::EX_ILLEGAL_STATE, OK, "bad state",
         "Status(EX_ILLEGAL_STATE): 'bad state'"},
        {"unknown exception", Status::fromExceptionCode(77, "odd"), 77, OK, "odd",
         "Status(UNKNOWN_EXCEPTION(77)): 'odd'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.exception, c.status.exceptionCode());
        // Success is decided by the exception code, so an unknown positive code such as 77 is
        // still a failure.
        EXPECT_EQ(c.exception == Status::EX_NONE, c.status.isOk());
        EXPECT_EQ(c.transactionError, c.status.transactionError());
        EXPECT_EQ(c.message, c.status.exceptionMessage());
        EXPECT_EQ(c.description, c.status.description());
        EXPECT_EQ(c.description, android::hardware::toString(c.status));
    }
}

TEST(Status, CopiesAndMovesCarryEverything) {
    Status original = Status::fromExceptionCode(Status::EX_ILLEGAL_ARGUMENT, "why");
    Status copy = original;
    EXPECT_EQ(original.description(), copy.description());
    Status moved = std::move(copy);
    EXPECT_EQ("why", moved.exceptionMessage());
    Status dead = Status::fromStatusT(DEAD_OBJECT);
    // The target already holds a different failure whose transaction error is OK, so the
    // assignment has to replace that field too.
    moved = dead;
    EXPECT_EQ(DEAD_OBJECT, moved.transactionError());
}

// ---- wire form ----

// Writes with the writer's part, then rebuilds the parcel as a receiver would see it.
template <typename Write>
status_t receive(Write write, Parcel* received) {
    Parcel written;
    // The callback's own result is not looked at, so a callback that can fail has to assert inside
    // itself.
    write(written);
    host::WireParcel wire;
    status_t err = written.flatten(&wire);
    if (err != OK) return err;
    // The wire form is moved into the receiving parcel, which is ready for reading only when this
    // returns OK.
    return received->rebuild(std::move(wire));
}

TEST(StatusWire, RoundTrip) {
    // Besides named codes, -1000 and 42 have to cross unchanged instead of being mapped to a known
    // exception.
    const Status statuses[] = {
        Status::ok(),
        Status::fromExceptionCode(Status::EX_NULL_POINTER),
        Status::fromExceptionCode(Status::EX_ILLEGAL_ARGUMENT, "bad index 7"),
        Status::fromStatusT(DEAD_OBJECT),
        Status::fromStatusT(UNKNOWN_ERROR),
        Status::fromExceptionCode(-1000, "unknown negative"),
        Status::fromExceptionCode(42, "unknown positive"),
    };
    for (const auto& sent : statuses) {
        SCOPED_TRACE(sent.description());
        Parcel received;
        ASSERT_EQ(OK, receive([&](Parcel& p) { ASSERT_EQ(OK, android::hardware::writeToParcel(sent, &p)); },
                              &received));
        // Starts as a different failure, so that reading has to replace all three fields, even for
        // an ok status that carries no message on the wire.
        Status got = Status::fromExceptionCode(Status::EX_SECURITY, "overwritten");
        ASSERT_EQ(OK, android::hardware::readFromParcel(&got, received));
        EXPECT_EQ(sent.exceptionCode(), got.exceptionCode());
        EXPECT_EQ(sent.transactionError(), got.transactionError());
        EXPECT_EQ(sent.exceptionMessage(), got.exceptionMessage());
        EXPECT_EQ(sent.description(), got.description());
        EXPECT_EQ(0u, received.dataAvail());  // nothing left over
    }
}

TEST(StatusWire, OkIsOneInt32AndAFailureCarriesCodeAndMessage) {
    Parcel ok;
    ASSERT_EQ(OK, android::hardware::writeToParcel(Status::ok(), &ok));
    EXPECT_EQ(4u, ok.dataSize());

    Parcel received;
    ASSERT_EQ(OK, receive(
                      [](Parcel& p) {
                          ASSERT_EQ(OK, android::hardware::writeToParcel(Status::fromStatusT(DEAD_OBJECT), &p));
                      },
                      &received));
    // The fields are read in the order they were written: exception, transaction error, message.
    // Swapping two reads would exchange the codes without any read failing.
    int32_t exception = 0, code = 0;
    ASSERT_EQ(OK, received.readInt32(&exception));
    ASSERT_EQ(OK, received.readInt32(&code));
    const char* message = received.readCString();
    EXPECT_EQ(Status::EX_TRANSACTION_FAILED, exception);
    EXPECT_EQ(DEAD_OBJECT, code);
    // An empty message still travels as an empty string; null would mean that no terminated string
    // was found.
    ASSERT_NE(nullptr, message);
    EXPECT_STREQ("", message);
}

TEST(StatusWire, MalformedStatusIsAnErrorAndLeavesTheTargetAlone) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*write)(Parcel&);
    };
    // Each row breaks the stream at a different point, from no bytes at all to a message that
    // never ends.
    const Case cases[] = {
        {"empty", [](Parcel&) {}},
        {"exception only", [](Parcel& p) { p.writeInt32(Status::EX_NULL_POINTER); }},
        {"no message", [](Parcel& p) {
             p.writeInt32(Status::EX_TRANSACTION_FAILED);
             p.writeInt32(DEAD_OBJECT);
         }},
        {"unterminated message", [](Parcel& p) {
             p.writeInt32(Status::EX_ILLEGAL_STATE);
             // Zero is OK, the transaction error of an exception that is not a transaction
             // failure, so the fault in this row lies in the message alone.
             p.writeInt32(0);
             // Four equal bytes read the same in either byte order.
             p.writeInt32(0x41414141);  // "AAAA" with no terminator
         }},
        {"short exception", [](Parcel& p) { p.writeUint8(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Parcel received;
        ASSERT_EQ(OK, receive(c.write, &received));
        Status target = Status::fromExceptionCode(Status::EX_SECURITY, "untouched");
        // The reader has to gather all fields before storing any. If it stored the exception as it
        // came, the "exception only" row would leave EX_NULL_POINTER in the target.
        EXPECT_NE(OK, android::hardware::readFromParcel(&target, received));
        EXPECT_EQ(Status::EX_SECURITY, target.exceptionCode());
        EXPECT_EQ("untouched", target.exceptionMessage());
    }
}

// Writing does not make a parcel readable; it has to be flattened and rebuilt first, as receive
// does. The failed read must leave the target as it was.
TEST(StatusWire, WrittenParcelCannotBeReadBack) {
    Parcel written;
    ASSERT_EQ(OK, android::hardware::writeToParcel(Status::ok(), &written));
    Status target = Status::fromExceptionCode(Status::EX_SECURITY);
    EXPECT_NE(OK, android::hardware::readFromParcel(&target, written));
    EXPECT_EQ(Status::EX_SECURITY, target.exceptionCode());
}

// ---- Return ----

TEST(Return, ValueAndStatus) {
    Return<int32_t> good(7);
    EXPECT_TRUE(good.isOk());
    EXPECT_EQ(7, static_cast<int32_t>(good));
    EXPECT_EQ(7, good.withDefault(-1));
    EXPECT_EQ("No error", good.description());
    EXPECT_FALSE(good.isDeadObject());

    Return<int32_t> failed(Status::fromExceptionCode(Status::EX_ILLEGAL_STATE, "later"));
    EXPECT_FALSE(failed.isOk());
    // The fallback is returned in place of a value, without ending the process as a direct
    // conversion would.
    EXPECT_EQ(-1, failed.withDefault(-1));
    EXPECT_EQ("Status(EX_ILLEGAL_STATE): 'later'", failed.description());

    Return<bool> dead(Status::fromStatusT(DEAD_OBJECT));
    EXPECT_TRUE(dead.isDeadObject());
    EXPECT_FALSE(dead.isOk());
    // Also a transaction failure, but with another error: isDeadObject goes by the transaction
    // error and not by the exception code.
    Return<bool> otherFailure(Status::fromStatusT(BAD_TYPE));
    EXPECT_FALSE(otherFailure.isDeadObject());
    EXPECT_FALSE(otherFailure.isOk());

    Return<void> v = Void();
    EXPECT_TRUE(v.isOk());
    // Returns normally on success; on a failure this call would end the process.
    v.assertOk();
    Return<void> vf(Status::fromExceptionCode(Status::EX_NULL_POINTER));
    EXPECT_EQ(Status::EX_NULL_POINTER, android::hardware::details::statusOf(vf).exceptionCode());
}

TEST(Return, MoveCarriesValueAndStatus) {
    Return<std::string> a(std::string("moved"));
    Return<std::string> b(std::move(a));
    EXPECT_EQ("moved", static_cast<std::string>(b));
    Return<std::string> c(Status::fromStatusT(DEAD_OBJECT));
    // Besides testing the value, this marks the failure as checked, so the assignment below has no
    // unchecked failure to report.
    EXPECT_FALSE(c.isOk());
    // Replaces the failure with both the value and the success of b; carrying over just one of
    // them would break one of the next two checks.
    c = std::move(b);
    EXPECT_TRUE(c.isOk());
    EXPECT_EQ("moved", c.withDefault("none"));
}

TEST(ReturnDeathTest, ValueOfFailedCallEndsTheProcess) {
    // The implicit conversion to int32_t is what aborts. The expected text is a regular
    // expression, hence the escaped parentheses.
    EXPECT_EXIT(
        {
            Return<int32_t> failed(Status::fromStatusT(DEAD_OBJECT));
            int32_t value = failed;
            (void)value;
        },
        testing::KilledBySignal(SIGABRT),
        "Attempted to retrieve value from failed HIDL call: Status\\(EX_TRANSACTION_FAILED\\): 'DEAD_OBJECT: '");
    // Checking first does not make the value available.
    EXPECT_DEATH(
        {
            Return<int32_t> failed(Status::fromExceptionCode(Status::EX_NULL_POINTER, "gone"));
            (void)failed.isOk();
            (void)static_cast<int32_t>(failed);
        },
        "Attempted to retrieve value from failed HIDL call: Status\\(EX_NULL_POINTER\\): 'gone'");
}

// The text begins with a capital "Failed", whereas the warning for an unchecked failure has
// "failed", so a case-sensitive search tells the two apart.
TEST(ReturnDeathTest, AssertOkOnFailureEndsTheProcess) {
    EXPECT_EXIT(
        {
            Return<void> failed(Status::fromStatusT(BAD_TYPE));
            failed.assertOk();
        },
        testing::KilledBySignal(SIGABRT),
        "Failed HIDL return status not checked: Status\\(EX_TRANSACTION_FAILED\\): 'BAD_TYPE: '");
    // Works on a temporary as well, the shape it has when a call's result is asserted directly.
    EXPECT_DEATH(Return<int32_t>(Status::fromExceptionCode(Status::EX_ILLEGAL_ARGUMENT)).assertOk(),
                 "Failed HIDL return status not checked: Status\\(EX_ILLEGAL_ARGUMENT\\): ''");
}

// Runs body in this process and returns what it wrote to stderr. The Return under test must be
// created and destroyed inside body, or its warning would fall outside the capture. Taking a plain
// function pointer means the lambdas cannot capture anything.
std::string stderrOf(void (*body)()) {
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

TEST(Return, UncheckedFailureOnlyWarns) {
    // The named object lives to the end of the lambda and is destroyed there without having been
    // looked at, which brings up the warning.
    const std::string warning = stderrOf([] { Return<int32_t> failed(Status::fromStatusT(DEAD_OBJECT)); });
    EXPECT_NE(std::string::npos, warning.find("failed HIDL return status not checked: "
                                              "Status(EX_TRANSACTION_FAILED): 'DEAD_OBJECT: '"))
        << warning;
    // Still running: the warning does not end the process.
    SUCCEED();
}

// The first three cases show that isOk, withDefault and statusOf each count as a check even when
// the result is thrown away; the last two show that a success needs none.
TEST(Return, CheckedOrSuccessfulReturnsDoNotWarn) {
    EXPECT_EQ("", stderrOf([] {
                  Return<int32_t> failed(Status::fromStatusT(DEAD_OBJECT));
                  (void)failed.isOk();
              }));
    EXPECT_EQ("", stderrOf([] {
                  Return<int32_t> failed(Status::fromStatusT(DEAD_OBJECT));
                  (void)failed.withDefault(0);
              }));
    EXPECT_EQ("", stderrOf([] {
                  Return<void> failed(Status::fromStatusT(DEAD_OBJECT));
                  (void)android::hardware::details::statusOf(failed);
              }));
    EXPECT_EQ("", stderrOf([] { Return<int32_t> good(1); }));
    EXPECT_EQ("", stderrOf([] { Return<void> good = Void(); }));
}

TEST(Return, MoveTransfersTheCheckedState) {
    // Checked, then moved: neither holder warns.
    EXPECT_EQ("", stderrOf([] {
                  Return<int32_t> failed(Status::fromStatusT(DEAD_OBJECT));
                  (void)failed.isOk();
                  // The checked mark has to travel with the status, or moved would warn at the
                  // closing brace although the failure was already seen.
                  Return<int32_t> moved(std::move(failed));
              }));
    // Unchecked, then moved: exactly one warning, from the holder that has the status.
    const std::string once = stderrOf([] {
        Return<int32_t> failed(Status::fromStatusT(DEAD_OBJECT));
        // Both objects are destroyed here; if the source kept its failure, the warning would come
        // twice.
        Return<int32_t> moved(std::move(failed));
    });
    const std::string needle = "not checked";
    const size_t first = once.find(needle);
    ASSERT_NE(std::string::npos, first) << once;
    // Searching from just past the first hit finds a second warning if there is one.
    EXPECT_EQ(std::string::npos, once.find(needle, first + 1)) << once;
    // An unchecked failure overwritten by assignment is reported as it goes.
    const std::string overwritten = stderrOf([] {
        Return<int32_t> failed(Status::fromStatusT(DEAD_OBJECT));
        // Once this assignment is done the object holds a success, so its destructor has nothing
        // left to report and the warning must come from the assignment itself.
        failed = Return<int32_t>(1);
    });
    EXPECT_NE(std::string::npos, overwritten.find("overwritten without being checked")) << overwritten;
    // Moved, then checked through the new holder.
    EXPECT_EQ("", stderrOf([] {
                  Return<void> failed(Status::fromStatusT(DEAD_OBJECT));
                  // Checking the new holder has to be enough; the moved-from one must stay silent
                  // although it was never looked at.
                  Return<void> moved(std::move(failed));
                  (void)moved.isOk();
              }));
}

}  // namespace
