#pragma once

// The fatal checks of what a caller or an implementation hands the library: an empty function
// object or a null implementation ends the process through the fatal log, under the interface's
// log tag, instead of throwing or dereferencing null later.

#include <log/log.h>
#include <utils/StrongPointer.h>

#include <utility>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

// Calls a function object handed in from outside; an empty one would throw.
template <typename F, typename... V>
void callChecked(const F& f, const char* tag, const char* what, V&&... values) noexcept {
    if (!f) __android_log_assert(nullptr, tag, "%s", what);
    f(std::forward<V>(values)...);
}

// The implementation a stub or wrapper is built around; every call reaches it without a test.
template <typename I>
const ::android::sp<I>& requireImpl(const ::android::sp<I>& impl, const char* tag, const char* holder) noexcept {
    if (impl == nullptr) __android_log_assert(nullptr, tag, "%s: the implementation must not be null.", holder);
    return impl;
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
