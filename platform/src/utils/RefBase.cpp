#include <utils/RefBase.h>

#include <cstdio>
#include <cstdlib>

#include <log/log.h>

namespace android {

namespace {
// The strong count before the first strong reference: tells "never held" from "released".
constexpr int32_t kInitialStrong = 1 << 28;
}  // namespace

// The reference record. Every strong reference also holds a weak one, so the record outlives
// the object for as long as anyone can still ask about it.
class RefBase::weakref_impl : public RefBase::weakref_type {
  public:
    explicit weakref_impl(RefBase* base) : mStrong(kInitialStrong), mWeak(0), mBase(base) {}

    std::atomic<int32_t> mStrong;
    std::atomic<int32_t> mWeak;
    RefBase* const mBase;
};

RefBase::RefBase() : mRefs(new weakref_impl(this)) {}

RefBase::~RefBase() {
    // An object deleted without ever being held strongly, and with no weak reference left,
    // takes its record with it; otherwise the last decWeak frees the record.
    if (mRefs->mWeak.load(std::memory_order_acquire) == 0) {
        delete mRefs;
        return;
    }
    // Destroyed explicitly (or left its scope) while only weak references remain: mark the
    // record dead so that promote() fails and the last decWeak frees only the record instead of
    // deleting this object a second time.
    int32_t expected = kInitialStrong;
    mRefs->mStrong.compare_exchange_strong(expected, 0, std::memory_order_relaxed);
}

void RefBase::incStrong(const void* id) const {
    mRefs->incWeak(id);
    const int32_t before = mRefs->mStrong.fetch_add(1, std::memory_order_relaxed);
    if (before != kInitialStrong) return;
    mRefs->mStrong.fetch_sub(kInitialStrong, std::memory_order_relaxed);
    const_cast<RefBase*>(this)->onFirstRef();
}

void RefBase::forceIncStrong(const void* id) const { incStrong(id); }

void RefBase::decStrong(const void* id) const {
    weakref_impl* const refs = mRefs;
    // acq_rel rather than release plus a fence: the same order, and one that ThreadSanitizer
    // can follow.
    const int32_t before = refs->mStrong.fetch_sub(1, std::memory_order_acq_rel);
    if (before == 1) {
        const_cast<RefBase*>(this)->onLastStrongRef(id);
        delete this;
    }
    // The object may be gone; the record is still held by this reference's weak count.
    refs->decWeak(id);
}

int32_t RefBase::getStrongCount() const {
    const int32_t n = mRefs->mStrong.load(std::memory_order_relaxed);
    return n >= kInitialStrong ? n - kInitialStrong : n;
}

RefBase::weakref_type* RefBase::createWeak(const void* id) const {
    mRefs->incWeak(id);
    return mRefs;
}

RefBase::weakref_type* RefBase::getWeakRefs() const { return mRefs; }

void RefBase::onFirstRef() {}
void RefBase::onLastStrongRef(const void*) {}
bool RefBase::onIncStrongAttempted(uint32_t, const void*) { return false; }
void RefBase::onLastWeakRef(const void*) {}

RefBase* RefBase::weakref_type::refBase() const {
    return static_cast<const weakref_impl*>(this)->mBase;
}

void RefBase::weakref_type::incWeak(const void*) {
    static_cast<weakref_impl*>(this)->mWeak.fetch_add(1, std::memory_order_relaxed);
}

void RefBase::weakref_type::decWeak(const void* id) {
    weakref_impl* const impl = static_cast<weakref_impl*>(this);
    const int32_t before = impl->mWeak.fetch_sub(1, std::memory_order_acq_rel);
    if (before != 1) return;
    if (impl->mStrong.load(std::memory_order_relaxed) == kInitialStrong) {
        // Never held strongly: the last weak reference owns the object. Its destructor sees
        // the weak count at 0 and frees the record.
        impl->mBase->onLastWeakRef(id);
        delete impl->mBase;
    } else {
        // The object died with its last strong reference; only the record is left.
        delete impl;
    }
}

bool RefBase::weakref_type::attemptIncStrong(const void* id) {
    weakref_impl* const impl = static_cast<weakref_impl*>(this);
    incWeak(id);
    // Compare-and-swap only: a blind increment could briefly lift a dead object's count from 0
    // to 1, and a concurrent promote() would then take that for a live object.
    int32_t current = impl->mStrong.load(std::memory_order_relaxed);
    while (current > 0) {
        if (impl->mStrong.compare_exchange_weak(current, current + 1, std::memory_order_relaxed)) {
            if (current == kInitialStrong) {
                // First strong reference, taken through a weak one.
                impl->mStrong.fetch_sub(kInitialStrong, std::memory_order_relaxed);
                impl->mBase->onFirstRef();
            }
            return true;
        }
    }
    decWeak(id);
    return false;
}

int32_t RefBase::weakref_type::getWeakCount() const {
    return static_cast<const weakref_impl*>(this)->mWeak.load(std::memory_order_relaxed);
}

void sp_report_stack_pointer() {
    __android_log_assert(nullptr, "RefBase", "sp<> constructed with a pointer into the stack");
}

void sp_report_race() { __android_log_assert(nullptr, "RefBase", "sp<> assignment detected a data race"); }

}  // namespace android
