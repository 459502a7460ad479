#pragma once

// Wire forms of the base interface's arguments and results, shared by its proxy and its stub.
// Reads give references into the received parcel; nothing is copied.

#include <cstdint>

#include <android/hidl/base/1.0/types.h>
#include <hidl/HidlSupport.h>
#include <hwbinder/Parcel.h>

namespace android {
namespace hardware {
namespace basewire {

using HashChain = hidl_vec<hidl_array<uint8_t, 32>>;
using DebugInfo = ::android::hidl::base::V1_0::DebugInfo;

// A top-level string: its 16-byte holder, then its characters as a child.
status_t write(Parcel* parcel, const hidl_string& value);
status_t read(const Parcel& parcel, const hidl_string** out);

// A vector of strings: the holder, the element array as its child, each string's characters as
// children of the array.
status_t write(Parcel* parcel, const hidl_vec<hidl_string>& value);
status_t read(const Parcel& parcel, const hidl_vec<hidl_string>** out);

// A vector of 32-byte digests: the holder and the element array.
status_t write(Parcel* parcel, const HashChain& value);
status_t read(const Parcel& parcel, const HashChain** out);

// DebugInfo: one flat buffer.
status_t write(Parcel* parcel, const DebugInfo& value);
status_t read(const Parcel& parcel, const DebugInfo** out);

}  // namespace basewire
}  // namespace hardware
}  // namespace android
