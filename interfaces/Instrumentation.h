#pragma once

// Instrumentation reports and trace sections, as every proxy, stub and wrapper makes them.

#include <cutils/trace.h>
#include <hidl/HidlInternal.h>
#include <log/log.h>

#include <utility>
#include <vector>

#include "interfaces/Fatal.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

using ::android::hardware::details::HidlInstrumentor;
using ::android::hardware::details::InstrumentationEvent;

inline constexpr const char* kPackage = "vendor.zol.hardware.wifidisplaysession";
inline constexpr const char* kVersion = "1.0";
inline constexpr const char* kPackageWithVersion = "vendor.zol.hardware.wifidisplaysession@1.0";

// Tracing is tested afresh before each begin and each end, so a section may end without having
// begun (or the reverse) when the tags change in between.
inline void traceBegin(const char* section) {
    if (atrace_get_enabled_tags() & ATRACE_TAG_HAL) atrace_begin_body(section);
}
inline void traceEnd() {
    if (atrace_get_enabled_tags() & ATRACE_TAG_HAL) atrace_end_body();
}

inline void* addressOf(const void* p) { return const_cast<void*>(p); }

using InstrumentationCallbacks = std::vector<::android::hardware::details::InstrumentationCallback>;

// Calls every callback, in list order, with one list for all of them. An empty entry ends the
// process under the interface's log tag.
inline void reportTo(const InstrumentationCallbacks& callbacks, const char* tag, InstrumentationEvent event,
                     const char* package, const char* interface, const char* method,
                     std::vector<void*> addresses) noexcept {
    for (const auto& callback : callbacks) {
        if (!callback) {
            __android_log_assert(nullptr, tag, "%s::%s: an instrumentation callback is empty.", interface, method);
        }
        callback(event, package, kVersion, interface, method, &addresses);
    }
}

inline void report(const HidlInstrumentor& instrumentor, const char* tag, InstrumentationEvent event,
                   const char* interface, const char* method, std::vector<void*> addresses,
                   const char* package = kPackage) noexcept {
    reportTo(instrumentor.getInstrumentationCallbacks(), tag, event, package, interface, method, std::move(addresses));
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
