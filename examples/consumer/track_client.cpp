// A video track service and its client in two simulated processes, as a program outside the
// project writes them. Exits 0 when the client's calls came back as the service answered them.

#include <host/Process.h>
#include <hwbinder/ProcessState.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrack.h>

#include <cstdio>

using namespace vendor::zol::hardware::wifidisplaysession::V1_0;
using android::sp;
using android::hardware::hidl_handle;
using android::hardware::Return;
using android::hardware::Void;

struct VideoTrack : IWifiDisplaySessionVideoTrack {
    Return<void> createMediaTrack(uint64_t, uint64_t trackId, const sp<IWifiDisplaySessionVideoTrackCb>&,
                                  createMediaTrack_cb _hidl_cb) override {
        _hidl_cb(0, static_cast<int64_t>(trackId) + 100);
        return Void();
    }
    Return<int32_t> encode(int64_t, const hidl_handle&, const sampleInfo&) override { return 0; }
    Return<void> getTrackInfo(int64_t, getTrackInfo_cb _hidl_cb) override {
        mediaInfo info{};
        info.width = 1920;
        info.height = 1080;
        _hidl_cb(0, info);
        return Void();
    }
    Return<void> destroyMediaTrack(int64_t) override { return Void(); }
};

int main() {
    auto service = host::Process::create("service");
    auto client = host::Process::create("client");

    service->run([] {
        // A service's calls are served by its thread pool: without it every call fails with WOULD_BLOCK.
        android::hardware::ProcessState::self()->startThreadPool();
        sp<IWifiDisplaySessionVideoTrack> track = new VideoTrack;
        return track->registerAsService("default");
    });

    return client->run([] {
        sp<IWifiDisplaySessionVideoTrack> track = IWifiDisplaySessionVideoTrack::getService("default");
        if (track == nullptr) return 1;
        int64_t id = -1;
        Return<void> created = track->createMediaTrack(1, 7, nullptr, [&](int64_t, int64_t trackId) { id = trackId; });
        mediaInfo info{};
        Return<void> asked = track->getTrackInfo(id, [&](int32_t, const mediaInfo& i) { info = i; });
        std::printf("track %lld: %dx%d\n", static_cast<long long>(id), info.width, info.height);
        return created.isOk() && asked.isOk() && id == 107 && info.width == 1920 ? 0 : 1;
    });
}
