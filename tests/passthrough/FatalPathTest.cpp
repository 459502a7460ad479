// Where a caller or an implementation breaks the rules of a passthrough call, the process ends
// with a message naming the interface and the method, and no exception ever reaches the caller:
// an empty _hidl_cb, an empty instrumentation callback, an empty one-way task, a null
// implementation, an implementation that throws.

#include <stdexcept>

#include "PassthroughSupport.h"
#include "support/LogTags.h"

namespace ptest {
namespace {

template <typename I>
class FatalPath : public PassthroughTest {};

TYPED_TEST_SUITE(FatalPath, AllInterfaces, InterfaceNames);

// The implementation delivers its results; handing them to an empty _hidl_cb ends the process.
TYPED_TEST(FatalPath, EmptyHidlCbEndsTheProcess) {
    using I = TypeParam;
    const std::string name = Target<I>::name;
    std::vector<const Case<I>*> rows;
    for (const Case<I>& c : ownCases<I>()) rows.push_back(&c);
    rows.push_back(&baseCases<I>().front());  // interfaceChain, as every base callback method
    for (const Case<I>* c : rows) {
        if (c->kind != Kind::Callback) continue;
        SCOPED_TRACE(c->method);
        Wrapped<I> w(Build::Direct);
        EXPECT_DEATH(c->invokeWithEmptyCb(*w.wrapper),
                     wfdtest::fatalLine(name, name + "::" + c->method + ": _hidl_cb is empty, but must be callable."));
    }
}

TYPED_TEST(FatalPath, EmptyInstrumentationCallbackEndsTheProcess) {
    using I = TypeParam;
    const std::string name = Target<I>::name;
    const Case<I>& c = ownCases<I>().front();
    Wrapped<I> w(Build::Direct);
    host::InstrumentorAccess::set(w.instrumentor(), true, {[](auto...) {}, nullptr});
    EXPECT_DEATH(c.invoke(*w.wrapper, nullptr),
                 wfdtest::fatalLine(name, name + "::" + c.method + ": an instrumentation callback is empty."));
}

TYPED_TEST(FatalPath, EmptyOnewayTaskEndsTheProcess) {
    using I = TypeParam;
    Wrapped<I> w(Build::Direct);
    EXPECT_DEATH((void)w.bs->addOnewayTask(nullptr),
                 wfdtest::fatalLine(Target<I>::name, "addOnewayTask: the task is empty, but must be callable."));
}

// Every call reaches the implementation without a test, so a wrapper is never built around null.
TYPED_TEST(FatalPath, NullImplementationEndsTheProcess) {
    using I = TypeParam;
    const std::string name = Target<I>::name;
    EXPECT_DEATH((void)new typename Target<I>::Wrapper(sp<I>()),
                 wfdtest::fatalLine(name, "Bs" + name.substr(1) + ": the implementation must not be null."));
}

// An implementation that throws does not unwind through the wrapper to the caller.
TYPED_TEST(FatalPath, ThrowingImplementationDoesNotReachTheCaller) {
    using I = TypeParam;
    const Case<I>& c = ownCases<I>().front();
    Wrapped<I> w(Build::Direct);
    w.impl->probe.during = [] { throw std::runtime_error("thrown by the implementation"); };
    EXPECT_DEATH(
        {
            try {
                c.invoke(*w.wrapper, nullptr);
            } catch (...) {
            }
        },
        "terminat");
}

}  // namespace
}  // namespace ptest
