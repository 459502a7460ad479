#pragma once

// Sample arguments and results for the session, the tracks and their callbacks, shared by the
// suites that send them: plain values with every member set, vectors of several lengths, an
// empty string, native handles with descriptors of their own.

#include <fcntl.h>
#include <unistd.h>

#include <initializer_list>

#include "support/Fakes.h"

namespace wfdtest {

inline deviceInfo sampleDevice(const char* ip, const char* mac, int32_t port) {
    deviceInfo d{};
    d.ipAddress = ip;
    d.macAddress = mac;
    d.deviceType = 1;
    d.rtspPort = port;
    d.sessionManagementPort = port + 1;
    d.decoderLatency = 40;
    d.preferredConnectivity = 2;
    d.coupledSinkStatus = -1;
    return d;
}

inline uibc_event_t sampleEvent() {
    uibc_event_t e{};
    e.type = 3;
    e.inputCategory = 1;
    e.parms.touch.type = 2;
    e.parms.touch.numPointers = 2;
    e.parms.touch.pointerIds = hidl_vec<uint8_t>{7, 9};
    e.parms.touch.coordX = hidl_vec<double>{10.5, 1920.0};
    e.parms.touch.coordY = hidl_vec<double>{-3.25};
    e.parms.keyCode1 = 0x41;
    e.parms.keyCode2 = 0x42;
    e.parms.zoomX = 1.5;
    e.parms.zoomY = 2.5;
    e.parms.rotateInt = 90;
    e.timestampUs = 123456789012LL;
    return e;
}

// Results for the fakes to answer, set apart from the defaults and from each other.
inline void distinctResults(FakeState& s) {
    s.value = -1234567;
    s.i32 = -5;
    s.i64 = 0x0102030405060708LL;
    s.strings = hidl_vec<hidl_string>{"wfd_video_formats: 00 00 02 10", "", "wfd_uibc_capability: none"};
    s.u64s = hidl_vec<uint64_t>{0x1ffff, 0, ~0ULL};
}

// A track's description with every member set apart from the others.
inline mediaInfo sampleMedia() {
    mediaInfo m{};
    m.codec = 0x80000002u;
    m.profile = 66;
    m.level = 31;
    m.width = 1920;
    m.height = 1080;
    m.frameRate = 60;
    m.bitrate = 8000000;
    m.sampleRate = 48000;
    m.channels = 2;
    m.bitsPerSample = 16;
    m.secure = 1;
    m.bufferCount = 8;
    m.bufferSize = -4096;
    return m;
}

inline videoInfo sampleVideo() {
    videoInfo v{};
    v.width = 1280;
    v.height = 720;
    v.frameRate = 30;
    v.bitrate = 4000000;
    v.codec = 1;
    v.profile = 100;
    v.level = 40;
    v.iFrameInterval = -1;
    v.colorFormat = 0x7f000789;
    return v;
}

inline imageInfo sampleImage() {
    imageInfo i{};
    i.width = 640;
    i.height = 480;
    i.format = 0x23;
    i.stride = 704;
    return i;
}

// A handle that owns duplicates of the descriptors given, followed by the integers given.
inline hidl_handle ownedHandle(std::initializer_list<int> fds, std::initializer_list<int> ints) {
    native_handle_t* h = native_handle_create(static_cast<int>(fds.size()), static_cast<int>(ints.size()));
    int i = 0;
    for (int fd : fds) h->data[i++] = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    for (int v : ints) h->data[i++] = v;
    hidl_handle out;
    out.setTo(h, true);
    return out;
}

// A pipe whose write end travels in native handles; the test reads what arrives.
struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() {
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) fds[0] = fds[1] = -1;
    }
    ~Pipe() {
        for (int fd : fds) {
            if (fd >= 0) close(fd);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    int readEnd() const { return fds[0]; }
    int writeEnd() const { return fds[1]; }
    // What has arrived so far, without waiting.
    std::string drain() const {
        std::string out;
        char buf[256];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof(buf))) > 0) out.append(buf, static_cast<size_t>(n));
        return out;
    }
};

// A sample with every member set, its buffer the handle given.
inline sampleInfo sampleOf(hidl_handle buffer) {
    sampleInfo s{};
    s.timestampUs = 1234567890123LL;
    s.flags = 0x11;
    s.size = 65536;
    s.buffer = std::move(buffer);
    s.bufferId = -42;
    s.offset = 4096;
    s.durationUs = 16667;
    s.width = 1920;
    s.height = 1088;
    return s;
}

// distinctResults, with a track description to answer as well.
inline void trackResults(FakeState& s) {
    distinctResults(s);
    s.media = sampleMedia();
}

}  // namespace wfdtest
