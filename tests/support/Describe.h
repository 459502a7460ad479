/*
 * Turns values into strings so that equality of text stands in for equality of types that have no
 * common comparison. Overload resolution picks the form: strings, vectors, handles, interface
 * pointers and three structures have their own, and the rest go to the general template, which
 * decides by type traits and ends in a hex dump. describeCall joins these texts into one line per
 * call, such as "stop(5)".
 */
#pragma once

// Text forms of every argument and result type, so that tests can compare what one side sent
// with what the other received.

#include <cstdio>
#include <sstream>
#include <string>
#include <type_traits>

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/HidlSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/types.h>

namespace wfdtest {

namespace V = ::vendor::zol::hardware::wifidisplaysession::V1_0;

// Declared ahead of the vector form, because an element type such as int32_t has no namespace
// through which a later declaration could be found.
template <typename T>
std::string describe(const T& v);

inline std::string bytesOf(const void* p, size_t n) {
    std::string out;
    char buf[4];
    for (size_t i = 0; i < n; ++i) {
        snprintf(buf, sizeof(buf), "%02x", static_cast<const uint8_t*>(p)[i]);
        out += buf;
    }
    return out;
}

inline std::string describe(const ::android::hardware::hidl_string& s) { return "\"" + std::string(s) + "\""; }

template <typename E>
std::string describe(const ::android::hardware::hidl_vec<E>& v) {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + describe(v[i]);
    return out + "]";
}

// A native handle by its shape and integers: its descriptors are duplicates on the other side.
inline std::string describe(const ::android::hardware::hidl_handle& h) {
    const native_handle_t* nh = h.getNativeHandle();
    if (nh == nullptr) return "handle(null)";
    std::string out = "handle(fds=" + std::to_string(nh->numFds) + " ints=";
    // The integers follow the descriptors in data, so one descriptor and the integers 5 and 6 give
    // "handle(fds=1 ints=5,6)".
    for (int i = 0; i < nh->numInts; ++i) out += (i ? "," : "") + std::to_string(nh->data[nh->numFds + i]);
    return out + ")";
}

template <typename I>
std::string describe(const ::android::sp<I>& p) {
    if (p == nullptr) return "null";
    return p->isRemote() ? "remote" : "local";
}

// The dump runs from deviceType to the end of the structure, so padding bytes count in comparisons
// too.
inline std::string describe(const V::deviceInfo& d) {
    return "{" + describe(d.ipAddress) + ", " + describe(d.macAddress) + ", " +
           bytesOf(&d.deviceType, sizeof(V::deviceInfo) - offsetof(V::deviceInfo, deviceType)) + "}";
}
inline std::string describe(const V::sampleInfo& s) {
    return "{" + bytesOf(&s, 16) + ", " + describe(s.buffer) + ", " + bytesOf(&s.bufferId, 32) + "}";
}
// The last length is right only while keyCode1 starts at byte 64, the 8 bytes dumped first plus 56
// for touch.
inline std::string describe(const V::uibc_event_t& e) {
    const auto& t = e.parms.touch;
    return "{" + bytesOf(&e, 8) + ", " + bytesOf(&t, 8) + ", " + describe(t.pointerIds) + ", " + describe(t.coordX) +
           ", " + describe(t.coordY) + ", " + bytesOf(&e.parms.keyCode1, sizeof(V::uibc_event_t) - 8 - 56) + "}";
}

template <typename T>
std::string describe(const T& v) {
    // Tested before the integral case, which bool also satisfies and which would give "1".
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(+v);
    } else if constexpr (std::is_floating_point_v<T>) {
        std::ostringstream os;
        os << v;
        return os.str();
    } else {
        // Stops the build for a type that needs its own overload, rather than dumping its internal
        // pointers.
        static_assert(std::is_trivially_copyable_v<T>, "describe: no text form for this type");
        return "{" + bytesOf(&v, sizeof(T)) + "}";
    }
}

inline std::string describeCall(const char* method) { return std::string(method) + "()"; }
template <typename A, typename... Rest>
std::string describeCall(const char* method, const A& a, const Rest&... rest) {
    std::string out = std::string(method) + "(" + describe(a);
    ((out += ", " + describe(rest)), ...);
    return out + ")";
}

}  // namespace wfdtest
