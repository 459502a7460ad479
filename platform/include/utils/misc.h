#pragma once

#pragma GCC visibility push(default)

namespace android {

typedef void (*sysprop_change_callback)(void);

// Callbacks run by report_sysprop_change, highest priority first (equal priorities in the order
// added). A callback already added is not added again.
void add_sysprop_change_callback(sysprop_change_callback cb, int priority);
// The notice that system properties have changed. Thread-safe; the callbacks run on the caller's
// thread, outside the registry's lock.
void report_sysprop_change();

}  // namespace android

#pragma GCC visibility pop
