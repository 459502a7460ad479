/*
 * Checks hidl_string both through its public calls and through the raw bytes of the object, so
 * behaviour and memory layout are held together. bytesOf copies pointer, length and ownership flag
 * out of an instance, and the tests use the flag to tell a string that owns its buffer from one
 * that refers to the caller's characters. The cases go from construction through external buffers,
 * moves and assignment to comparison, and end with death tests for lengths that do not fit in 32
 * bits.
 */
#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <hidl/HidlSupport.h>

using android::hardware::hidl_string;

namespace {

// The 16 bytes as they go on the wire: pointer at 0, length at 8, ownership flag at 12.
struct StringBytes {
    const char* pointer;
    uint32_t size;
    bool owns;
};

// Copies field by field from fixed offsets instead of casting to StringBytes, so the local
// struct's own padding plays no part in the result.
StringBytes bytesOf(const hidl_string& s) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&s);
    StringBytes out;
    std::memcpy(&out.pointer, raw + 0, sizeof(out.pointer));
    std::memcpy(&out.size, raw + 8, sizeof(out.size));
    std::memcpy(&out.owns, raw + 12, sizeof(out.owns));
    return out;
}

TEST(HidlString, LayoutIsPointerLengthOwnership) {
    EXPECT_EQ(16u, sizeof(hidl_string));
    EXPECT_EQ(0u, hidl_string::kOffsetOfBuffer);
    hidl_string s("abc");
    const StringBytes b = bytesOf(s);
    EXPECT_EQ(s.c_str(), b.pointer);
    EXPECT_EQ(3u, b.size);
    EXPECT_TRUE(b.owns);
}

TEST(HidlString, EmptyStringsShareOneStaticTerminatorAndOwnNothing) {
    hidl_string a;
    hidl_string b("");
    // The braces keep this a variable definition; written as std::string() it would declare a
    // function.
    hidl_string c(std::string{});
    hidl_string d(static_cast<const char*>(nullptr));
    for (const hidl_string* s : {&a, &b, &c, &d}) {
        ASSERT_NE(nullptr, s->c_str());
        EXPECT_STREQ("", s->c_str());
        EXPECT_EQ(0u, s->size());
        EXPECT_TRUE(s->empty());
        EXPECT_FALSE(bytesOf(*s).owns);
        // Equal text is not enough here: the same address shows that no buffer was allocated for
        // an empty string, whichever constructor made it.
        EXPECT_EQ(a.c_str(), s->c_str());
    }
    hidl_string copy(a);
    EXPECT_EQ(a.c_str(), copy.c_str());
    EXPECT_FALSE(bytesOf(copy).owns);
}

TEST(HidlString, ConstructionCopiesWithATerminator) {
    const char source[] = "hello";
    hidl_string s(source);
    EXPECT_NE(source, s.c_str());
    EXPECT_STREQ("hello", s.c_str());
    EXPECT_EQ(5u, s.size());

    // Five bytes without a terminator, of which length 4 leaves out the 'X'. A constructor that
    // stopped at the NUL would report size 1 instead of 4.
    const char withNul[] = {'a', '\0', 'b', 'c', 'X'};
    hidl_string embedded(withNul, 4);
    EXPECT_EQ(4u, embedded.size());
    EXPECT_EQ(0, std::memcmp(withNul, embedded.c_str(), 4));
    EXPECT_EQ('\0', embedded.c_str()[4]);  // terminated even though the source was not
    // The conversion has to go by length too; going by terminator it would give just "a".
    EXPECT_EQ(std::string(withNul, 4), std::string(embedded));

    hidl_string fromStd(std::string("xyz"));
    EXPECT_EQ("xyz", std::string(fromStd));
    EXPECT_TRUE(bytesOf(fromStd).owns);
}

TEST(HidlString, SetToExternalRefersAndCopiesOwn) {
    char external[] = "external";
    hidl_string s("old");
    s.setToExternal(external, 8);
    EXPECT_EQ(external, s.c_str());
    EXPECT_EQ(8u, s.size());
    EXPECT_FALSE(bytesOf(s).owns);
    external[0] = 'E';
    EXPECT_EQ('E', s.c_str()[0]);  // still the caller's characters

    // Copying a referring string gives an owned duplicate, so the copy does not depend on how long
    // the caller's array lives.
    hidl_string copy(s);
    EXPECT_NE(external, copy.c_str());
    EXPECT_TRUE(bytesOf(copy).owns);
    EXPECT_EQ(copy, s);
    hidl_string assigned;
    assigned = s;
    EXPECT_NE(external, assigned.c_str());
    EXPECT_TRUE(bytesOf(assigned).owns);

    // The character after the prefix is 'e', not a terminator, so from here size() and not strlen
    // bounds the text.
    s.setToExternal(external, 3);  // a prefix: the length is the one given
    EXPECT_EQ(3u, s.size());
    s.setToExternal(nullptr, 0);
    EXPECT_TRUE(s.empty());
    EXPECT_STREQ("", s.c_str());
}

