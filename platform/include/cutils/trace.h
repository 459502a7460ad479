#pragma once

#include <atomic>
#include <cstdint>

#pragma GCC visibility push(default)

#define ATRACE_TAG_HAL (1ULL << 11)

extern "C" {
// False while the tags must be asked of the source a test installed (host/Trace.h); the tags
// are then read from it, one call per query.
extern std::atomic<bool> atrace_is_ready;
extern std::atomic<uint64_t> atrace_enabled_tags;
uint64_t atrace_get_enabled_tags_from_source();

void atrace_begin_body(const char* name);
void atrace_end_body();
}

// The mask of the trace tags enabled now. Inline, as every traced call asks it twice: with no
// source installed it is two loads.
inline uint64_t atrace_get_enabled_tags() {
    if (__builtin_expect(!atrace_is_ready.load(std::memory_order_acquire), 0)) {
        return atrace_get_enabled_tags_from_source();
    }
    return atrace_enabled_tags.load(std::memory_order_acquire);
}

#pragma GCC visibility pop
