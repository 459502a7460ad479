/*
 * Runs fatal logging in child processes and matches the whole of its error output, from tag to
 * final newline, along with the way the process ends.
 */
#include <csignal>

#include <gtest/gtest.h>

#include <log/log.h>

// LOG_ALWAYS_FATAL is expanded where it is used, so a tag defined after the include still reaches
// it.
#define LOG_TAG "LogTest"

namespace {

TEST(FatalLogDeathTest, WritesTagAndFormattedMessageThenAborts) {
    EXPECT_EXIT(__android_log_assert(nullptr, "MyTag", "value %d of %s", 42, "forty-two"),
                testing::KilledBySignal(SIGABRT), "^MyTag: value 42 of forty-two\n$");
}

TEST(FatalLogDeathTest, PlainMessageIsWrittenUnchanged) {
    EXPECT_DEATH(__android_log_assert(nullptr, "HidlTag", "createSession: _hidl_cb not called, but must be called once."),
                 "^HidlTag: createSession: _hidl_cb not called, but must be called once\\.\n$");
}

TEST(FatalLogDeathTest, ConditionIsNamedWhenGiven) {
    EXPECT_DEATH(__android_log_assert("count > 0", "MyTag", "count was %d", -1),
                 "^MyTag: count was -1 \\(condition: count > 0\\)\n$");
}

TEST(FatalLogDeathTest, MissingTagAndMessageStillEndTheProcess) {
    // A null tag is replaced by "log" and a null format by "assertion failed".
    EXPECT_DEATH(__android_log_assert("x", nullptr, nullptr), "^log: assertion failed \\(condition: x\\)\n$");
}

TEST(FatalLogDeathTest, LogAlwaysFatalUsesTheFileTag) {
    EXPECT_DEATH(LOG_ALWAYS_FATAL("stopped at %s", "here"), "^LogTest: stopped at here\n$");
}

}  // namespace
