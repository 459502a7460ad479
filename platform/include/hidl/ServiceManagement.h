#pragma once

#include <string>

#include <android/hidl/base/1.0/IBase.h>
#include <android/hidl/manager/1.0/IServiceManager.h>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {

// The service manager; null when the platform runs without one.
sp<::android::hidl::manager::V1_0::IServiceManager> defaultServiceManager();

namespace details {

// Publishes a local object of the calling process under every descriptor of its interface chain
// and the name, through its stub. BAD_VALUE for a null object; UNKNOWN_ERROR when there is no
// service manager or it refuses the object (no stub factory for its descriptor, a proxy, an
// object whose stub another process serves); OK otherwise.
status_t registerAsServiceInternal(const sp<::android::hidl::base::V1_0::IBase>& service, const std::string& name);

// Looks a service up: first a binderized registration (a proxy for another process's object, the
// object itself for the caller's own), then a passthrough implementation available in the
// caller's process (host::registerPassthroughImplementation), which comes wrapped in its
// passthrough wrapper unless getStub asks for the implementation itself. With retry set and
// nothing found, looks again after each new registration until the configured time has passed
// (host::Seams::serviceWaitMillis). Null when nothing is found or there is no service manager.
sp<::android::hidl::base::V1_0::IBase> getRawServiceInternal(const std::string& descriptor,
                                                             const std::string& instance, bool retry,
                                                             bool getStub);

}  // namespace details
}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
