#pragma once

#include <cstdint>

#pragma GCC visibility push(default)

#define ATRACE_TAG_HAL (1ULL << 11)

extern "C" {
// The mask of the trace tags enabled now.
uint64_t atrace_get_enabled_tags();
void atrace_begin_body(const char* name);
void atrace_end_body();
}

#pragma GCC visibility pop
