#pragma once

#pragma GCC visibility push(default)

extern "C" {

// numFds descriptors, then numInts integers, in data[].
typedef struct native_handle {
    int version;  // sizeof(native_handle_t)
    int numFds;
    int numInts;
    int data[0];
} native_handle_t;

// The most descriptors, and the most integers, that one handle may carry.
#define NATIVE_HANDLE_MAX_FDS 1024
#define NATIVE_HANDLE_MAX_INTS 1024

native_handle_t* native_handle_create(int numFds, int numInts);
// Closes the descriptors; 0 on success.
int native_handle_close(const native_handle_t* h);
// Frees the handle without closing its descriptors.
int native_handle_delete(native_handle_t* h);
// A new handle with duplicated descriptors, or null.
native_handle_t* native_handle_clone(const native_handle_t* handle);
}

#pragma GCC visibility pop
