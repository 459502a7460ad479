#pragma once

// The method tables of the package: one row per method (code, name, member function), from which
// the proxies, stubs and wrappers take every method's argument and result types, its kind and its
// strings. Each interface's table lives in interfaces/<Interface>Methods.h.

#include <hidl/Status.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

template <typename... T>
struct TypeList {
    static constexpr size_t size = sizeof...(T);
};

enum class MethodKind { Value, Void, Callback };

// Splits a member function's parameters into the arguments and, for a callback method, the
// results that its last parameter (a std::function) receives.
template <typename Fn>
struct MethodSignature;

template <typename Params, typename Indices>
struct Leading;
template <typename... P, size_t... I>
struct Leading<TypeList<P...>, std::index_sequence<I...>> {
    using type = TypeList<std::tuple_element_t<I, std::tuple<P...>>...>;
};

template <typename T>
struct CallbackResults {
    static constexpr bool isCallback = false;
};
template <typename... R>
struct CallbackResults<std::function<void(R...)>> {
    static constexpr bool isCallback = true;
    using Results = TypeList<R...>;
    using Function = std::function<void(R...)>;
};

template <typename I, typename R, typename... P>
struct MethodSignature<::android::hardware::Return<R> (I::*)(P...)> {
    using Interface = I;
    using ReturnType = R;
    using Last = std::tuple_element_t<sizeof...(P), std::tuple<void, P...>>;
    static constexpr bool isCallback = sizeof...(P) > 0 && CallbackResults<std::decay_t<Last>>::isCallback;
    static constexpr MethodKind kind = isCallback          ? MethodKind::Callback
                                       : std::is_void_v<R> ? MethodKind::Void
                                                           : MethodKind::Value;
    using Args = std::conditional_t<
        isCallback,
        typename Leading<TypeList<P...>, std::make_index_sequence<(sizeof...(P) > 0 ? sizeof...(P) - 1 : 0)>>::type,
        TypeList<P...>>;
};

template <typename M>
using SignatureOf = MethodSignature<std::remove_cv_t<decltype(M::fn)>>;

template <typename M, bool = SignatureOf<M>::isCallback>
struct ResultsOf {
    using type = TypeList<typename SignatureOf<M>::ReturnType>;
};
template <typename M>
struct ResultsOf<M, true> {
    using Last = typename SignatureOf<M>::Last;
    using type = typename CallbackResults<std::decay_t<Last>>::Results;
    using Function = typename CallbackResults<std::decay_t<Last>>::Function;
};

// The methods of a table must carry the codes 1, 2, ... in order.
template <uint32_t First, typename List>
struct CodesInOrder;
template <uint32_t First>
struct CodesInOrder<First, TypeList<>> : std::true_type {};
template <uint32_t First, typename M, typename... Rest>
struct CodesInOrder<First, TypeList<M, Rest...>>
    : std::bool_constant<M::code == First && CodesInOrder<First + 1, TypeList<Rest...>>::value> {};

// Identity of an interface beyond its class: specialised in its method table header.
template <typename I>
struct InterfaceInfo;

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

// One row of a method table. Iface is the interface class, Name the method.
#define WFD_METHOD(Iface, Code, Name)                                                                                 \
    struct Name {                                                                                                     \
        using Interface = Iface;                                                                                      \
        static constexpr uint32_t code = Code;                                                                        \
        static constexpr const char* name = #Name;                                                                    \
        static constexpr const char* clientSection = "HIDL::" #Iface "::" #Name "::client";                           \
        static constexpr const char* serverSection = "HIDL::" #Iface "::" #Name "::server";                           \
        static constexpr const char* passthroughSection = "HIDL::" #Iface "::" #Name "::passthrough";                 \
        static constexpr const char* calledTwice = #Name ": _hidl_cb called a second time, but must be called once."; \
        static constexpr const char* notCalled = #Name ": _hidl_cb not called, but must be called once.";             \
        static constexpr const char* emptyCallback = #Iface "::" #Name ": _hidl_cb is empty, but must be callable.";  \
        static constexpr const char* reportPackage = "vendor.zol.hardware.wifidisplaysession";                        \
        static constexpr const char* reportInterface = #Iface;                                                        \
        static constexpr auto fn = &Iface::Name;                                                                      \
    }

// A base-interface method as a passthrough wrapper of Iface serves it: traced under the wrapper's
// interface, reported as the base interface's.
#define WFD_BASE_METHOD(Iface, Name)                                                                                  \
    struct Name {                                                                                                     \
        using Interface = Iface;                                                                                      \
        static constexpr const char* name = #Name;                                                                    \
        static constexpr const char* passthroughSection = "HIDL::" #Iface "::" #Name "::passthrough";                 \
        static constexpr const char* calledTwice = #Name ": _hidl_cb called a second time, but must be called once."; \
        static constexpr const char* notCalled = #Name ": _hidl_cb not called, but must be called once.";             \
        static constexpr const char* emptyCallback = #Iface "::" #Name ": _hidl_cb is empty, but must be callable.";  \
        static constexpr const char* reportPackage = "android.hidl.base";                                             \
        static constexpr const char* reportInterface = "IBase";                                                       \
        static constexpr auto fn = &::android::hidl::base::V1_0::IBase::Name;                                         \
    }
