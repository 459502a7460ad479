/*
 * Provides the trace entry points and the means to steer and observe them. Enabled tags come from
 * a fixed value or from a source function; atrace_is_ready is false while a source is set and true
 * otherwise. Begin and end events are copied, with their thread's id, into every live
 * TraceCapture, which can be read while recording goes on.
 */
#include <cutils/trace.h>
#include <host/Trace.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace host {

namespace {

using TagSource = std::function<uint64_t(uint64_t)>;

// The source is swapped under a lock but called outside it, so that a source may itself
// change the tags.
std::atomic<uint64_t> gQueryIndex{0};
std::mutex gSourceLock;
std::shared_ptr<const TagSource> gSource;

// Every live capture and what it recorded. Recording costs one atomic load while none lives.
std::atomic<int> gLiveCaptures{0};
// Guards the map and the event lists in it.
std::mutex gCaptureLock;
std::map<const TraceCapture*, std::vector<TraceEvent>>& captures() {
    static auto* map = new std::map<const TraceCapture*, std::vector<TraceEvent>>();  // used at exit
    return *map;
}

void record(TraceEvent::Kind kind, const char* name) {
    if (gLiveCaptures.load(std::memory_order_acquire) == 0) return;
    // Built before locking to keep the locked section short; a null name, as end events have,
    // becomes an empty string.
    TraceEvent event{kind, name != nullptr ? std::string(name) : std::string(), std::this_thread::get_id()};
    std::lock_guard<std::mutex> guard(gCaptureLock);
    for (auto& [capture, events] : captures()) events.push_back(event);
}

}  // namespace

void setTraceTags(uint64_t tags) {
    {
        std::lock_guard<std::mutex> guard(gSourceLock);
        // Without this, queries would go on asking the source instead of reading the fixed tags.
        gSource.reset();
        atrace_is_ready.store(true, std::memory_order_release);
    }
    atrace_enabled_tags.store(tags, std::memory_order_release);
}

void setTraceTagsSource(std::function<uint64_t(uint64_t queryIndex)> source) {
    std::lock_guard<std::mutex> guard(gSourceLock);
    // Each new source sees its queries numbered from 0.
    gQueryIndex.store(0, std::memory_order_relaxed);
    if (source) {
        gSource = std::make_shared<const TagSource>(std::move(source));
        atrace_is_ready.store(false, std::memory_order_release);
    } else {
        // An empty function returns to the fixed tags last stored, which a source leaves
        // untouched.
        gSource.reset();
        atrace_is_ready.store(true, std::memory_order_release);
    }
}

TraceCapture::TraceCapture() {
    std::lock_guard<std::mutex> guard(gCaptureLock);
    // The capture's address is its key, under which the readers below find its events.
    captures().emplace(this, std::vector<TraceEvent>());
    gLiveCaptures.fetch_add(1, std::memory_order_release);
}

TraceCapture::~TraceCapture() {
    std::lock_guard<std::mutex> guard(gCaptureLock);
    captures().erase(this);
    gLiveCaptures.fetch_sub(1, std::memory_order_release);
}

// Returns a copy taken under the lock, so the caller can walk it while other threads record.
std::vector<TraceEvent> TraceCapture::events() const {
    std::lock_guard<std::mutex> guard(gCaptureLock);
    return captures().at(this);
}

std::vector<TraceEvent> TraceCapture::eventsOn(std::thread::id thread) const {
    std::vector<TraceEvent> out;
    std::lock_guard<std::mutex> guard(gCaptureLock);
    for (const auto& event : captures().at(this)) {
        if (event.thread == thread) out.push_back(event);
    }
    return out;
}

std::vector<std::string> TraceCapture::summaryOn(std::thread::id thread) const {
    std::vector<std::string> out;
    // eventsOn() takes the lock itself, so it must not be held here. A begin of "draw" followed by
    // its end gives "B:draw", "E".
    for (const auto& event : eventsOn(thread)) {
        out.push_back(event.kind == TraceEvent::Kind::Begin ? "B:" + event.name : "E");
    }
    return out;
}

}  // namespace host

extern "C" {

std::atomic<bool> atrace_is_ready{true};
std::atomic<uint64_t> atrace_enabled_tags{0};

uint64_t atrace_get_enabled_tags_from_source() {
    // This reference keeps the source alive through the call below even if another thread replaces
    // it meanwhile.
    std::shared_ptr<const host::TagSource> source;
    {
        std::lock_guard<std::mutex> guard(host::gSourceLock);
        source = host::gSource;
    }
    if (!source) return atrace_enabled_tags.load(std::memory_order_acquire);
    // The atomic increment gives concurrent queries different indices: 0, 1, 2 and so on.
    return (*source)(host::gQueryIndex.fetch_add(1, std::memory_order_relaxed));
}

void atrace_begin_body(const char* name) { host::record(host::TraceEvent::Kind::Begin, name); }

void atrace_end_body() { host::record(host::TraceEvent::Kind::End, nullptr); }

}  // extern "C"
