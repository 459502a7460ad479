// The image track callback stub (the service calling back) fed requests from another process: raw wire bytes,
// well-formed requests through the proxy, such requests with some bytes overwritten, and
// structured requests that the mutator keeps well laid out (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionImageTrackCb;
using Fuzzed = Target<I, BnHwWifiDisplaySessionImageTrackCb, BpHwWifiDisplaySessionImageTrackCb, PlainImageTrackCb>;

}  // namespace

WFD_STUB_FUZZER(Fuzzed)
