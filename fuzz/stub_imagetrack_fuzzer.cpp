// The image track stub fed requests from another process: raw wire bytes, well-formed requests
// through the proxy, such requests with some bytes overwritten, and structured requests that the
// mutator keeps well laid out (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrack.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionImageTrack;
using Fuzzed = Target<I, BnHwWifiDisplaySessionImageTrack, BpHwWifiDisplaySessionImageTrack, PlainImageTrack>;

}  // namespace

WFD_STUB_FUZZER(Fuzzed)
