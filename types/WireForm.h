#pragma once

// The wire form of every argument and result type of the package: how it is written to a parcel,
// read back, and where a reader keeps it. Readers keep scalars, callback objects and native
// handles in a holder of their own, and structures, strings and vectors in place in the received
// parcel (the holder is a pointer into it), so nothing is copied on the way in.

#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlSupport.h>
#include <hwbinder/Parcel.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/types.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

using ::android::OK;
using ::android::sp;
using ::android::status_t;

template <typename T, typename = void>
struct WireForm {
    static_assert(sizeof(T) == 0, "this type has no wire form: add a WireForm specialisation in types/WireForm.h");
};

// A value kept in a holder of the reader's own.
template <typename T>
struct HeldForm {
    using Holder = T;
    static const T& get(const Holder& h) { return h; }
    static void* address(const Holder& h) { return const_cast<void*>(static_cast<const void*>(&h)); }
};

#define WFD_SCALAR_FORM(Type, Write, Read)                                      \
    template <>                                                                 \
    struct WireForm<Type> : HeldForm<Type> {                                    \
        static status_t write(Parcel& p, Type v) { return p.Write(v); }         \
        static status_t read(const Parcel& p, Holder& h) { return p.Read(&h); } \
    }
WFD_SCALAR_FORM(int64_t, writeInt64, readInt64);
WFD_SCALAR_FORM(uint64_t, writeUint64, readUint64);
WFD_SCALAR_FORM(int32_t, writeInt32, readInt32);
WFD_SCALAR_FORM(uint32_t, writeUint32, readUint32);
WFD_SCALAR_FORM(uint8_t, writeUint8, readUint8);
WFD_SCALAR_FORM(bool, writeBool, readBool);
#undef WFD_SCALAR_FORM

// Enumerations travel as their underlying 32-bit value.
template <typename E>
struct WireForm<E, std::enable_if_t<std::is_enum_v<E>>> : HeldForm<E> {
    using Underlying = std::underlying_type_t<E>;
    static status_t write(Parcel& p, E v) { return WireForm<Underlying>::write(p, static_cast<Underlying>(v)); }
    static status_t read(const Parcel& p, E& h) {
        Underlying raw{};
        status_t err = WireForm<Underlying>::read(p, raw);
        if (err == OK) h = static_cast<E>(raw);
        return err;
    }
};

// A value that stays where it lies in the received parcel.
template <typename T>
struct InPlaceForm {
    using Holder = const T*;
    static const T& get(const Holder& h) { return *h; }
    static void* address(const Holder& h) { return const_cast<void*>(static_cast<const void*>(h)); }

    // The value's own bytes, as one top-level buffer.
    static status_t writeBuffer(Parcel& p, const T& v, size_t* handle) { return p.writeBuffer(&v, sizeof(T), handle); }
    static status_t readBuffer(const Parcel& p, Holder& h, size_t* handle) {
        const void* ptr = nullptr;
        status_t err = p.readBuffer(sizeof(T), handle, &ptr);
        if (err == OK) h = static_cast<const T*>(ptr);
        return err;
    }
};

// Structures without embedded data: one buffer of their size.
template <typename T>
struct FlatStructForm : InPlaceForm<T> {
    using Holder = typename InPlaceForm<T>::Holder;
    static status_t write(Parcel& p, const T& v) {
        size_t handle;
        return InPlaceForm<T>::writeBuffer(p, v, &handle);
    }
    static status_t read(const Parcel& p, Holder& h) {
        size_t handle;
        return InPlaceForm<T>::readBuffer(p, h, &handle);
    }
};
template <>
struct WireForm<mediaInfo> : FlatStructForm<mediaInfo> {};
template <>
struct WireForm<videoInfo> : FlatStructForm<videoInfo> {};
template <>
struct WireForm<imageInfo> : FlatStructForm<imageInfo> {};

