#pragma once

#include <host/ParcelRecorder.h>

namespace host {
namespace internal {

// The recorder of this thread. Read directly by the parcel so that an absent recorder costs one
// thread-local load; initial-exec because the platform library is loaded with the program.
extern thread_local ParcelRecorder* tCurrentParcelRecorder __attribute__((tls_model("initial-exec")));

}  // namespace internal
}  // namespace host
