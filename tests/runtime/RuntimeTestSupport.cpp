/*
 * Supplies the answers and the recording that the runtime tests check against. The interfaces
 * report fixed descriptors and hashes through callbacks, and the registered factories turn an
 * implementation pointer into a stub or a passthrough wrapper. A call that reaches Probe is stored
 * under its mutex with the name of the simulated process it ran in, and a test later drains that
 * list with takeCalls(). The factories must be registered before a binder or wrapper is requested
 * for a Probe.
 */
#include "RuntimeTestSupport.h"

#include <unistd.h>

#include <cstring>

#include <hwbinder/ProcessState.h>

namespace runtimetest {

const char* IProbe::descriptor = "test.runtime@1.0::IProbe";
const char* IProbeChild::descriptor = "test.runtime@1.0::IProbeChild";

// Built once, on first use, and returned by reference after that. The bytes count up from 0xa0, so
// h[0] is 0xa0 and h[31] is 0xbf, which gives a recognizable value to compare.
const hidl_array<uint8_t, 32>& IProbe::hash() {
    static const hidl_array<uint8_t, 32> kHash = [] {
        hidl_array<uint8_t, 32> h;
        for (size_t i = 0; i < h.size(); ++i) h[i] = static_cast<uint8_t>(0xa0 + i);
        return h;
    }();
    return kHash;
}

// Names run from the most derived interface to the base. getHashChain keeps the same order, so
// entry i of both describes the same interface.
Return<void> IProbe::interfaceChain(interfaceChain_cb cb) {
    cb({descriptor, IBase::descriptor});
    return Return<void>();
}
Return<void> IProbe::interfaceDescriptor(interfaceDescriptor_cb cb) {
    cb(descriptor);
    return Return<void>();
}
Return<void> IProbe::getHashChain(getHashChain_cb cb) {
    cb({hash(), IBase::hash()});
    return Return<void>();
}

Return<void> IProbeChild::interfaceChain(interfaceChain_cb cb) {
    cb({descriptor, IProbe::descriptor, IBase::descriptor});
    return Return<void>();
}
Return<void> IProbeChild::interfaceDescriptor(interfaceDescriptor_cb cb) {
    cb(descriptor);
    return Return<void>();
}

std::atomic<int> BnHwProbe::made{0};

// Counts each construction, including stubs a test builds by hand, so tests compare differences.
BnHwProbe::BnHwProbe(const sp<IProbe>& impl) : BnHwBase(impl, "test.runtime@1.0", "IProbe") { ++made; }

void registerProbeFactories() {
    using namespace ::android::hardware::details;
    // The static_cast makes no check. The pointer must really be an IProbe, which holds as long as
    // the factory is chosen by the object's own descriptor.
    getBnConstructorMap().set(std::string(IProbe::descriptor), [](void* impl) -> sp<::android::hardware::IBinder> {
        return new BnHwProbe(static_cast<IProbe*>(impl));
    });
    getBsConstructorMap().set(std::string(IProbe::descriptor),
                              [](void* impl) -> sp<IBase> { return new BsProbe(static_cast<IProbe*>(impl)); });
}

namespace {
// Takes the probe's lock itself and releases it on return. A caller must not hold that lock, since
// std::mutex is not recursive; Probe::debug therefore locks after calling this.
void record(Probe& p, const char* method) {
    std::lock_guard<std::mutex> guard(p.lock);
    p.calls.push_back(std::string(method) + "@" + host::Process::current().name());
}
}  // namespace

Return<void> Probe::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    record(*this, "debug");
    std::lock_guard<std::mutex> guard(lock);
    debugOptions.assign(options.begin(), options.end());
    // The null test comes before numFds is read through the handle. Without a descriptor
    // debugFdWrite keeps its earlier value, initially -1.
    if (fd.getNativeHandle() != nullptr && fd->numFds > 0) {
        debugFdWrite = static_cast<int>(::write(fd->data[0], "probe", 5));
    }
    return Return<void>();
}
Return<void> Probe::setHALInstrumentation() {
    record(*this, "setHALInstrumentation");
    return Return<void>();
}
Return<void> Probe::ping() {
    record(*this, "ping");
    return Return<void>();
}
Return<void> Probe::getDebugInfo(getDebugInfo_cb cb) {
    record(*this, "getDebugInfo");
    DebugInfo info;
    info.pid = host::Process::current().pid();
    info.ptr = 0x5eed;
    info.arch = DebugInfo::Architecture::IS_64BIT;
    cb(info);
    return Return<void>();
}
Return<void> Probe::notifySyspropsChanged() {
    record(*this, "notifySyspropsChanged");
    return Return<void>();
}

std::vector<std::string> Probe::takeCalls() {
    std::lock_guard<std::mutex> guard(lock);
    // Returns the list and empties it in one step under the lock, so a call is reported once and a
    // second takeCalls() shows just what came in between.
    return std::exchange(calls, {});
}

std::shared_ptr<host::Process> startProcess(const std::string& name) {
    std::shared_ptr<host::Process> process = host::Process::create(name);
    // Started before the process is handed out, so it has threads to serve incoming calls.
    process->state()->startThreadPool();
    return process;
}

}  // namespace runtimetest
