#pragma once

#include <utils/Errors.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {

class Parcel;
namespace details {
class return_status;
}  // namespace details

// The outcome of a call: either OK, an exception code with a message, or (for
// EX_TRANSACTION_FAILED) a platform status code that says what failed in transport.
class Status final {
  public:
    enum Exception {
        EX_NONE = 0,
        EX_SECURITY = -1,
        EX_BAD_PARCELABLE = -2,
        EX_ILLEGAL_ARGUMENT = -3,
        EX_NULL_POINTER = -4,
        EX_ILLEGAL_STATE = -5,
        EX_NETWORK_MAIN_THREAD = -6,
        EX_UNSUPPORTED_OPERATION = -7,
        EX_HAS_REPLY_HEADER = -128,
        EX_TRANSACTION_FAILED = -129,
    };

    static Status ok();
    static Status fromExceptionCode(int32_t exceptionCode);
    static Status fromExceptionCode(int32_t exceptionCode, const char* message);
    static Status fromExceptionCode(int32_t exceptionCode, const std::string& message);
    // OK stays OK; any other code becomes EX_TRANSACTION_FAILED carrying it.
    static Status fromStatusT(status_t status);

    Status() = default;
    ~Status() = default;
    Status(const Status&) = default;
    Status(Status&&) = default;
    Status& operator=(const Status&) = default;
    Status& operator=(Status&&) = default;

    void setException(int32_t ex, const std::string& message);
    void setFromStatusT(status_t status);

    int32_t exceptionCode() const { return mException; }
    const std::string& exceptionMessage() const { return mMessage; }
    // The platform status code of a failed transaction, OK otherwise.
    status_t transactionError() const { return mException == EX_TRANSACTION_FAILED ? mErrorCode : OK; }
    bool isOk() const { return mException == EX_NONE; }

    std::string description() const;

  private:
    friend status_t readFromParcel(Status* s, const Parcel& parcel);
    friend status_t writeToParcel(const Status& s, Parcel* parcel);
    friend class details::return_status;

    Status(int32_t exceptionCode, int32_t errorCode, std::string message);

    int32_t mException = EX_NONE;
    int32_t mErrorCode = OK;
    std::string mMessage;
};

// The status wire form: the exception code; for a failure, then the platform status code and
// the message. Every reply begins with it.
status_t readFromParcel(Status* status, const Parcel& parcel);
status_t writeToParcel(const Status& status, Parcel* parcel);

std::string toString(const Status& status);

namespace details {

// What every Return<T> carries. The platform's check: taking the value of a failed Return (or
// assertOk on one) logs the status and ends the process, as on a device. A failed Return that
// is destroyed without anyone having looked at its status is reported on standard error only.
// Moving, checking and destroying an OK status is inline and cheap, since every call makes and
// drops one; only the failure paths are out of line.
class return_status {
  public:
    return_status() = default;
    return_status(const Status& s) : mStatus(s) {}
    return_status(const return_status&) = delete;
    return_status& operator=(const return_status&) = delete;
    return_status(return_status&& other) noexcept
        : mStatus(std::move(other.mStatus)), mCheckedStatus(other.mCheckedStatus) {
        other.forget();
    }
    return_status& operator=(return_status&& other) noexcept {
        if (this == &other) return *this;
        if (!mCheckedStatus && !mStatus.isOk()) reportOverwritten();
        mStatus = std::move(other.mStatus);
        mCheckedStatus = other.mCheckedStatus;
        other.forget();
        return *this;
    }
    ~return_status() {
        if (!mCheckedStatus && !mStatus.isOk()) reportUnchecked();
    }

    bool isOk() const {
        mCheckedStatus = true;
        return mStatus.isOk();
    }
    bool isDeadObject() const {
        return mStatus.exceptionCode() == Status::EX_TRANSACTION_FAILED && mStatus.transactionError() == DEAD_OBJECT;
    }
    // Ends the process if the status is not OK.
    void assertOk() const {
        mCheckedStatus = true;
        if (!mStatus.isOk()) failAssertOk();
    }
    std::string description() const { return mStatus.description(); }

  protected:
    // Called before a value is taken: ends the process if the status is not OK.
    void onValueRetrieval() const {
        mCheckedStatus = true;
        if (!mStatus.isOk()) failValueRetrieval();
    }

  private:
    // The moved-from holder no longer speaks for the status.
    void forget() noexcept {
        mStatus.mException = Status::EX_NONE;
        mStatus.mErrorCode = OK;
        mStatus.mMessage.clear();
        mCheckedStatus = true;
    }
    void reportOverwritten() const noexcept;
    void reportUnchecked() const noexcept;
    [[noreturn]] void failAssertOk() const;
    [[noreturn]] void failValueRetrieval() const;

    Status mStatus;
    mutable bool mCheckedStatus = false;

    friend const Status& statusOf(const return_status& ret);
};

inline const Status& statusOf(const return_status& ret) {
    ret.mCheckedStatus = true;
    return ret.mStatus;
}

}  // namespace details

template <class T>
class Return : public details::return_status {
  public:
    Return(T v) : details::return_status(), mVal{std::move(v)} {}
    Return(Status s) : details::return_status(s), mVal{} {}
    Return(Return&&) = default;
    Return& operator=(Return&&) = default;
    ~Return() = default;

    operator T() const {
        onValueRetrieval();
        return mVal;
    }
    T withDefault(T t) const { return isOk() ? mVal : t; }

  private:
    T mVal;
};

template <class T>
class Return<const T&>;  // not supported: results are values

template <>
class Return<void> : public details::return_status {
  public:
    Return() : details::return_status() {}
    Return(const Status& s) : details::return_status(s) {}
    Return(Return&&) = default;
    Return& operator=(Return&&) = default;
    ~Return() = default;
};

inline Return<void> Void() { return Return<void>(); }

}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
