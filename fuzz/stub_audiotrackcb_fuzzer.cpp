// The audio track callback stub (the service calling back) fed requests from another process: raw wire bytes,
// well-formed requests through the proxy, and such requests with some bytes overwritten (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionAudioTrackCb;
using Fuzzed = Target<I, BnHwWifiDisplaySessionAudioTrackCb, BpHwWifiDisplaySessionAudioTrackCb, PlainAudioTrackCb>;

const Fuzzed::Caller kCallers[] = {
    &call<&I::trackInfoUpdated>,
    &call<&I::pause>,
    &call<&I::resume>,
    &call<&I::start>,
    &call<&I::stop>,
    &call<&I::audioProxyClosed>,
    &call<&I::isProxyAvailable>,
};
static_assert(std::size(kCallers) == 7, "one caller per method, in code order");

}  // namespace

WFD_STUB_FUZZER(Fuzzed, kCallers)