TEST(HidlString, MoveTakesTheBufferAndEmptiesTheSource) {
    hidl_string owned("moved text");
    const char* buffer = owned.c_str();
    hidl_string target(std::move(owned));
    EXPECT_EQ(buffer, target.c_str());
    EXPECT_TRUE(bytesOf(target).owns);
    // The source is read after the move, so the move must leave a defined empty string and not
    // just some valid state.
    EXPECT_TRUE(owned.empty());
    EXPECT_FALSE(bytesOf(owned).owns);
    EXPECT_STREQ("", owned.c_str());

    const char external[] = "ext";
    hidl_string ref;
    ref.setToExternal(external, 3);
    hidl_string assigned("replaced");
    assigned = std::move(ref);
    EXPECT_EQ(external, assigned.c_str());  // still refers, still does not own
    EXPECT_FALSE(bytesOf(assigned).owns);

    hidl_string& alias = assigned;
    // A move that emptied its source without noticing that both sides are one object would lose
    // the external pointer here.
    assigned = std::move(alias);
    EXPECT_EQ(external, assigned.c_str());
}

TEST(HidlString, AssignmentFromItselfAndFromItsOwnCharacters) {
    hidl_string s("self");
    hidl_string& alias = s;
    s = alias;
    EXPECT_EQ("self", std::string(s));
    // The new characters must be taken before the old buffer is freed, or the copy would read
    // released memory.
    s = s.c_str() + 1;  // the source lies in the buffer being replaced
    EXPECT_EQ("elf", std::string(s));
    s = std::string("std");
    EXPECT_EQ("std", std::string(s));
    s = static_cast<const char*>(nullptr);
    EXPECT_TRUE(s.empty());
    s = "again";
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(bytesOf(s).owns);
}

TEST(HidlString, ComparisonsAreByContent) {
    // The explicit length 3 is needed, since a std::string built from the literal alone would end
    // after 'a'.
    const std::string withNul("a\0b", 3);
    // One pair with its expected answers; equal and less are both false where a sorts after b.
    struct Case {
        hidl_string a;
        std::string b;
        bool equal;
        bool less;  // a < b
    };
    const Case cases[] = {
        {hidl_string("abc"), "abc", true, false},
        {hidl_string("abc"), "abd", false, true},
        {hidl_string("ab"), "abc", false, true},
        {hidl_string("abc"), "ab", false, false},
        {hidl_string(""), "", true, false},
        {hidl_string(""), "a", false, true},
        {hidl_string(withNul), "a", false, false},
        {hidl_string(withNul), withNul, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + std::string(c.a) + "\" vs \"" + c.b + "\"");
        const hidl_string b(c.b);
        EXPECT_EQ(c.equal, c.a == b);
        EXPECT_EQ(!c.equal, c.a != b);
        EXPECT_EQ(c.less, c.a < b);
        EXPECT_EQ(c.equal, c.a == c.b);
        EXPECT_EQ(c.equal, c.b == c.a);
        EXPECT_EQ(!c.equal, c.a != c.b);
        EXPECT_EQ(!c.equal, c.b != c.a);
        // A C string ends at its first NUL, so "a\0b" would be compared as "a" and the expected
        // values would not hold for these overloads.
        if (c.b.find('\0') == std::string::npos) {
            EXPECT_EQ(c.equal, c.a == c.b.c_str());
            EXPECT_EQ(c.equal, c.b.c_str() == c.a);
            EXPECT_EQ(!c.equal, c.a != c.b.c_str());
            EXPECT_EQ(!c.equal, c.b.c_str() != c.a);
        }
    }
    EXPECT_TRUE(hidl_string() == static_cast<const char*>(nullptr));
}

TEST(HidlString, ToStringQuotes) { EXPECT_EQ("\"name\"", android::hardware::toString(hidl_string("name"))); }

// With a 64-bit size_t the sum is 4294967296, whose low 32 bits are 0, so a plain cut to uint32_t
// would pass as an empty string. The source holds two bytes, so the length has to be refused
// before any copying.
TEST(HidlStringDeathTest, LengthAboveTheWireLimitAborts) {
    const size_t tooLong = static_cast<size_t>(UINT32_MAX) + 1;
    const char* any = "x";
    EXPECT_EXIT({ hidl_string s(any, tooLong); }, testing::KilledBySignal(SIGABRT), "");
    EXPECT_EXIT(
        {
            hidl_string s;
            s.setToExternal(any, tooLong);
        },
        testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
