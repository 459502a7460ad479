/*
 * Checks native handles and their wrapper hidl_handle by watching which real pipe descriptors are
 * open after each step. The C functions come first; for them, closing the descriptors and freeing
 * the struct are two separate calls. The wrapper tests then follow ownership: a raw pointer is
 * only referred to, a copy owns a clone, and a move passes ownership on. The fixture closes and
 * frees its handle at the end of each test, unless the test took it with release and gave it to an
 * owner.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <gtest/gtest.h>

#include <cutils/native_handle.h>
#include <hidl/HidlSupport.h>

using android::hardware::hidl_handle;

namespace {

// Asks for the descriptor's flags, which fails once it is closed. A closed number that has been
// given out again counts as open, so test it before opening anything new.
bool isOpen(int fd) { return fd >= 0 && fcntl(fd, F_GETFD) != -1; }

// Compares device and inode, so a duplicate matches its source although the numbers differ. If
// either fstat fails, the answer is false.
bool sameFile(int a, int b) {
    struct stat sa {}, sb {};
    if (fstat(a, &sa) != 0 || fstat(b, &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A handle with the two ends of a pipe and some integers; closes what is left at the end.
class HandleTest : public testing::Test {
  protected:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(0, pipe(fds));
        mHandle = native_handle_create(2, 3);
        ASSERT_NE(nullptr, mHandle);
        mHandle->data[0] = fds[0];
        mHandle->data[1] = fds[1];
        // The integers follow the two descriptors, so data[2] to data[4] hold 100, 101 and 102.
        for (int i = 0; i < 3; ++i) mHandle->data[2 + i] = 100 + i;
    }
    void TearDown() override {
        // After release the pointer is null, which keeps this from closing what an owner has
        // already closed. Close comes before delete because it reads the descriptors from the
        // struct.
        if (mHandle != nullptr) {
            native_handle_close(mHandle);
            native_handle_delete(mHandle);
        }
    }
    // For a test that handed its handle over to an owner.
    native_handle_t* release() { return std::exchange(mHandle, nullptr); }

    native_handle_t* mHandle = nullptr;
};

struct HandleBytes {
    const native_handle_t* pointer;
    bool owns;
};

// Copies the pointer from offset 0 and the ownership flag from offset 8, which fits only 8-byte
// pointers. A change to the wrapper's layout has to be matched here.
HandleBytes bytesOf(const hidl_handle& h) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&h);
    HandleBytes out;
    std::memcpy(&out.pointer, raw + 0, sizeof(out.pointer));
    std::memcpy(&out.owns, raw + 8, sizeof(out.owns));
    return out;
}

TEST(NativeHandle, CreateChecksTheCounts) {
    struct Case {
        int fds, ints;
        bool valid;
    };
    const Case cases[] = {{0, 0, true},  {2, 3, true},     {1024, 1024, true}, {-1, 0, false},
                          {0, -1, false}, {1025, 0, false}, {0, 1025, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fds << " fds, " << c.ints << " ints");
        native_handle_t* h = native_handle_create(c.fds, c.ints);
        EXPECT_EQ(c.valid, h != nullptr);
        if (h == nullptr) continue;
        EXPECT_EQ(static_cast<int>(sizeof(native_handle_t)), h->version);
        // The header is three 4-byte integers, version, numFds and numInts, and the data array
        // adds nothing to the size.
        EXPECT_EQ(12, h->version);
        EXPECT_EQ(c.fds, h->numFds);
        EXPECT_EQ(c.ints, h->numInts);
        // New descriptor slots hold 0, which is itself a valid descriptor number. That is why the
        // handle is only deleted here: closing it would close descriptor 0.
        for (int i = 0; i < c.fds + c.ints; ++i) ASSERT_EQ(0, h->data[i]);
        EXPECT_EQ(0, native_handle_delete(h));
    }
}

TEST(NativeHandle, NullAndDamagedHandlesAreRefused) {
    EXPECT_EQ(-EINVAL, native_handle_close(nullptr));
    EXPECT_EQ(0, native_handle_delete(nullptr));
    EXPECT_EQ(nullptr, native_handle_clone(nullptr));
    native_handle_t* h = native_handle_create(0, 1);
    h->version = 99;
    EXPECT_EQ(-EINVAL, native_handle_close(h));
    EXPECT_EQ(nullptr, native_handle_clone(h));
    EXPECT_EQ(-EINVAL, native_handle_delete(h));
    // The refused delete freed nothing, so h is still valid memory and can be freed once its
    // version is right again.
    h->version = sizeof(native_handle_t);
    EXPECT_EQ(0, native_handle_delete(h));
}

TEST_F(HandleTest, CloseClosesTheDescriptorsAndCloneDuplicatesThem) {
    native_handle_t* clone = native_handle_clone(mHandle);
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(2, clone->numFds);
    EXPECT_EQ(3, clone->numInts);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(mHandle->data[i], clone->data[i]);
        EXPECT_TRUE(sameFile(mHandle->data[i], clone->data[i]));
    }
    for (int i = 2; i < 5; ++i) EXPECT_EQ(mHandle->data[i], clone->data[i]);

    // The numbers are saved first, so the checks don't depend on what close leaves in the struct.
    const int cloneFds[2] = {clone->data[0], clone->data[1]};
    EXPECT_EQ(0, native_handle_close(clone));
    EXPECT_FALSE(isOpen(cloneFds[0]));
    EXPECT_FALSE(isOpen(cloneFds[1]));
    EXPECT_TRUE(isOpen(mHandle->data[0]));  // the original keeps its own
    EXPECT_EQ(0, native_handle_delete(clone));
}

TEST_F(HandleTest, LayoutIsPointerThenOwnership) {
    EXPECT_EQ(16u, sizeof(hidl_handle));
    hidl_handle h(mHandle);
    EXPECT_EQ(mHandle, bytesOf(h).pointer);
    EXPECT_FALSE(bytesOf(h).owns);
    hidl_handle empty;
    EXPECT_EQ(nullptr, bytesOf(empty).pointer);
    EXPECT_EQ(nullptr, empty.getNativeHandle());
}

TEST_F(HandleTest, PointerIsReferredNotOwned) {
    {
        hidl_handle h(mHandle);
        EXPECT_EQ(mHandle, h.getNativeHandle());
        EXPECT_EQ(mHandle, static_cast<const native_handle_t*>(h));
        EXPECT_EQ(3, h->numInts);
        hidl_handle assigned;
        assigned = mHandle;
        EXPECT_EQ(mHandle, assigned.getNativeHandle());
    }
    EXPECT_TRUE(isOpen(mHandle->data[0]));
    EXPECT_TRUE(isOpen(mHandle->data[1]));
}

TEST_F(HandleTest, CopyOwnsAClone) {
    hidl_handle original(mHandle);
    int copyFd = -1;
    {
        hidl_handle copy(original);
        ASSERT_NE(nullptr, copy.getNativeHandle());
        EXPECT_NE(mHandle, copy.getNativeHandle());
        EXPECT_TRUE(bytesOf(copy).owns);
        copyFd = copy.getFd(0);
        EXPECT_TRUE(sameFile(mHandle->data[0], copyFd));
        EXPECT_EQ(101, copy->data[3]);

        hidl_handle assigned;
        assigned = copy;
        EXPECT_NE(copy.getNativeHandle(), assigned.getNativeHandle());
        EXPECT_TRUE(bytesOf(assigned).owns);
        // Assigns the handle to itself under a second name. If the old clone were freed before
        // being copied, the copy would read freed memory.
        hidl_handle& alias = assigned;
        assigned = alias;
        EXPECT_TRUE(isOpen(assigned.getFd(0)));
    }
    EXPECT_FALSE(isOpen(copyFd));  // the clone was closed and freed with its holder
    EXPECT_TRUE(isOpen(mHandle->data[0]));

    hidl_handle null;
    hidl_handle nullCopy(null);
    EXPECT_EQ(nullptr, nullCopy.getNativeHandle());
    EXPECT_FALSE(bytesOf(nullCopy).owns);
}

TEST_F(HandleTest, SetToOwnsOnlyWhenAsked) {
    {
        hidl_handle h;
        h.setTo(mHandle, false);
        EXPECT_FALSE(bytesOf(h).owns);
    }
    EXPECT_TRUE(isOpen(mHandle->data[0]));

    const int fds[2] = {mHandle->data[0], mHandle->data[1]};
    {
        hidl_handle owner;
        owner.setTo(release(), true);
        EXPECT_TRUE(bytesOf(owner).owns);
        // Taking the handle it already owns must not close it first, or the wrapper would be left
        // with a freed one.
        owner.setTo(const_cast<native_handle_t*>(owner.getNativeHandle()), true);  // same handle: kept
        EXPECT_TRUE(isOpen(fds[0]));
    }
    EXPECT_FALSE(isOpen(fds[0]));
    EXPECT_FALSE(isOpen(fds[1]));
}

TEST_F(HandleTest, ReplacingAnOwnedHandleFreesIt) {
    native_handle_t* clone = native_handle_clone(mHandle);
    const int cloneFd = clone->data[0];
    hidl_handle h;
    h.setTo(clone, true);
    h = mHandle;  // now refers to the fixture's handle
    EXPECT_FALSE(isOpen(cloneFd));
    EXPECT_FALSE(bytesOf(h).owns);
    EXPECT_EQ(mHandle, h.getNativeHandle());
}

TEST_F(HandleTest, MoveTransfersOwnership) {
    const int fd = mHandle->data[0];
    hidl_handle owner;
    owner.setTo(release(), true);
    hidl_handle moved(std::move(owner));
    // The source is inspected after the move on purpose: if it still owned the handle, both
    // destructors would close the same descriptors.
    EXPECT_EQ(nullptr, owner.getNativeHandle());
    EXPECT_FALSE(bytesOf(owner).owns);
    EXPECT_TRUE(bytesOf(moved).owns);
    hidl_handle target;
    target = std::move(moved);
    EXPECT_EQ(nullptr, moved.getNativeHandle());
    EXPECT_TRUE(isOpen(fd));
    // Assigning an empty handle makes target give up the one it owns, which closes the
    // descriptors.
    target = hidl_handle();
    EXPECT_FALSE(isOpen(fd));
}

TEST_F(HandleTest, GetFdOfEachDescriptorOrMinusOne) {
    hidl_handle h(mHandle);
    EXPECT_EQ(mHandle->data[0], h.getFd());
    EXPECT_EQ(mHandle->data[1], h.getFd(1));
    EXPECT_EQ(-1, h.getFd(2));  // an integer, not a descriptor
    EXPECT_EQ(-1, h.getFd(-1));
    EXPECT_EQ(-1, hidl_handle().getFd());
}

}  // namespace
