#include <alloca.h>

#include <atomic>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <utils/RefBase.h>
#include <utils/StrongPointer.h>

using android::RefBase;
using android::sp;
using android::wp;

namespace {

// Records its life-cycle calls into a log that outlives it.
class Tracked : public RefBase {
  public:
    explicit Tracked(std::vector<std::string>* log) : mLog(log) {}
    ~Tracked() override { note("dtor"); }

    int32_t weakCount() const { return getWeakRefs()->getWeakCount(); }

  protected:
    void onFirstRef() override { note("first"); }
    void onLastStrongRef(const void*) override { note("lastStrong"); }
    void onLastWeakRef(const void*) override { note("lastWeak"); }

  private:
    void note(const char* what) {
        if (mLog != nullptr) mLog->push_back(what);
    }
    std::vector<std::string>* mLog;
};

class Derived : public Tracked {
  public:
    using Tracked::Tracked;
};

using Log = std::vector<std::string>;

TEST(RefBase, StrongAndWeakCountsFollowThePointers) {
    Log log;
    sp<Tracked> a = new Tracked(&log);
    EXPECT_EQ(1, a->getStrongCount());
    EXPECT_EQ(1, a->weakCount());  // each strong reference also holds a weak one
    {
        sp<Tracked> b = a;
        EXPECT_EQ(2, a->getStrongCount());
        EXPECT_EQ(2, a->weakCount());
        wp<Tracked> w = a;
        EXPECT_EQ(2, a->getStrongCount());
        EXPECT_EQ(3, a->weakCount());
        wp<Tracked> w2 = w;
        EXPECT_EQ(4, a->weakCount());
    }
    EXPECT_EQ(1, a->getStrongCount());
    EXPECT_EQ(1, a->weakCount());
    EXPECT_EQ(Log({"first"}), log);
    a.clear();
    EXPECT_EQ(Log({"first", "lastStrong", "dtor"}), log);
}

TEST(RefBase, PromoteBeforeAndAfterDeath) {
    Log log;
    sp<Tracked> strong = new Tracked(&log);
    wp<Tracked> weak = strong;
    {
        sp<Tracked> promoted = weak.promote();
        ASSERT_NE(nullptr, promoted);
        EXPECT_EQ(strong.get(), promoted.get());
        EXPECT_EQ(2, strong->getStrongCount());
    }
    EXPECT_EQ(1, strong->getStrongCount());
    android::RefBase::weakref_type* refs = weak.get_refs();
    strong.clear();
    EXPECT_EQ(Log({"first", "lastStrong", "dtor"}), log);
    // The record outlives the object for the weak pointer that still names it.
    EXPECT_EQ(1, refs->getWeakCount());
    EXPECT_EQ(nullptr, weak.promote());
    EXPECT_EQ(1, refs->getWeakCount());  // a failed promote gives back its weak reference
    EXPECT_EQ(Log({"first", "lastStrong", "dtor"}), log);
}

TEST(RefBase, ObjectHeldOnlyWeaklyDiesWithItsLastWeakReference) {
    Log log;
    auto* object = new Tracked(&log);
    wp<Tracked> w1 = object;
    wp<Tracked> w2 = w1;
    EXPECT_EQ(0, object->getStrongCount());
    EXPECT_EQ(2, object->weakCount());
    w1.clear();
    EXPECT_TRUE(log.empty());
    w2.clear();
    EXPECT_EQ(Log({"lastWeak", "dtor"}), log);  // never held strongly: no first or last strong call
}

TEST(RefBase, PromoteOfObjectNeverHeldStronglyMakesItsFirstReference) {
    Log log;
    wp<Tracked> weak = new Tracked(&log);
    sp<Tracked> strong = weak.promote();
    ASSERT_NE(nullptr, strong);
    EXPECT_EQ(1, strong->getStrongCount());
    EXPECT_EQ(Log({"first"}), log);
    strong.clear();
    EXPECT_EQ(Log({"first", "lastStrong", "dtor"}), log);
    EXPECT_EQ(nullptr, weak.promote());
    weak.clear();
    EXPECT_EQ(Log({"first", "lastStrong", "dtor"}), log);  // no second destruction
}

TEST(RefBase, ForceSetTakesTheFirstStrongReference) {
    Log log;
    auto* object = new Tracked(&log);
    wp<Tracked> weak = object;
    sp<Tracked> strong;
    strong.force_set(object);
    EXPECT_EQ(1, object->getStrongCount());
    EXPECT_EQ(Log({"first"}), log);
    strong.clear();
    EXPECT_EQ(Log({"first", "lastStrong", "dtor"}), log);
}

TEST(RefBase, ObjectDestroyedDirectlyWhileWeaklyHeldIsNotDestroyedAgain) {
    Log log;
    auto* object = new Tracked(&log);
    wp<Tracked> weak = object;
    delete object;
    EXPECT_EQ(Log({"dtor"}), log);
    EXPECT_EQ(nullptr, weak.promote());
    weak.clear();  // frees the record only
    EXPECT_EQ(Log({"dtor"}), log);
}

TEST(RefBase, UnreferencedObjectCanBeDeletedDirectly) {
    Log log;
    delete new Tracked(&log);
    EXPECT_EQ(Log({"dtor"}), log);
}

TEST(RefBase, WeakPointerEqualityAndConversions) {
    sp<Derived> derived = new Derived(nullptr);
    sp<Tracked> base = derived;
    wp<Derived> wd = derived;
    wp<Tracked> wb = wd;
    wp<Tracked> wb2 = base;
    EXPECT_TRUE(wb == wb2);
    EXPECT_TRUE(wb == base);
    EXPECT_TRUE(wb == static_cast<const Tracked*>(derived.get()));
    EXPECT_FALSE(wb != wb2);
    wp<Tracked> empty;
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(wb != nullptr);
    wp<Tracked> moved = std::move(wb);
    EXPECT_TRUE(wb == nullptr);
    EXPECT_TRUE(moved == wb2);
    EXPECT_EQ(2, derived->getStrongCount());
    EXPECT_EQ(5, derived->weakCount());  // 2 strong + wd + moved + wb2
}

TEST(StrongPointer, ConvertingMoveHandsOverTheReference) {
    Log log;
    sp<Derived> derived = new Derived(&log);
    Derived* raw = derived.get();
    sp<Tracked> base = std::move(derived);
    EXPECT_EQ(nullptr, derived);
    EXPECT_EQ(1, base->getStrongCount());
    sp<Tracked> other;
    sp<Derived> again = new Derived(&log);
    other = std::move(again);
    EXPECT_EQ(1, other->getStrongCount());
    EXPECT_EQ(raw, base.get());
    sp<Tracked> plain = std::move(base);
    EXPECT_EQ(nullptr, base);
    EXPECT_EQ(1, plain->getStrongCount());
}

TEST(StrongPointer, SelfAssignmentKeepsTheObject) {
    Log log;
    sp<Tracked> a = new Tracked(&log);
    sp<Tracked>& alias = a;
    a = alias;
    a = a.get();
    EXPECT_EQ(1, a->getStrongCount());
    EXPECT_EQ(Log({"first"}), log);
}

// A list node that holds the next one: assigning head = head->next drops the old head, and
// with it the only other reference to the new one, unless the new reference is taken first.
class Node : public RefBase {
  public:
    Node(int v, std::vector<int>* destroyed) : value(v), mDestroyed(destroyed) {}
    ~Node() override { mDestroyed->push_back(value); }
    const int value;
    sp<Node> next;

