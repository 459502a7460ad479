#pragma once

#include <functional>
#include <string>

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/ConcurrentMap.h>
#include <hwbinder/Binder.h>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {
namespace details {

struct SchedPrio {
    int sched_policy;
    int prio;
};

// The binder cache: the stub of every local object that has travelled as a binder.
using BnMap = ConcurrentMap<const ::android::hidl::base::V1_0::IBase*, wp<BHwBinder>>;
extern BnMap gBnMap;

// Scheduling and requesting-SID settings of services, by implementation object.
extern ConcurrentMap<const ::android::hidl::base::V1_0::IBase*, SchedPrio> gServicePrioMap;
extern ConcurrentMap<const ::android::hidl::base::V1_0::IBase*, bool> gServiceSidMap;

// Stub factories and passthrough factories by interface descriptor.
using BnConstructorMap = ConcurrentMap<std::string, std::function<sp<IBinder>(void*)>>;
using BsConstructorMap = ConcurrentMap<std::string, std::function<sp<::android::hidl::base::V1_0::IBase>(void*)>>;
BnConstructorMap& getBnConstructorMap();
BsConstructorMap& getBsConstructorMap();

}  // namespace details
}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
