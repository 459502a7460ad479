#pragma once

// Internal links between the service manager, the look-up and the host seams.

#include <string>

#include <android/hidl/base/1.0/IBase.h>
#include <host/Seams.h>

namespace host {
namespace internal {

// The calling process's passthrough factory for the descriptor, or an empty one.
PassthroughFactory findPassthroughImplementation(const std::string& descriptor);

}  // namespace internal
}  // namespace host

namespace android {
namespace hardware {
namespace details {

// Forgets every registration and notification.
void resetServiceRegistry();

// Drops the scheduling and requesting-SID settings of an object that goes away.
void forgetServiceSettings(const ::android::hidl::base::V1_0::IBase* service);

}  // namespace details
}  // namespace hardware
}  // namespace android
