#pragma once

// The descriptors this OS process has open, for tests that check that none is leaked: compare
// two counts, since the count includes the directory read to make it.

#include <dirent.h>

#include <cstddef>

namespace wfdtest {

inline size_t openDescriptors() {
    size_t n = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* e = ::readdir(dir)) {
            if (e->d_name[0] != '.') ++n;
        }
        ::closedir(dir);
    }
    return n;
}

}  // namespace wfdtest
