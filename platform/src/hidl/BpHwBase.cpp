/*
 * Forwards calls on the base interface to a remote binder and turns every outcome into a Return. A
 * public call method hands itself to its _hidl_ counterpart, which picks the transaction code, an
 * argument writer and a result reader, and call() runs the exchange with them. Results reach the
 * caller through a callback, on the calling thread, while the reply parcel still exists. Death
 * links take another path: each recipient is wrapped in an adapter, kept in a list under the
 * proxy's mutex and linked to the binder.
 */
#include <android/hidl/base/1.0/BpHwBase.h>
#include <hidl/HidlBinderSupport.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>
#include <log/log.h>

#include "hidl/BaseWire.h"

namespace android {
namespace hidl {
namespace base {
namespace V1_0 {

using ::android::hardware::hidl_binder_death_recipient;
using ::android::hardware::IBinder;
using ::android::hardware::IInterface;
using ::android::hardware::Parcel;
using ::android::hardware::ProcessState;
using ::android::hardware::Status;
using ::android::hardware::details::HidlInstrumentor;
namespace basewire = ::android::hardware::basewire;

namespace {

struct NoArgs {
    status_t operator()(Parcel*) const { return OK; }
};
struct NoResults {
    status_t operator()(const Parcel&) const { return OK; }
};

// The one call procedure of the base interface's proxy: token and arguments, a two-way
// transaction, the status, then the results. A transport, write or read error becomes a failed
// status; a failed status sent by the remote object is returned as it came, results unread.
template <typename WriteArgs, typename ReadResults>
Return<void> call(IInterface* self, uint32_t code, WriteArgs writeArgs, ReadResults readResults) {
    // The strong pointer holds the binder for the whole exchange.
    sp<IBinder> binder = IInterface::asBinder(self);
    if (binder == nullptr) return Status::fromStatusT(DEAD_OBJECT);

    Parcel data;
    // From here each step runs only while err is OK, so the first error skips the rest and is the
    // one reported.
    status_t err = data.writeInterfaceToken(IBase::descriptor);
    if (err == OK) err = writeArgs(&data);
    Parcel reply;
    // Flags 0 make this two-way, so the reply has arrived on return. The argument buffers, which
    // data only refers to, need to last no longer than this.
    if (err == OK) err = binder->transact(code, data, &reply, 0);
    Status status;
    if (err == OK) err = ::android::hardware::readFromParcel(&status, reply);
    if (err == OK) {
        if (!status.isOk()) return status;
        err = readResults(reply);
    }
    if (err != OK) {
        // The status may still read OK here, as when readResults failed, so it must be overwritten
        // or the failure would pass for success.
        status.setFromStatusT(err);
        return status;
    }
    return Return<void>();
}

// Reads one result and hands it to the callback, which is called only once everything is read.
// An empty callback ends the process: calling it would throw.
template <typename T, typename Cb>
auto resultTo(const Cb& cb, const char* method) {
    // The callback is captured by reference, so this reader must be used before the caller's
    // callback goes away; call() runs it before returning.
    return [&cb, method](const Parcel& reply) -> status_t {
        const T* value = nullptr;
        status_t err = basewire::read(reply, &value);
        if (err != OK) return err;
        // Checked only after a good reply: a failed transaction returns its status even with an
        // empty callback, and by now the remote object has already served the call.
        if (!cb) __android_log_assert(nullptr, "HidlBase", "%s: _hidl_cb is empty, but must be callable.", method);
        // The value lies inside the reply parcel, a local of call(), so a callback must copy
        // whatever it wants to keep.
        cb(*value);
        return OK;
    };
}

}  // namespace

BpHwBase::BpHwBase(const sp<IBinder>& _hidl_impl)
    : BpInterface<IBase>(_hidl_impl), HidlInstrumentor("android.hidl.base@1.0", "IBase") {}

BpHwBase::~BpHwBase() = default;

Return<void> BpHwBase::_hidl_interfaceChain(IInterface* _hidl_this, HidlInstrumentor*, interfaceChain_cb _hidl_cb) {
    // The type given to resultTo selects the basewire::read overload, here the one for a vector of
    // strings.
    return call(_hidl_this, HIDL_INTERFACE_CHAIN_TRANSACTION, NoArgs{},
                resultTo<hidl_vec<hidl_string>>(_hidl_cb, "interfaceChain"));
}

Return<void> BpHwBase::_hidl_debug(IInterface* _hidl_this, HidlInstrumentor*, const hidl_handle& fd,
                                   const hidl_vec<hidl_string>& options) {
    auto writeArgs = [&](Parcel* data) -> status_t {
        // The descriptors are not duplicated, so fd must stay open until the call returns. The
        // handle goes before the options, and the receiver must read them in that order.
        status_t err = data->writeNativeHandleNoDup(fd.getNativeHandle());
        if (err != OK) return err;
        return basewire::write(data, options);
    };
    return call(_hidl_this, HIDL_DEBUG_TRANSACTION, writeArgs, NoResults{});
}

Return<void> BpHwBase::_hidl_interfaceDescriptor(IInterface* _hidl_this, HidlInstrumentor*,
                                                 interfaceDescriptor_cb _hidl_cb) {
    return call(_hidl_this, HIDL_INTERFACE_DESCRIPTOR_TRANSACTION, NoArgs{},
                resultTo<hidl_string>(_hidl_cb, "interfaceDescriptor"));
}

Return<void> BpHwBase::_hidl_getHashChain(IInterface* _hidl_this, HidlInstrumentor*, getHashChain_cb _hidl_cb) {
    return call(_hidl_this, HIDL_GET_HASH_CHAIN_TRANSACTION, NoArgs{},
                resultTo<basewire::HashChain>(_hidl_cb, "getHashChain"));
}

Return<void> BpHwBase::_hidl_setHALInstrumentation(IInterface* _hidl_this, HidlInstrumentor*) {
    return call(_hidl_this, HIDL_SET_HAL_INSTRUMENTATION_TRANSACTION, NoArgs{}, NoResults{});
}

Return<void> BpHwBase::_hidl_ping(IInterface* _hidl_this, HidlInstrumentor*) {
    return call(_hidl_this, HIDL_PING_TRANSACTION, NoArgs{}, NoResults{});
}

Return<void> BpHwBase::_hidl_getDebugInfo(IInterface* _hidl_this, HidlInstrumentor*, getDebugInfo_cb _hidl_cb) {
    return call(_hidl_this, HIDL_GET_DEBUG_INFO_TRANSACTION, NoArgs{}, resultTo<DebugInfo>(_hidl_cb, "getDebugInfo"));
}

Return<void> BpHwBase::_hidl_notifySyspropsChanged(IInterface* _hidl_this, HidlInstrumentor*) {
    return call(_hidl_this, HIDL_NOTIFY_SYSPROPS_CHANGED_TRANSACTION, NoArgs{}, NoResults{});
}

// The proxy passes itself twice, as the IInterface that yields the binder and as the
// HidlInstrumentor.
Return<void> BpHwBase::interfaceChain(interfaceChain_cb _hidl_cb) { return _hidl_interfaceChain(this, this, _hidl_cb); }
Return<void> BpHwBase::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return _hidl_debug(this, this, fd, options);
}
Return<void> BpHwBase::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return _hidl_interfaceDescriptor(this, this, _hidl_cb);
}
Return<void> BpHwBase::getHashChain(getHashChain_cb _hidl_cb) { return _hidl_getHashChain(this, this, _hidl_cb); }
Return<void> BpHwBase::setHALInstrumentation() { return _hidl_setHALInstrumentation(this, this); }
Return<void> BpHwBase::ping() { return _hidl_ping(this, this); }
Return<void> BpHwBase::getDebugInfo(getDebugInfo_cb _hidl_cb) { return _hidl_getDebugInfo(this, this, _hidl_cb); }
Return<void> BpHwBase::notifySyspropsChanged() { return _hidl_notifySyspropsChanged(this, this); }

Return<bool> BpHwBase::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    ProcessState::self()->startThreadPool();
    // The cookie travels inside the adapter, so the binder is given a null one, both here and when
    // unlinking.
    sp<hidl_binder_death_recipient> adapter = new hidl_binder_death_recipient(recipient, cookie, this);
    std::lock_guard<std::mutex> guard(_hidl_mMutex);
    // BpHwBinder keeps only a weak pointer to a recipient, so this list is what keeps the adapter
    // alive after return.
    _hidl_mDeathRecipients.push_back(adapter);
    return remote()->linkToDeath(adapter, nullptr, 0) == OK;
}

Return<bool> BpHwBase::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    std::lock_guard<std::mutex> guard(_hidl_mMutex);
    // Searches from the newest link: if one recipient was linked with cookie 1 and then 2, the
    // first unlink removes the link with cookie 2.
    for (auto it = _hidl_mDeathRecipients.rbegin(); it != _hidl_mDeathRecipients.rend(); ++it) {
        if (!((*it)->getRecipient() == recipient)) continue;
        const status_t err = remote()->unlinkToDeath(*it, nullptr, 0, nullptr);
        // A reverse iterator's base() is one element past it, hence the step: in a list A, B, C
        // with it at C, base() is the end and std::next(it).base() is C. The entry goes even if
        // the binder reported an error, such as DEAD_OBJECT, and the result is then false.
        _hidl_mDeathRecipients.erase(std::next(it).base());
        return err == OK;
    }
    return false;
}

}  // namespace V1_0
}  // namespace base
}  // namespace hidl
}  // namespace android
