// The audio track stub fed requests from another process: raw wire bytes, well-formed requests
// through the proxy, such requests with some bytes overwritten, and structured requests that the
// mutator keeps well laid out (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrack.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionAudioTrack;
using Fuzzed = Target<I, BnHwWifiDisplaySessionAudioTrack, BpHwWifiDisplaySessionAudioTrack, PlainAudioTrack>;

}  // namespace

WFD_STUB_FUZZER(Fuzzed)
