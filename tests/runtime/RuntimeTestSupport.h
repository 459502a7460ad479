#pragma once

// A small interface of the runtime suite's own, with its stub and passthrough wrapper, and an
// implementation that records what reached it and in which simulated process.

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <android/hidl/base/1.0/BnHwBase.h>
#include <android/hidl/base/1.0/IBase.h>
#include <gtest/gtest.h>
#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlTransportSupport.h>
#include <hidl/Static.h>
#include <host/Instrumentation.h>
#include <host/Process.h>
#include <host/Seams.h>

namespace runtimetest {

using ::android::sp;
using ::android::wp;
using ::android::hardware::hidl_array;
using ::android::hardware::hidl_handle;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Return;
using ::android::hidl::base::V1_0::DebugInfo;
using ::android::hidl::base::V1_0::IBase;

// "test.runtime@1.0::IProbe": an interface without methods of its own.
struct IProbe : public IBase {
    static const char* descriptor;
    static const hidl_array<uint8_t, 32>& hash();

    Return<void> interfaceChain(interfaceChain_cb cb) override;
    Return<void> interfaceDescriptor(interfaceDescriptor_cb cb) override;
    Return<void> getHashChain(getHashChain_cb cb) override;
};

// "test.runtime@1.0::IProbeChild", which extends IProbe; no stub factory is registered for it.
struct IProbeChild : public IProbe {
    static const char* descriptor;
    Return<void> interfaceChain(interfaceChain_cb cb) override;
    Return<void> interfaceDescriptor(interfaceDescriptor_cb cb) override;
};

// The stub: the base stub with the interface's names; it serves only the base transactions.
class BnHwProbe : public ::android::hidl::base::V1_0::BnHwBase {
  public:
    explicit BnHwProbe(const sp<IProbe>& impl);
    static std::atomic<int> made;  // stubs made by the factory
};

// The passthrough wrapper: forwards to the implementation.
struct BsProbe : public IProbe {
    explicit BsProbe(sp<IProbe> impl) : impl(std::move(impl)) {}
    Return<void> ping() override { return impl->ping(); }
    const sp<IProbe> impl;
};

// Records each base call that reaches it and the simulated process it ran in.
struct Probe : public IProbe {
    Return<void> debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) override;
    Return<void> setHALInstrumentation() override;
    Return<void> ping() override;
    Return<void> getDebugInfo(getDebugInfo_cb cb) override;
    Return<void> notifySyspropsChanged() override;

    std::mutex lock;
    std::vector<std::string> calls;  // "<method>@<process name>"
    std::vector<std::string> debugOptions;
    int debugFdWrite = -1;  // result of writing "probe" to the received descriptor

    std::vector<std::string> takeCalls();
};

// Enters the stub and passthrough factories of IProbe (again) in the constructor maps.
void registerProbeFactories();

// Every test starts from a clean platform: seams, registry, passthrough implementations,
// instrumentation.
class RuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset();
        registerProbeFactories();
    }
    void TearDown() override { reset(); }
    static void reset() {
        host::resetSeams();
        host::resetServiceManager();
        host::clearPassthroughImplementations();
        host::resetInstrumentation();
    }
};

// A simulated process with its thread pool started.
std::shared_ptr<host::Process> startProcess(const std::string& name);

}  // namespace runtimetest
