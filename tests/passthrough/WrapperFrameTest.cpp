// What every wrapper answers beside the call procedure: isRemote, the reconfiguring
// setHALInstrumentation, the instrumentation taken at construction, and a table that covers
// every method of the interface.

#include <set>

#include "PassthroughSupport.h"

namespace ptest {
namespace {

template <typename I>
class WrapperFrame : public PassthroughTest {};

TYPED_TEST_SUITE(WrapperFrame, AllInterfaces, InterfaceNames);

template <typename I>
constexpr size_t kOwnMethods = 0;
template <>
constexpr size_t kOwnMethods<IWifiDisplaySession> = 28;
template <>
constexpr size_t kOwnMethods<IWifiDisplaySessionCb> = 5;
template <>
constexpr size_t kOwnMethods<IWifiDisplaySessionVideoTrack> = 4;
template <>
constexpr size_t kOwnMethods<IWifiDisplaySessionVideoTrackCb> = 7;
template <>
constexpr size_t kOwnMethods<IWifiDisplaySessionAudioTrack> = 5;
template <>
constexpr size_t kOwnMethods<IWifiDisplaySessionAudioTrackCb> = 7;
template <>
constexpr size_t kOwnMethods<IWifiDisplaySessionImageTrack> = 5;
template <>
constexpr size_t kOwnMethods<IWifiDisplaySessionImageTrackCb> = 6;

// The call tables name each method of the interface once.
TYPED_TEST(WrapperFrame, CallTableCoversEveryMethodOnce) {
    using I = TypeParam;
    std::set<std::string> names;
    for (const Case<I>& c : ownCases<I>()) names.insert(c.method);
    EXPECT_EQ(kOwnMethods<I>, ownCases<I>().size());
    EXPECT_EQ(kOwnMethods<I>, names.size());
}

TYPED_TEST(WrapperFrame, IsLocal) {
    using I = TypeParam;
    for (Build build : {Build::Direct, Build::Wrap}) {
        SCOPED_TRACE(buildName(build));
        Wrapped<I> w(build);
        ASSERT_NE(nullptr, w.bs);
        EXPECT_FALSE(w.wrapper->isRemote());
        EXPECT_NE(static_cast<IBase*>(w.impl.get()), static_cast<IBase*>(w.wrapper.get()));
    }
}

TYPED_TEST(WrapperFrame, TakesTheProcessInstrumentationWhenBuilt) {
    using I = TypeParam;
    ReportLog log;
    host::configureInstrumentation(true, {log.callback()});
    Wrapped<I> w(Build::Direct);
    ASSERT_TRUE(w.wrapper->ping().isOk());
    EXPECT_EQ((std::vector<std::string>{"8:ping", "9:ping"}), log.summary());
}

// setHALInstrumentation takes the process-wide configuration anew for this wrapper only, and
// neither reaches the implementation nor traces or reports itself.
TYPED_TEST(WrapperFrame, SetHalInstrumentationReconfiguresTheWrapperOnly) {
    using I = TypeParam;
    Wrapped<I> w(Build::Direct);
    Wrapped<I> other(Build::Direct);
    ReportLog log;
    host::configureInstrumentation(true, {log.callback()});
    ASSERT_TRUE(w.wrapper->ping().isOk());
    EXPECT_EQ(0u, log.size()) << "a wrapper keeps the configuration it was built with";

    host::setTraceTags(ATRACE_TAG_HAL);
    host::TraceCapture trace;
    const size_t before = host::configureInstrumentationCalls();
    Return<void> r = w.wrapper->setHALInstrumentation();
    EXPECT_TRUE(r.isOk());
    EXPECT_EQ(before + 1, host::configureInstrumentationCalls());
    EXPECT_EQ(0, w.impl->probe.halInstrumentationCalls.load());
    EXPECT_EQ(std::vector<std::string>{"ping()"}, w.impl->state.calls) << "only the earlier ping reached it";
    EXPECT_EQ(0u, log.size());
    EXPECT_TRUE(trace.events().empty());

    ASSERT_TRUE(w.wrapper->ping().isOk());
    ASSERT_TRUE(other.wrapper->ping().isOk());
    EXPECT_EQ((std::vector<std::string>{"8:ping", "9:ping"}), log.summary());

    // Switched off again the same way.
    host::configureInstrumentation(false, {log.callback()});
    ASSERT_TRUE(w.wrapper->setHALInstrumentation().isOk());
    ASSERT_TRUE(w.wrapper->ping().isOk());
    EXPECT_EQ(2u, log.size());
}

// Every registered callback gets each report, in list order, and all of them see one list.
TYPED_TEST(WrapperFrame, EveryCallbackInListOrder) {
    using I = TypeParam;
    Wrapped<I> w(Build::Direct);
    std::vector<std::string> order;
    std::vector<const std::vector<void*>*> lists;
    auto callback = [&](const char* who) -> InstrumentationCallback {
        return [&, who](InstrumentationEvent event, const char*, const char*, const char*, const char* method,
                        std::vector<void*>* list) {
            order.push_back(std::string(who) + ":" + std::to_string(static_cast<int>(event)) + ":" + method);
            lists.push_back(list);
        };
    };
    host::InstrumentorAccess::set(w.instrumentor(), true, {callback("a"), callback("b")});
    ASSERT_TRUE(w.wrapper->ping().isOk());
    EXPECT_EQ((std::vector<std::string>{"a:8:ping", "b:8:ping", "a:9:ping", "b:9:ping"}), order);
    ASSERT_EQ(4u, lists.size());
    EXPECT_EQ(lists[0], lists[1]);
    EXPECT_EQ(lists[2], lists[3]);
}

}  // namespace
}  // namespace ptest
