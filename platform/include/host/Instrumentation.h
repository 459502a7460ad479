#pragma once

// Test seam: the process-wide instrumentation configuration that every instrumentor takes at
// construction and at configureInstrumentation, and direct access to one instrumentor.

#include <vector>

#include <hidl/HidlInternal.h>

#pragma GCC visibility push(default)

namespace host {

void configureInstrumentation(bool enabled, std::vector<android::hardware::details::InstrumentationCallback> callbacks);
void resetInstrumentation();
// How many times any instrumentor's configureInstrumentation has run.
size_t configureInstrumentationCalls();

struct InstrumentorAccess {
    // Sets one instrumentor's flag and callbacks, leaving the process-wide configuration alone.
    static void set(android::hardware::details::HidlInstrumentor& instrumentor, bool enabled,
                    std::vector<android::hardware::details::InstrumentationCallback> callbacks);
    static void setEnabled(android::hardware::details::HidlInstrumentor& instrumentor, bool enabled);
};

}  // namespace host

#pragma GCC visibility pop