// Structures and strings with embedded data: their buffer, then the embedded parts tied to it at
// offset 0, as the type's own readEmbeddedFromParcel / writeEmbeddedToParcel lay them out.
template <typename T>
struct EmbeddingForm : InPlaceForm<T> {
    using Holder = typename InPlaceForm<T>::Holder;
    static status_t write(Parcel& p, const T& v) {
        size_t handle;
        status_t err = InPlaceForm<T>::writeBuffer(p, v, &handle);
        if (err != OK) return err;
        return writeEmbeddedToParcel(v, &p, handle, 0);
    }
    static status_t read(const Parcel& p, Holder& h) {
        size_t handle;
        status_t err = InPlaceForm<T>::readBuffer(p, h, &handle);
        if (err != OK) return err;
        return readEmbeddedFromParcel(*h, p, handle, 0);
    }
};
template <>
struct WireForm<deviceInfo> : EmbeddingForm<deviceInfo> {};
template <>
struct WireForm<sampleInfo> : EmbeddingForm<sampleInfo> {};
template <>
struct WireForm<uibc_event_t> : EmbeddingForm<uibc_event_t> {};
template <>
struct WireForm<hidl_string> : EmbeddingForm<hidl_string> {};

// Vectors: the 16-byte header as a buffer, the elements as its child at offset 0, and for string
// elements each string's characters as a child of the element array at the element's offset.
template <typename E>
struct WireForm<hidl_vec<E>> : InPlaceForm<hidl_vec<E>> {
    using Base = InPlaceForm<hidl_vec<E>>;
    using Holder = typename Base::Holder;
    static constexpr bool kStrings = std::is_same_v<E, hidl_string>;
    static_assert(kStrings || std::is_arithmetic_v<E>, "vector elements are scalars or strings");

    static status_t write(Parcel& p, const hidl_vec<E>& v) {
        size_t handle;
        status_t err = Base::writeBuffer(p, v, &handle);
        if (err != OK) return err;
        size_t childHandle;
        err = p.writeEmbeddedBuffer(v.data(), v.size() * sizeof(E), &childHandle, handle, 0);
        if constexpr (kStrings) {
            if (err == OK) err = writeEmbeddedStringsToParcel(v.data(), v.size(), &p, childHandle);
        }
        return err;
    }
    static status_t read(const Parcel& p, Holder& h) {
        size_t handle;
        status_t err = Base::readBuffer(p, h, &handle);
        if (err != OK) return err;
        size_t childHandle;
        const void* elements = nullptr;
        err = p.readNullableEmbeddedBuffer(h->size() * sizeof(E), &childHandle, handle, 0, &elements);
        if constexpr (kStrings) {
            if (err == OK) err = readEmbeddedStringsFromParcel(h->data(), h->size(), p, childHandle);
        }
        return err;
    }
};

// A native handle argument, sent without duplicating its descriptors; the reader holds it in a
// hidl_handle of its own that does not own it.
template <>
struct WireForm<hidl_handle> : HeldForm<hidl_handle> {
    static status_t write(Parcel& p, const hidl_handle& v) { return p.writeNativeHandleNoDup(v.getNativeHandle()); }
    static status_t read(const Parcel& p, Holder& h) {
        const native_handle_t* handle = nullptr;
        status_t err = p.readNullableNativeHandleNoDup(&handle);
        if (err == OK) h = handle;
        return err;
    }
};

// A callback object: a null binder for null, else the binder that the binder cache gives for it;
// read back as a proxy for another process's object, or the object itself when it comes home.
template <typename I>
struct WireForm<sp<I>> : HeldForm<sp<I>> {
    using Holder = sp<I>;
    static status_t write(Parcel& p, const sp<I>& v) {
        if (v == nullptr) return p.writeStrongBinder(nullptr);
        sp<::android::hardware::IBinder> binder = ::android::hardware::getOrCreateCachedBinder(v.get());
        if (binder == nullptr) return ::android::UNKNOWN_ERROR;
        return p.writeStrongBinder(binder);
    }
    static status_t read(const Parcel& p, Holder& h) {
        sp<::android::hardware::IBinder> binder;
        status_t err = p.readNullableStrongBinder(&binder);
        if (err != OK) return err;
        h = ::android::hardware::fromBinder<I, typename InterfaceInfo<I>::Proxy, typename InterfaceInfo<I>::Stub>(
            binder);
        return OK;
    }
};

template <typename T>
using FormOf = WireForm<std::remove_cv_t<std::remove_reference_t<T>>>;

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
