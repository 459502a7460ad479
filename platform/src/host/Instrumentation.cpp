/*
 * Keeps one process-wide instrumentation setting, an enabled flag with its callbacks, behind a
 * mutex and hands out copies of it. A separate atomic counter is exposed by reference; here it is
 * only read and zeroed. The InstrumentorAccess methods act on a single instrumentor and leave the
 * shared setting alone.
 */
#include <host/Instrumentation.h>

#include <mutex>
#include <utility>

#include "host/InstrumentationConfig.h"

namespace host {

namespace {
std::mutex gConfigLock;
// Callers hold gConfigLock for as long as they use the reference.
internal::InstrumentationConfig& config() {
    static auto* c = new internal::InstrumentationConfig();  // instrumentors may outlive statics
    return *c;
}
}  // namespace

namespace internal {

// The copy is made before the guard is released, so a caller can walk the callbacks while another
// thread replaces them.
InstrumentationConfig currentInstrumentation() {
    std::lock_guard<std::mutex> guard(gConfigLock);
    return config();
}

std::atomic<size_t>& configureInstrumentationCounter() {
    static std::atomic<size_t> counter{0};
    return counter;
}

}  // namespace internal

void configureInstrumentation(bool enabled, std::vector<android::hardware::details::InstrumentationCallback> callbacks) {
    std::lock_guard<std::mutex> guard(gConfigLock);
    config().enabled = enabled;
    config().callbacks = std::move(callbacks);
}

void resetInstrumentation() {
    {
        std::lock_guard<std::mutex> guard(gConfigLock);
        config() = internal::InstrumentationConfig();
    }
    // The counter is atomic and not covered by gConfigLock.
    internal::configureInstrumentationCounter().store(0, std::memory_order_relaxed);
}

size_t configureInstrumentationCalls() {
    return internal::configureInstrumentationCounter().load(std::memory_order_relaxed);
}

void InstrumentorAccess::set(android::hardware::details::HidlInstrumentor& instrumentor, bool enabled,
                             std::vector<android::hardware::details::InstrumentationCallback> callbacks) {
    instrumentor.install(enabled, std::move(callbacks));
}

void InstrumentorAccess::setEnabled(android::hardware::details::HidlInstrumentor& instrumentor, bool enabled) {
    instrumentor.mEnableInstrumentation.store(enabled, std::memory_order_release);
}

}  // namespace host
