/*
 * Checks that the tags reported by atrace_get_enabled_tags follow what a test installs as plain
 * tags or as a source, and that host::TraceCapture objects record the sections opened and closed
 * while they live. The tags are shared by the whole process, so the fixture resets them after each
 * test, while a capture ends with its scope. Results are read back as raw events or as a summary
 * for one thread, where "B:name" is a begin and "E" an end.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <cutils/trace.h>
#include <host/Trace.h>

namespace {

using Summary = std::vector<std::string>;

class TraceTest : public testing::Test {
  protected:
    // Setting plain tags also replaces a source, so a lambda left installed by one test cannot
    // answer the queries of the next.
    void TearDown() override { host::setTraceTags(0); }
};

TEST_F(TraceTest, EnabledTagsAreThoseSet) {
    EXPECT_EQ(0u, atrace_get_enabled_tags());
    host::setTraceTags(ATRACE_TAG_HAL);
    // ATRACE_TAG_HAL is bit 11, and 1 << 11 is 0x800; the literal pins the value instead of
    // repeating the macro.
    EXPECT_EQ(0x800u, atrace_get_enabled_tags());
    host::setTraceTags(~0ULL);
    EXPECT_EQ(~0ULL, atrace_get_enabled_tags());
    host::setTraceTags(0);
    EXPECT_EQ(0u, atrace_get_enabled_tags());
}

TEST_F(TraceTest, SourceAnswersEveryQueryWithItsIndex) {
    std::vector<uint64_t> asked;
    // Called once per query with a running index: 0 gives the HAL tag, 1 gives 0, 2 gives the HAL
    // tag again.
    host::setTraceTagsSource([&](uint64_t index) {
        asked.push_back(index);
        return index % 2 == 0 ? ATRACE_TAG_HAL : 0;
    });
    EXPECT_EQ(ATRACE_TAG_HAL, atrace_get_enabled_tags());
    EXPECT_EQ(0u, atrace_get_enabled_tags());
    EXPECT_EQ(ATRACE_TAG_HAL, atrace_get_enabled_tags());
    EXPECT_EQ(std::vector<uint64_t>({0, 1, 2}), asked);

    // A new source counts from 0 again.
    host::setTraceTagsSource([](uint64_t index) { return index + 100; });
    EXPECT_EQ(100u, atrace_get_enabled_tags());
    EXPECT_EQ(101u, atrace_get_enabled_tags());

    // Plain tags replace the source; an empty source falls back to the plain tags.
    host::setTraceTags(7);
    EXPECT_EQ(7u, atrace_get_enabled_tags());
    host::setTraceTagsSource([](uint64_t) { return 1u; });
    // The source returning 1 is dropped before any query reaches it; 7 was kept underneath it.
    host::setTraceTagsSource(nullptr);
    EXPECT_EQ(7u, atrace_get_enabled_tags());
}

TEST_F(TraceTest, SourceMaySetTheTagsItself) {
    host::setTraceTagsSource([](uint64_t) {
        host::setTraceTags(3);  // must not deadlock
        return 5u;
    });
    // The query in progress still returns the source's own answer, 5. The tags set from inside it
    // have replaced the source, so the next query gives 3.
    EXPECT_EQ(5u, atrace_get_enabled_tags());
    EXPECT_EQ(3u, atrace_get_enabled_tags());
}

TEST_F(TraceTest, CaptureRecordsSectionsWithTheirThread) {
    atrace_begin_body("before");  // no capture lives: recorded nowhere
    atrace_end_body();
    host::TraceCapture capture;
    atrace_begin_body("outer");
    atrace_begin_body("inner");
    atrace_end_body();
    atrace_end_body();
    const auto events = capture.events();
    ASSERT_EQ(4u, events.size());
    EXPECT_EQ(host::TraceEvent::Kind::Begin, events[0].kind);
    EXPECT_EQ("outer", events[0].name);
    // Ends carry no name, so nesting alone pairs them: events[2] closes "inner" and events[3]
    // closes "outer".
    EXPECT_EQ("inner", events[1].name);
    EXPECT_EQ(host::TraceEvent::Kind::End, events[3].kind);
    EXPECT_EQ("", events[3].name);
    for (const auto& e : events) EXPECT_EQ(std::this_thread::get_id(), e.thread);
    EXPECT_EQ(Summary({"B:outer", "B:inner", "E", "E"}), capture.summaryOn(std::this_thread::get_id()));
}

TEST_F(TraceTest, SectionsAreKeptPerThread) {
    host::TraceCapture capture;
    std::thread::id otherId;
    atrace_begin_body("main");
    std::thread other([&] {
        otherId = std::this_thread::get_id();
        atrace_begin_body("other");
        atrace_end_body();
    });
    // Joining first makes otherId readable here and puts both events of the other thread between
    // "main" and its end.
    other.join();
    atrace_end_body();
    EXPECT_EQ(Summary({"B:main", "E"}), capture.summaryOn(std::this_thread::get_id()));
    EXPECT_EQ(Summary({"B:other", "E"}), capture.summaryOn(otherId));
    EXPECT_EQ(2u, capture.eventsOn(otherId).size());
    EXPECT_EQ(4u, capture.events().size());
}

TEST_F(TraceTest, EveryLiveCaptureRecordsAndADestroyedOneStops) {
    host::TraceCapture first;
    atrace_begin_body("a");
    {
        host::TraceCapture second;
        atrace_begin_body("b");
        EXPECT_EQ(Summary({"B:b"}), second.summaryOn(std::this_thread::get_id()));
    }
    // Recorded by first alone, since second is already gone.
    atrace_end_body();
    EXPECT_EQ(Summary({"B:a", "B:b", "E"}), first.summaryOn(std::this_thread::get_id()));
    host::TraceCapture third;
    EXPECT_TRUE(third.events().empty());
}

TEST_F(TraceTest, RecordingFromManyThreadsWhileCapturesComeAndGo) {
    host::TraceCapture capture;
    std::atomic<bool> stop{false};
    constexpr int kThreads = 4;
    constexpr int kSections = 500;
    std::vector<std::thread> threads;
    // Sized up front so that each thread writes only its own element, without a lock; the ids are
    // read after the joins.
    std::vector<std::thread::id> ids(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ids[t] = std::this_thread::get_id();
            for (int i = 0; i < kSections; ++i) {
                atrace_begin_body("s");
                atrace_end_body();
            }
        });
    }
    std::thread churn([&] {
        while (!stop.load()) {
            host::TraceCapture shortLived;
            (void)shortLived.events();
        }
    });
    // The recording threads finish before churn is told to stop, so captures keep coming and going
    // while sections are recorded.
    for (auto& t : threads) t.join();
    stop.store(true);
    churn.join();
    for (const auto& id : ids) {
        const Summary summary = capture.summaryOn(id);
        // One begin and one end for each of 500 sections makes 1000 entries per thread, strictly
        // alternating.
        ASSERT_EQ(2u * kSections, summary.size());
        for (size_t i = 0; i < summary.size(); i += 2) {
            ASSERT_EQ("B:s", summary[i]);
            ASSERT_EQ("E", summary[i + 1]);
        }
    }
}

}  // namespace
