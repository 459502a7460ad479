/*
 * Carries the outcome of a HIDL call as an exception code, an error code and a message, and moves
 * it through parcels. The factories build a status through setException or setFromStatusT, which
 * keep the codes consistent with each other. writeToParcel and readFromParcel mirror each other
 * field by field, so a change to one needs the same change in the other. The return_status methods
 * at the end print or abort with the text that description builds.
 */
#include <hidl/Status.h>
#include <hwbinder/Parcel.h>
#include <log/log.h>

#include <cstdio>
#include <utility>

namespace android {
namespace hardware {

namespace {

// A code without a name here still appears as its number, which matters because readFromParcel
// accepts unknown codes.
std::string exceptionName(int32_t exception) {
    switch (exception) {
        case Status::EX_NONE:
            return "EX_NONE";
        case Status::EX_SECURITY:
            return "EX_SECURITY";
        case Status::EX_BAD_PARCELABLE:
            return "EX_BAD_PARCELABLE";
        case Status::EX_ILLEGAL_ARGUMENT:
            return "EX_ILLEGAL_ARGUMENT";
        case Status::EX_NULL_POINTER:
            return "EX_NULL_POINTER";
        case Status::EX_ILLEGAL_STATE:
            return "EX_ILLEGAL_STATE";
        case Status::EX_NETWORK_MAIN_THREAD:
            return "EX_NETWORK_MAIN_THREAD";
        case Status::EX_UNSUPPORTED_OPERATION:
            return "EX_UNSUPPORTED_OPERATION";
        case Status::EX_HAS_REPLY_HEADER:
            return "EX_HAS_REPLY_HEADER";
        case Status::EX_TRANSACTION_FAILED:
            return "EX_TRANSACTION_FAILED";
        default:
            return "UNKNOWN_EXCEPTION(" + std::to_string(exception) + ")";
    }
}

// As with exceptions, an unlisted status falls back to its number, so no failure prints as blank.
std::string statusName(status_t status) {
    switch (status) {
        case OK:
            return "OK";
        case UNKNOWN_ERROR:
            return "UNKNOWN_ERROR";
        case NO_MEMORY:
            return "NO_MEMORY";
        case INVALID_OPERATION:
            return "INVALID_OPERATION";
        case BAD_VALUE:
            return "BAD_VALUE";
        case BAD_TYPE:
            return "BAD_TYPE";
        case NAME_NOT_FOUND:
            return "NAME_NOT_FOUND";
        case PERMISSION_DENIED:
            return "PERMISSION_DENIED";
        case NO_INIT:
            return "NO_INIT";
        case ALREADY_EXISTS:
            return "ALREADY_EXISTS";
        case DEAD_OBJECT:
            return "DEAD_OBJECT";
        case FAILED_TRANSACTION:
            return "FAILED_TRANSACTION";
        case BAD_INDEX:
            return "BAD_INDEX";
        case NOT_ENOUGH_DATA:
            return "NOT_ENOUGH_DATA";
        case WOULD_BLOCK:
            return "WOULD_BLOCK";
        case TIMED_OUT:
            return "TIMED_OUT";
        case UNKNOWN_TRANSACTION:
            return "UNKNOWN_TRANSACTION";
        case FDS_NOT_ALLOWED:
            return "FDS_NOT_ALLOWED";
        case UNEXPECTED_NULL:
            return "UNEXPECTED_NULL";
        default:
            return "STATUS(" + std::to_string(status) + ")";
    }
}

}  // namespace

Status::Status(int32_t exceptionCode, int32_t errorCode, std::string message)
    : mException(exceptionCode), mErrorCode(errorCode), mMessage(std::move(message)) {}

Status Status::ok() { return Status(); }

Status Status::fromExceptionCode(int32_t exceptionCode) { return fromExceptionCode(exceptionCode, std::string()); }

Status Status::fromExceptionCode(int32_t exceptionCode, const char* message) {
    // A null message becomes an empty one, since building a std::string from a null pointer is
    // undefined.
    return fromExceptionCode(exceptionCode, std::string(message != nullptr ? message : ""));
}

Status Status::fromExceptionCode(int32_t exceptionCode, const std::string& message) {
    Status status;
    status.setException(exceptionCode, message);
    return status;
}

// OK gives a successful status, so callers can pass on any status_t without testing it first.
Status Status::fromStatusT(status_t status) {
    Status result;
    result.setFromStatusT(status);
    return result;
}

// Replaces all three fields, so nothing of an earlier failure survives. Exceptions other than
// EX_TRANSACTION_FAILED carry OK as their error code and are told apart by the exception alone.
void Status::setException(int32_t ex, const std::string& message) {
    mException = ex;
    // A failed transaction always says why; without a cause it is the generic one.
    mErrorCode = ex == EX_TRANSACTION_FAILED ? FAILED_TRANSACTION : OK;
    mMessage = message;
}

// The inverse rule of setException: here the error code decides the exception. The old message is
// cleared because it belonged to the previous state.
void Status::setFromStatusT(status_t status) {
    mException = status == OK ? EX_NONE : EX_TRANSACTION_FAILED;
    mErrorCode = status;
    mMessage.clear();
}

// The error code is named only for a failed transaction, the one exception for which setException
// gives it a meaning. For example, fromStatusT(DEAD_OBJECT) reads "Status(EX_TRANSACTION_FAILED):
// 'DEAD_OBJECT: '", with nothing after the colon as the message is empty.
std::string Status::description() const {
    if (mException == EX_NONE) return "No error";
    std::string out = "Status(" + exceptionName(mException) + "): '";
    if (mException == EX_TRANSACTION_FAILED) out += statusName(mErrorCode) + ": ";
    out += mMessage;
    out += "'";
    return out;
}

std::string toString(const Status& status) { return status.description(); }

// The result tells whether the parcel could be read, not whether the call succeeded: a failure
// that was read properly returns OK. On a read error *status is left untouched.
status_t readFromParcel(Status* status, const Parcel& parcel) {
    int32_t exception = Status::EX_NONE;
    status_t err = parcel.readInt32(&exception);
    if (err != OK) return err;
    // Success is a single integer on the wire; reading on would consume data that follows the
    // status.
    if (exception == Status::EX_NONE) {
        *status = Status::ok();
        return OK;
    }
    int32_t errorCode = OK;
    err = parcel.readInt32(&errorCode);
    if (err != OK) return err;
    const char* message = parcel.readCString();
    if (message == nullptr) return BAD_VALUE;
    // Codes this side does not know are kept as they came.
    *status = Status(exception, errorCode, message);
    return OK;
}

// Writes the exception, then, only for a failure, the error code and the message, in the order
// readFromParcel expects.
status_t writeToParcel(const Status& status, Parcel* parcel) {
    status_t err = parcel->writeInt32(status.mException);
    if (err != OK || status.mException == Status::EX_NONE) return err;
    err = parcel->writeInt32(status.mErrorCode);
    if (err != OK) return err;
    return parcel->writeCString(status.mMessage.c_str());
}

namespace details {

void return_status::reportOverwritten() const noexcept {
    std::fprintf(stderr, "HidlStatus: failed HIDL return status overwritten without being checked: %s\n",
                 mStatus.description().c_str());
}

// Only a report: a caller that drops a failed status has its own reasons.
void return_status::reportUnchecked() const noexcept {
    std::fprintf(stderr, "HidlStatus: failed HIDL return status not checked: %s\n", mStatus.description().c_str());
}

// __android_log_assert logs the text and aborts the process, so this does not return.
void return_status::failAssertOk() const {
    __android_log_assert(nullptr, "HidlStatus", "Failed HIDL return status not checked: %s",
                         mStatus.description().c_str());
}

// Aborts too, as a failed call has no value to hand out.
void return_status::failValueRetrieval() const {
    __android_log_assert(nullptr, "HidlStatus", "Attempted to retrieve value from failed HIDL call: %s",
                         mStatus.description().c_str());
}

}  // namespace details

}  // namespace hardware
}  // namespace android
