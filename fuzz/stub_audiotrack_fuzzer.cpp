// The audio track stub fed requests from another process: raw wire bytes, well-formed requests
// through the proxy, and such requests with some bytes overwritten (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrack.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionAudioTrack;
using Fuzzed = Target<I, BnHwWifiDisplaySessionAudioTrack, BpHwWifiDisplaySessionAudioTrack, PlainAudioTrack>;

const Fuzzed::Caller kCallers[] = {
    &call<&I::createMediaTrack>,     &call<&I::getTrackInfo>,      &call<&I::setProxyInvalid>,
    &call<&I::setProxyAvailability>, &call<&I::destroyMediaTrack>,
};
static_assert(std::size(kCallers) == 5, "one caller per method, in code order");

}  // namespace

WFD_STUB_FUZZER(Fuzzed, kCallers)
