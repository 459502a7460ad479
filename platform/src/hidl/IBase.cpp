/*
 * Supplies the default answers of the root HIDL interface, plus the chain and descriptor answers
 * of the two service manager interfaces. Strings, chains and debug data are handed back through a
 * callback that runs before the method returns. Chains run from the most derived descriptor to the
 * root, and ServiceManager::add uses them to choose the names a service is registered under. The
 * destructor clears the object's entries in the process-wide settings maps.
 */
#include <android/hidl/base/1.0/IBase.h>
#include <android/hidl/manager/1.0/IServiceManager.h>
#include <android/hidl/manager/1.0/IServiceNotification.h>

#include <cstdlib>

#include <utils/misc.h>

#include "hidl/RuntimeInternal.h"

namespace android {
namespace hidl {
namespace base {
namespace V1_0 {

const char* IBase::descriptor = "android.hidl.base@1.0::IBase";

const hidl_array<uint8_t, 32>& IBase::hash() {
    // SHA-256 of the descriptor text: fixed, and distinct from any package interface's digest.
    static const uint8_t kDigest[32] = {
        0x98, 0x41, 0xc0, 0xe5, 0x0d, 0xc7, 0x48, 0x0b, 0x8a, 0xf8, 0x9d, 0xde, 0x3e, 0xcc, 0x65, 0xdb,
        0xd3, 0x88, 0xb2, 0x06, 0x5c, 0xe2, 0x40, 0xe4, 0x30, 0xdb, 0x0a, 0x9d, 0xb8, 0xe7, 0x53, 0xe3,
    };
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const hidl_array<uint8_t, 32> kHash(kDigest);
    return kHash;
}

namespace {
// An empty callback ends the process at once, without a message, as calling it would.
template <typename Cb>
void requireCallback(const Cb& cb) {
    if (!cb) std::abort();
}
}  // namespace

Return<void> IBase::interfaceChain(interfaceChain_cb _hidl_cb) {
    requireCallback(_hidl_cb);
    // The root has no parent, so its chain is one entry long; getHashChain answers with one digest
    // to match.
    _hidl_cb(hidl_vec<hidl_string>{hidl_string(IBase::descriptor)});
    return Return<void>();
}

Return<void> IBase::debug(const hidl_handle& /*fd*/, const hidl_vec<hidl_string>& /*options*/) {
    return Return<void>();
}

Return<void> IBase::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    requireCallback(_hidl_cb);
    _hidl_cb(hidl_string(IBase::descriptor));
    return Return<void>();
}

Return<void> IBase::getHashChain(getHashChain_cb _hidl_cb) {
    requireCallback(_hidl_cb);
    _hidl_cb(hidl_vec<hidl_array<uint8_t, 32>>{hash()});
    return Return<void>();
}

Return<void> IBase::setHALInstrumentation() { return Return<void>(); }

// The answer tells only whether a recipient was given: neither it nor the cookie is kept here.
Return<bool> IBase::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t /*cookie*/) {
    return recipient != nullptr;
}

Return<void> IBase::ping() { return Return<void>(); }

Return<void> IBase::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    requireCallback(_hidl_cb);
    DebugInfo info;
    // Fixed values: nothing about the running process is looked up for this answer.
    info.pid = -1;
    info.ptr = 0;
    info.arch = DebugInfo::Architecture::IS_64BIT;
    _hidl_cb(info);
    return Return<void>();
}

Return<void> IBase::notifySyspropsChanged() {
    ::android::report_sysprop_change();
    return Return<void>();
}

Return<bool> IBase::unlinkToDeath(const sp<hidl_death_recipient>& recipient) { return recipient != nullptr; }

// Settings are keyed by raw address, so a later object allocated at the same address would inherit
// them if they stayed.
IBase::~IBase() { ::android::hardware::details::forgetServiceSettings(this); }

// Every interface object is already an IBase, so no descriptor is checked and null passes through
// as null.
Return<sp<IBase>> IBase::castFrom(const sp<IBase>& parent, bool /*emitError*/) { return parent; }

}  // namespace V1_0
}  // namespace base

namespace manager {
namespace V1_0 {

using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Return;
using ::android::hidl::base::V1_0::IBase;

const char* IServiceNotification::descriptor = "android.hidl.manager@1.0::IServiceNotification";
const char* IServiceManager::descriptor = "android.hidl.manager@1.0::IServiceManager";

namespace {
// Own descriptor first, root last: a caller that walks the chain meets the most specific name
// before the shared one.
template <typename Cb>
Return<void> answerChain(const char* own, const Cb& cb) {
    if (!cb) std::abort();
    cb(hidl_vec<hidl_string>{hidl_string(own), hidl_string(IBase::descriptor)});
    return Return<void>();
}
template <typename Cb>
Return<void> answerDescriptor(const char* own, const Cb& cb) {
    if (!cb) std::abort();
    cb(hidl_string(own));
    return Return<void>();
}
}  // namespace

// Inside each class the plain name descriptor means that class's own static member, which hides
// the one in IBase.
Return<void> IServiceNotification::interfaceChain(interfaceChain_cb _hidl_cb) {
    return answerChain(descriptor, _hidl_cb);
}
Return<void> IServiceNotification::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return answerDescriptor(descriptor, _hidl_cb);
}
Return<void> IServiceManager::interfaceChain(interfaceChain_cb _hidl_cb) { return answerChain(descriptor, _hidl_cb); }
Return<void> IServiceManager::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return answerDescriptor(descriptor, _hidl_cb);
}

}  // namespace V1_0
}  // namespace manager
}  // namespace hidl
}  // namespace android
