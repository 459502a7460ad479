#pragma once

#include <host/ParcelRecorder.h>

namespace host {
namespace internal {

// The recorder of this thread. Read directly by the parcel so that an absent recorder costs one
// thread-local load: __thread, since a constant-initialised variable needs no TLS wrapper call, and
// initial-exec because the platform library is loaded with the program.
extern __thread ParcelRecorder* tCurrentParcelRecorder __attribute__((tls_model("initial-exec")));

}  // namespace internal
}  // namespace host
