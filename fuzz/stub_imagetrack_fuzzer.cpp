// The image track stub fed requests from another process: raw wire bytes, well-formed requests
// through the proxy, and such requests with some bytes overwritten (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrack.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionImageTrack;
using Fuzzed = Target<I, BnHwWifiDisplaySessionImageTrack, BpHwWifiDisplaySessionImageTrack, PlainImageTrack>;

const Fuzzed::Caller kCallers[] = {
    &call<&I::createMediaTrack>,  &call<&I::encode>, &call<&I::getTrackInfo>, &call<&I::clearOverlays>,
    &call<&I::destroyMediaTrack>,
};
static_assert(std::size(kCallers) == 5, "one caller per method, in code order");

}  // namespace

WFD_STUB_FUZZER(Fuzzed, kCallers)
