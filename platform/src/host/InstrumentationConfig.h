#pragma once

// Internal: the process-wide instrumentation configuration shared by host/Instrumentation.h and
// the instrumentors.

#include <atomic>
#include <cstddef>
#include <vector>

#include <hidl/HidlInternal.h>

namespace host {
namespace internal {

struct InstrumentationConfig {
    bool enabled = false;
    std::vector<android::hardware::details::InstrumentationCallback> callbacks;
};

InstrumentationConfig currentInstrumentation();
std::atomic<size_t>& configureInstrumentationCounter();

}  // namespace internal
}  // namespace host