  private:
    std::vector<int>* mDestroyed;
};

TEST(StrongPointer, AssignmentTakesTheNewReferenceBeforeDroppingTheOld) {
    std::vector<int> destroyed;
    sp<Node> head = new Node(1, &destroyed);
    head->next = new Node(2, &destroyed);
    head->next->next = new Node(3, &destroyed);
    head = head->next;
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(2, head->value);
    EXPECT_EQ(std::vector<int>({1}), destroyed);
    head = head->next.get();  // the raw-pointer form
    EXPECT_EQ(3, head->value);
    EXPECT_EQ(std::vector<int>({1, 2}), destroyed);
    head = nullptr;
    EXPECT_EQ(std::vector<int>({1, 2, 3}), destroyed);
}

TEST(StrongPointer, ComparisonsAreByObject) {
    sp<Tracked> a = new Tracked(nullptr);
    sp<Tracked> b = new Tracked(nullptr);
    sp<Tracked> a2 = a;
    EXPECT_TRUE(a == a2);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a == a.get());
    EXPECT_TRUE(a != b.get());
    EXPECT_TRUE((a < b) != (b < a));
    sp<Tracked> none;
    EXPECT_TRUE(none == nullptr);
    EXPECT_TRUE(nullptr == none);
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_TRUE(static_cast<bool>(a));
}

// ---- many threads ----

struct Counted : public RefBase {
    explicit Counted(std::atomic<int>* destroyed) : mDestroyed(destroyed) {}
    ~Counted() override {
        alive.store(false);
        mDestroyed->fetch_add(1);
    }
    std::atomic<bool> alive{true};
    std::atomic<int> touched{0};

  private:
    std::atomic<int>* mDestroyed;
};

