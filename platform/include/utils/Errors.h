/*
 * Failures are negative: negated errno values, or platform codes counted up from 0x80000000.
 */
#pragma once

#include <cerrno>
#include <cstdint>

namespace android {

// Platform status codes: 0 is success, every other value a failure.
typedef int32_t status_t;

enum {
    OK = 0,
    NO_ERROR = OK,
    // The cast matters: the bare literal is an unsigned int and would be positive, whereas cast to
    // int32_t it is the lowest value, far below any negated errno.
    UNKNOWN_ERROR = static_cast<int32_t>(0x80000000),
    NO_MEMORY = -ENOMEM,
    INVALID_OPERATION = -ENOSYS,
    BAD_VALUE = -EINVAL,
    BAD_TYPE = static_cast<int32_t>(0x80000001),
    NAME_NOT_FOUND = -ENOENT,
    PERMISSION_DENIED = -EPERM,
    NO_INIT = -ENODEV,
    ALREADY_EXISTS = -EEXIST,
    DEAD_OBJECT = -EPIPE,
    FAILED_TRANSACTION = static_cast<int32_t>(0x80000002),
    BAD_INDEX = -EOVERFLOW,
    NOT_ENOUGH_DATA = -ENODATA,
    WOULD_BLOCK = -EWOULDBLOCK,
    TIMED_OUT = -ETIMEDOUT,
    UNKNOWN_TRANSACTION = -EBADMSG,
    FDS_NOT_ALLOWED = static_cast<int32_t>(0x80000007),
    UNEXPECTED_NULL = static_cast<int32_t>(0x80000008),
};

}  // namespace android
