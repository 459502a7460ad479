// Loading the package library enters every interface's factories; unloading it erases them.

#include <dlfcn.h>

#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <hidl/Static.h>

namespace {

using android::hardware::details::getBnConstructorMap;
using android::hardware::details::getBsConstructorMap;

const std::vector<std::string> kDescriptors = {
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession",
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionCb",
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionVideoTrack",
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionVideoTrackCb",
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionAudioTrack",
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionAudioTrackCb",
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionImageTrack",
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionImageTrackCb",
};

size_t present() {
    size_t n = 0;
    for (const auto& d : kDescriptors) n += getBnConstructorMap().contains(d) + getBsConstructorMap().contains(d);
    return n;
}

TEST(Registration, LoadEntersAndUnloadErasesBothFactoriesOfEveryInterface) {
    ASSERT_EQ(0u, present());
    // A factory already under a descriptor is replaced at load and erased at unload.
    auto foreign = [](void*) -> android::sp<android::hardware::IBinder> { return nullptr; };
    getBnConstructorMap().set(std::string(kDescriptors[0]), foreign);

    void* library = dlopen(WFD_PACKAGE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, library) << dlerror();
    EXPECT_EQ(2 * kDescriptors.size(), present());
    {
        // The factory's code lives in the library: let go of the copy before unloading.
        auto stubFactory = getBnConstructorMap().get(kDescriptors[0]);
        ASSERT_TRUE(static_cast<bool>(stubFactory));
        EXPECT_NE(typeid(foreign), stubFactory.target_type());
    }

    ASSERT_EQ(0, dlclose(library));
    EXPECT_EQ(nullptr, dlopen(WFD_PACKAGE_LIBRARY, RTLD_NOW | RTLD_NOLOAD)) << "the library stayed loaded";
    EXPECT_EQ(0u, present());
}

}  // namespace
