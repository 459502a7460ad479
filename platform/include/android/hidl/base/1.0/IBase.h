#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <android/hidl/base/1.0/types.h>
#include <hidl/HidlSupport.h>
#include <hidl/Status.h>
#include <utils/RefBase.h>

#pragma GCC visibility push(default)

namespace android {
namespace hidl {
namespace base {
namespace V1_0 {

using ::android::sp;
using ::android::hardware::hidl_array;
using ::android::hardware::hidl_death_recipient;
using ::android::hardware::hidl_handle;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Return;

// The base interface of every HIDL interface.
struct IBase : virtual public ::android::RefBase {
    using interfaceChain_cb = std::function<void(const hidl_vec<hidl_string>& descriptors)>;
    using interfaceDescriptor_cb = std::function<void(const hidl_string& descriptor)>;
    using getHashChain_cb = std::function<void(const hidl_vec<hidl_array<uint8_t, 32>>& hashchain)>;
    using getDebugInfo_cb = std::function<void(const DebugInfo& info)>;

    // "android.hidl.base@1.0::IBase"
    static const char* descriptor;
    // The digest that IBase publishes as the last entry of every hash chain.
    static const hidl_array<uint8_t, 32>& hash();

    virtual bool isRemote() const { return false; }
    virtual Return<void> interfaceChain(interfaceChain_cb _hidl_cb);
    virtual Return<void> debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options);
    virtual Return<void> interfaceDescriptor(interfaceDescriptor_cb _hidl_cb);
    virtual Return<void> getHashChain(getHashChain_cb _hidl_cb);
    virtual Return<void> setHALInstrumentation();
    virtual Return<bool> linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie);
    virtual Return<void> ping();
    virtual Return<void> getDebugInfo(getDebugInfo_cb _hidl_cb);
    virtual Return<void> notifySyspropsChanged();
    virtual Return<bool> unlinkToDeath(const sp<hidl_death_recipient>& recipient);

    // Forgets the object's scheduling and requesting-SID settings, so that a later object at
    // the same address does not inherit them.
    virtual ~IBase();

    static Return<sp<IBase>> castFrom(const sp<IBase>& parent, bool emitError = false);
};

// Transaction codes of the base interface: outside every interface's own range (1 to
// IBinder::LAST_CALL_TRANSACTION).
enum : uint32_t {
    HIDL_INTERFACE_CHAIN_TRANSACTION = 0x0f000001,
    HIDL_DEBUG_TRANSACTION = 0x0f000002,
    HIDL_INTERFACE_DESCRIPTOR_TRANSACTION = 0x0f000003,
    HIDL_GET_HASH_CHAIN_TRANSACTION = 0x0f000004,
    HIDL_SET_HAL_INSTRUMENTATION_TRANSACTION = 0x0f000005,
    HIDL_PING_TRANSACTION = 0x0f000006,
    HIDL_GET_DEBUG_INFO_TRANSACTION = 0x0f000007,
    HIDL_NOTIFY_SYSPROPS_CHANGED_TRANSACTION = 0x0f000008,
};

}  // namespace V1_0
}  // namespace base
}  // namespace hidl
}  // namespace android

#pragma GCC visibility pop
