#pragma once

// Calls described as data, for the end-to-end suites: each makes one call through an interface
// and gives back, in the fakes' text form, what the caller got; it also says what the
// implementation is to log and what the caller is to get.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include <hidl/Status.h>

#include "support/Describe.h"

namespace wfdtest {

using ::android::hardware::Return;

// One call made through an interface: what the implementation is to log and what the caller is
// to get back, both in the fakes' text form.
template <typename I>
struct Call {
    std::string name;
    std::function<std::string(I&)> make;  // the results as the caller got them, or the failure
    std::string wantCall;
    std::string wantResults;
};

template <typename I, typename... P, typename... Args>
Call<I> valueCall(const char* name, Return<int32_t> (I::*fn)(P...), int32_t answer, Args&&... args) {
    auto held = std::make_shared<std::tuple<std::decay_t<P>...>>(std::forward<Args>(args)...);
    Call<I> c;
    c.name = name;
    c.make = [=](I& target) -> std::string {
        Return<int32_t> r = std::apply([&](const auto&... a) { return (target.*fn)(a...); }, *held);
        if (!r.isOk()) return "failed: " + r.description();
        return describeCall(name, static_cast<int32_t>(r));
    };
    c.wantCall = std::apply([&](const auto&... a) { return describeCall(name, a...); }, *held);
    c.wantResults = describeCall(name, answer);
    return c;
}

// A void method: the caller gets nothing back but success.
template <typename I, typename... P, typename... Args>
Call<I> voidCall(const char* name, Return<void> (I::*fn)(P...), Args&&... args) {
    auto held = std::make_shared<std::tuple<std::decay_t<P>...>>(std::forward<Args>(args)...);
    Call<I> c;
    c.name = name;
    c.make = [=](I& target) -> std::string {
        Return<void> r = std::apply([&](const auto&... a) { return (target.*fn)(a...); }, *held);
        if (!r.isOk()) return "failed: " + r.description();
        return describeCall(name);
    };
    c.wantCall = std::apply([&](const auto&... a) { return describeCall(name, a...); }, *held);
    c.wantResults = describeCall(name);
    return c;
}

// A callback method: _hidl_cb describes what it receives, while it is valid.
template <typename I, typename... P, typename... R, typename... Args>
Call<I> callbackCall(const char* name, Return<void> (I::*fn)(P...), const std::tuple<R...>& answer, Args&&... args) {
    auto held = std::make_shared<std::tuple<std::decay_t<Args>...>>(std::forward<Args>(args)...);
    Call<I> c;
    c.name = name;
    c.make = [=](I& target) -> std::string {
        std::string got = "not called";
        int calls = 0;
        Return<void> r = std::apply(
            [&](const auto&... a) {
                return (target.*fn)(a..., [&](const auto&... results) {
                    ++calls;
                    got = describeCall(name, results...);
                });
            },
            *held);
        if (!r.isOk()) return "failed: " + r.description();
        return calls == 1 ? got : got + " x" + std::to_string(calls);
    };
    c.wantCall = std::apply([&](const auto&... a) { return describeCall(name, a...); }, *held);
    c.wantResults = std::apply([&](const auto&... r) { return describeCall(name, r...); }, answer);
    return c;
}

}  // namespace wfdtest
