#include <utils/misc.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace android {

namespace {

struct SyspropCallback {
    sysprop_change_callback cb;
    int priority;
};

std::mutex gSyspropLock;
std::vector<SyspropCallback>& syspropCallbacks() {
    static auto* callbacks = new std::vector<SyspropCallback>();  // never destroyed: used at exit
    return *callbacks;
}

}  // namespace

void add_sysprop_change_callback(sysprop_change_callback cb, int priority) {
    if (cb == nullptr) return;
    std::lock_guard<std::mutex> guard(gSyspropLock);
    auto& callbacks = syspropCallbacks();
    // A callback is registered once; registering it again keeps its first place.
    for (const auto& entry : callbacks) {
        if (entry.cb == cb) return;
    }
    // After every entry of higher or equal priority: equal priorities run in registration order.
    auto pos = std::find_if(callbacks.begin(), callbacks.end(),
                            [priority](const SyspropCallback& e) { return e.priority < priority; });
    callbacks.insert(pos, SyspropCallback{cb, priority});
}

void report_sysprop_change() {
    std::vector<SyspropCallback> snapshot;
    {
        std::lock_guard<std::mutex> guard(gSyspropLock);
        snapshot = syspropCallbacks();
    }
    // Outside the lock: a callback may register another one.
    for (const auto& entry : snapshot) entry.cb();
}

}  // namespace android
