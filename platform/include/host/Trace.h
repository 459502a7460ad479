#pragma once

// Test seam of tracing: the enabled tags, and the sections begun and ended on each thread.

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#pragma GCC visibility push(default)

namespace host {

// Also drops any tag source.
void setTraceTags(uint64_t tags);
// When set, every atrace_get_enabled_tags() call answers what the function gives (the calls are
// numbered from 0 after each set; an empty function drops the source), so that a test can
// change the tags between two queries of one call.
void setTraceTagsSource(std::function<uint64_t(uint64_t queryIndex)> source);

struct TraceEvent {
    enum class Kind : uint8_t { Begin, End } kind;
    std::string name;  // empty for End
    std::thread::id thread;
};

// Records every section begun and ended, on any thread, while it lives.
class TraceCapture {
  public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<TraceEvent> events() const;
    std::vector<TraceEvent> eventsOn(std::thread::id thread) const;
    // "B:<name>" and "E" for the events of one thread, in order.
    std::vector<std::string> summaryOn(std::thread::id thread) const;
};

}  // namespace host

#pragma GCC visibility pop
