/*
 * Receives the base interface's transactions and turns them into calls on the wrapped
 * implementation. onTransact filters the code, checks the interface token, reads the arguments and
 * passes a lambda to serveVoid or serveResult, which make the call and write the reply.
 * serveResult sends the reply from inside the result callback, while the implementation's objects
 * still exist. The destructor maintains gBnMap, the table from implementation to live stub that
 * getOrCreateCachedBinder fills.
 */
#include <android/hidl/base/1.0/BnHwBase.h>

#include <cstdlib>

#include <hidl/HidlTransportSupport.h>
#include <hidl/Static.h>
#include <hidl/Status.h>
#include <hwbinder/Parcel.h>
#include <log/log.h>

#include "hidl/BaseWire.h"

#define LOG_TAG "android.hidl.base@1.0::Base"

namespace android {
namespace hidl {
namespace base {
namespace V1_0 {

using ::android::hardware::BHwBinder;
using ::android::hardware::Parcel;
using ::android::hardware::Status;
using ::android::hardware::writeToParcel;
namespace basewire = ::android::hardware::basewire;
namespace details = ::android::hardware::details;

namespace {

using TransactCallback = ::android::hardware::IBinder::TransactCallback;

void handOver(const TransactCallback& cb, Parcel* reply) {
    // The reply refers to the implementation's results, valid only now: it must go at once.
    if (!cb) std::abort();
    cb(*reply);
}

// A method without results: the call, then the OK status; the reply goes as written.
template <typename Invoke>
status_t serveVoid(Invoke invoke, Parcel* reply) {
    // assertOk ends the process if the implementation returned a failed status, so the OK status
    // is written only after a successful call.
    invoke().assertOk();
    return writeToParcel(Status::ok(), reply);
}

// A method with one result, which the implementation delivers to its callback exactly once: the
// OK status and the result are written from the implementation's own object and handed over.
template <typename T, typename Invoke>
status_t serveResult(const char* method, Invoke invoke, Parcel* reply, const TransactCallback& cb) {
    bool called = false;
    status_t err = OK;
    Return<void> ret = invoke([&](const T& result) {
        // A second delivery would append to a reply already handed over, so it is fatal before
        // anything is written.
        if (called) LOG_ALWAYS_FATAL("%s: _hidl_cb called a second time, but must be called once.", method);
        called = true;
        writeToParcel(Status::ok(), reply);
        err = basewire::write(reply, result);
        // If the write failed, the reply is not handed over; called is already true, so err goes
        // back to the transport instead of the process aborting below.
        if (err == OK) handOver(cb, reply);
    });
    // Tested before called, so that a failed return is reported as itself and not as a missing
    // callback.
    ret.assertOk();
    if (!called) LOG_ALWAYS_FATAL("%s: _hidl_cb not called, but must be called once.", method);
    return err;
}

}  // namespace

BnHwBase::BnHwBase(const sp<IBase>& _hidl_impl) : BnHwBase(_hidl_impl, "android.hidl.base@1.0", "IBase") {}

BnHwBase::BnHwBase(const sp<IBase>& _hidl_impl, const std::string& HidlInstrumentor_package,
                   const std::string& HidlInstrumentor_interface)
    : HidlInstrumentor(HidlInstrumentor_package, HidlInstrumentor_interface), _hidl_mImpl(_hidl_impl) {
    // Policy, priority and the SID request are read from the implementation once, here, so they
    // must be set on it before its stub is made.
    const details::SchedPrio prio = ::android::hardware::getMinSchedulerPolicy(_hidl_impl);
    mSchedPolicy = prio.sched_policy;
    mSchedPriority = prio.prio;
    setRequestingSid(::android::hardware::getRequestingSid(_hidl_impl));
}

BnHwBase::~BnHwBase() {
    // Drop the cache entry only while it is ours: a newer stub for the same object keeps its own.
    // The address is compared, not a weak reference made from an object being destroyed.
    auto guard = details::gBnMap.lock();
    // The stub still holds _hidl_mImpl, so this address cannot have passed to a new object. The
    // guard ends with this body, before that reference is dropped, so releasing the implementation
    // does not happen under the map's lock.
    const IBase* key = _hidl_mImpl.get();
    const wp<BHwBinder>* entry = details::gBnMap.getLocked(key);
    if (entry != nullptr && entry->unsafe_get() == static_cast<BHwBinder*>(this)) {
        details::gBnMap.eraseLocked(key);
    }
}

::android::status_t BnHwBase::onTransact(uint32_t _hidl_code, const Parcel& _hidl_data, Parcel* _hidl_reply,
                                         uint32_t _hidl_flags, TransactCallback _hidl_cb) {
    (void)_hidl_flags;
    // Codes are sorted out before the token is read, so a foreign code gives UNKNOWN_TRANSACTION
    // whatever its data holds. A new method needs a case both here and in the switch below.
    switch (_hidl_code) {
        case HIDL_INTERFACE_CHAIN_TRANSACTION:
        case HIDL_DEBUG_TRANSACTION:
        case HIDL_INTERFACE_DESCRIPTOR_TRANSACTION:
        case HIDL_GET_HASH_CHAIN_TRANSACTION:
        case HIDL_SET_HAL_INSTRUMENTATION_TRANSACTION:
        case HIDL_PING_TRANSACTION:
        case HIDL_GET_DEBUG_INFO_TRANSACTION:
        case HIDL_NOTIFY_SYSPROPS_CHANGED_TRANSACTION:
            break;
        default:
            return UNKNOWN_TRANSACTION;
    }
    if (!_hidl_data.enforceInterface(IBase::descriptor)) return BAD_TYPE;
    const sp<IBase> impl = _hidl_mImpl;
    if (impl == nullptr) return INVALID_OPERATION;

    switch (_hidl_code) {
        case HIDL_INTERFACE_CHAIN_TRANSACTION:
            return serveResult<hidl_vec<hidl_string>>(
                "interfaceChain", [&](auto cb) { return impl->interfaceChain(cb); }, _hidl_reply, _hidl_cb);
        case HIDL_DEBUG_TRANSACTION: {
            // fd remains the parcel's: hidl_handle(fd) does not own it, so an implementation that
            // needs it after debug returns must copy it. It is read before the options because the
            // proxy writes it first.
            const native_handle_t* fd = nullptr;
            status_t err = _hidl_data.readNullableNativeHandleNoDup(&fd);
            if (err != OK) return err;
            const hidl_vec<hidl_string>* options = nullptr;
            err = basewire::read(_hidl_data, &options);
            if (err != OK) return err;
            return serveVoid([&] { return impl->debug(hidl_handle(fd), *options); }, _hidl_reply);
        }
        case HIDL_INTERFACE_DESCRIPTOR_TRANSACTION:
            return serveResult<hidl_string>(
                "interfaceDescriptor", [&](auto cb) { return impl->interfaceDescriptor(cb); }, _hidl_reply, _hidl_cb);
        case HIDL_GET_HASH_CHAIN_TRANSACTION:
            return serveResult<basewire::HashChain>(
                "getHashChain", [&](auto cb) { return impl->getHashChain(cb); }, _hidl_reply, _hidl_cb);
        case HIDL_SET_HAL_INSTRUMENTATION_TRANSACTION:
            // The stub reloads its own instrumentation before the call is passed on.
            configureInstrumentation();
            return serveVoid([&] { return impl->setHALInstrumentation(); }, _hidl_reply);
        case HIDL_PING_TRANSACTION:
            return serveVoid([&] { return impl->ping(); }, _hidl_reply);
        case HIDL_GET_DEBUG_INFO_TRANSACTION:
            return serveResult<DebugInfo>(
                "getDebugInfo", [&](auto cb) { return impl->getDebugInfo(cb); }, _hidl_reply, _hidl_cb);
        case HIDL_NOTIFY_SYSPROPS_CHANGED_TRANSACTION:
            return serveVoid([&] { return impl->notifySyspropsChanged(); }, _hidl_reply);
    }
    return UNKNOWN_TRANSACTION;
}

}  // namespace V1_0
}  // namespace base
}  // namespace hidl
}  // namespace android
