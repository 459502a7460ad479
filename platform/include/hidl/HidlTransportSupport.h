#pragma once

#include <cstddef>

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlPassthroughSupport.h>
#include <hidl/ServiceManagement.h>
#include <hidl/Static.h>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {

// The calling process's thread pool: its size, and joining it (the caller serves transactions
// until the process ends).
void configureRpcThreadpool(size_t maxThreads, bool callerWillJoin);
void joinRpcThreadpool();

// Settings that a stub takes from its implementation when it is made.
bool setMinSchedulerPolicy(const sp<::android::hidl::base::V1_0::IBase>& service, int policy, int priority);
details::SchedPrio getMinSchedulerPolicy(const sp<::android::hidl::base::V1_0::IBase>& service);
bool setRequestingSid(const sp<::android::hidl::base::V1_0::IBase>& service, bool requesting);
bool getRequestingSid(const sp<::android::hidl::base::V1_0::IBase>& service);

namespace details {
// The calling process's id when the platform is debuggable, -1 otherwise.
int32_t getPidIfSharable();
bool debuggable();
}  // namespace details

}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
