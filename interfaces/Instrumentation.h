#pragma once

// Instrumentation reports and trace sections, as every proxy, stub and wrapper makes them.

#include <cutils/trace.h>
#include <hidl/HidlInternal.h>

#include <vector>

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

// Calls every registered callback, in list order, with one list for all of them.
inline void report(const HidlInstrumentor& instrumentor, InstrumentationEvent event, const char* interface,
                   const char* method, std::vector<void*> addresses, const char* package = kPackage) {
    for (const auto& callback : instrumentor.getInstrumentationCallbacks()) {
        callback(event, package, kVersion, interface, method, &addresses);
    }
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