TEST(RefBaseThreads, ManyThreadsTakeAndDropReferences) {
    std::atomic<int> destroyed{0};
    sp<Counted> shared = new Counted(&destroyed);
    wp<Counted> weak = shared;
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                sp<Counted> copy = shared;
                wp<Counted> w = copy;
                sp<Counted> promoted = w.promote();
                ASSERT_NE(nullptr, promoted);
                promoted->touched.fetch_add(1, std::memory_order_relaxed);
                sp<Counted> assigned;
                assigned = promoted;
                assigned = copy;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(1, shared->getStrongCount());
    EXPECT_EQ(2, shared->getWeakRefs()->getWeakCount());
    EXPECT_EQ(kThreads * kRounds, shared->touched.load());
    shared.clear();
    EXPECT_EQ(1, destroyed.load());
    EXPECT_EQ(nullptr, weak.promote());
}

// Several threads promote, use and drop an object while its last strong reference goes: a
// promote either fails or gives a live object, and the object dies exactly once.
TEST(RefBaseThreads, PromoteRacesTheLastRelease) {
    constexpr int kRounds = 300;
    std::atomic<int> destroyed{0};
    for (int round = 0; round < kRounds; ++round) {
        // Even rounds start strongly held; odd rounds only weakly, so that the first strong
        // reference itself is taken by a racing promote.
        const bool startStrong = round % 2 == 0;
        sp<Counted> strong;
        wp<Counted> weak;
        if (startStrong) {
            strong = new Counted(&destroyed);
            weak = strong;
        } else {
            weak = new Counted(&destroyed);
        }
        std::atomic<bool> go{false};
        std::vector<std::thread> promoters;
        for (int t = 0; t < 3; ++t) {
            promoters.emplace_back([&] {
                while (!go.load()) {
                }
                for (int i = 0; i < 4; ++i) {
                    sp<Counted> p = weak.promote();
                    if (p == nullptr) break;
                    EXPECT_TRUE(p->alive.load());
                    p->touched.fetch_add(1);
                }
            });
        }
        go.store(true);
        strong.clear();
        for (auto& t : promoters) t.join();
        // Still alive only if it was never held strongly by anyone: then the last weak
        // reference ends it.
        weak.clear();
        EXPECT_EQ(round + 1, destroyed.load());
    }
}

TEST(RefBaseThreads, ConcurrentFirstReferencesThroughWeakPointersCallOnFirstRefOnce) {
    struct FirstCounter : public RefBase {
        std::atomic<int> firsts{0};
        void onFirstRef() override { firsts.fetch_add(1); }
    };
    for (int round = 0; round < 100; ++round) {
        auto* object = new FirstCounter();
        wp<FirstCounter> weak = object;
        std::vector<sp<FirstCounter>> held(4);
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                while (!go.load()) {
                }
                held[t] = weak.promote();
            });
        }
        go.store(true);
        for (auto& t : threads) t.join();
        for (const auto& p : held) ASSERT_EQ(object, p.get());
        EXPECT_EQ(1, object->firsts.load());
        EXPECT_EQ(4, object->getStrongCount());
    }
}

// ---- process-ending reports ----

// An object that counts nothing, so that a strong pointer to it on the stack is harmless when
// the check does not fire.
struct StackProbe {
    void incStrong(const void*) const {}
    void decStrong(const void*) const {}
};

__attribute__((noinline)) void strongPointerToStackProbe() {
    StackProbe probe;
    sp<StackProbe> p(&probe);
}

__attribute__((noinline)) void strongPointerToStackRefBase() {
    Tracked object(nullptr);
    // Never destroyed: a stack object must not be released through its count.
    alignas(sp<Tracked>) unsigned char storage[sizeof(sp<Tracked>)];
    new (storage) sp<Tracked>(&object);
}

// The object and the check's frame lie a few hundred bytes apart; shifting the whole frame
// moves a page boundary between them for at most one shift, so some call below must fire.
__attribute__((noinline)) void shiftedBy(size_t pad, void (*call)()) {
    volatile char* shift = static_cast<volatile char*>(alloca(pad + 16));
    shift[0] = 0;
    call();
    shift[0] = 1;
}

void callShifted(void (*call)()) {
    for (size_t pad = 0; pad < 4096; pad += 512) shiftedBy(pad, call);
}

TEST(StrongPointerDeathTest, PointerToStackObjectIsReported) {
    EXPECT_DEATH(callShifted(strongPointerToStackProbe), "RefBase: sp<> constructed with a pointer into the stack");
    EXPECT_DEATH(callShifted(strongPointerToStackRefBase), "RefBase: sp<> constructed with a pointer into the stack");
}

TEST(StrongPointerDeathTest, HeapObjectIsNotReported) {
    sp<Tracked> heap = new Tracked(nullptr);
    EXPECT_EQ(1, heap->getStrongCount());
}

TEST(StrongPointerDeathTest, RaceReportEndsTheProcess) {
    EXPECT_EXIT(android::sp_report_race(), testing::KilledBySignal(SIGABRT),
                "RefBase: sp<> assignment detected a data race");
}

}  // namespace
