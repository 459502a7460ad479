/*
 * Turns raw block bytes into an editable model, changes the model, and serializes it again.
 * Block::decode fills the data and object vectors, repair brings them to a consistent state, and
 * mutate applies one or two edits before calling encode. Table offsets and lengths are derived
 * from the vectors only at encode time, so edits just resize vectors. mutate does not call repair,
 * so a caller that wants a consistent starting point runs it after decode and before mutate. All
 * randomness comes through the pick callable, passed by reference, so the same sequence of picks
 * on the same model gives the same mutant.
 */
#pragma once

// A parcel's wire block taken apart for mutation: its data, and each object's table entry with its
// payload. Mutations change values, counts, lengths, offsets and objects while the block stays
// laid out as a sender lays it out, so that most mutants get past the rebuild and reach the reads
// of whoever receives them; a few also break the layout itself (sizes, offsets, the header).
// The layout is support/WireLayout.h.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "support/WireLayout.h"

namespace wirefuzz {

using namespace ::wirelayout;

// Rounds up to a multiple of 8: 20 becomes 24, 24 stays 24. The addition wraps for n within 7 of
// the maximum, so sizes read from input must be bounded first.
inline size_t align8(size_t n) { return (n + 7) & ~size_t{7}; }

// Copies through memcpy because p may have any alignment, which a cast and dereference would not
// allow. T must be trivially copyable, and the caller must have checked that sizeof(T) bytes are
// there.
template <typename T>
T load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}
template <typename T>
void store(uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof(v));
}

struct Object {
    WireObject entry{};
    std::vector<uint8_t> payload;

    // Any kind other than a binder counts, unknown ones included, as long as the null flag is
    // clear. An empty payload vector still counts, and is laid out with length 0.
    bool hasPayload() const { return entry.kind != kKindBinder && (entry.flags & kFlagNull) == 0; }
};

// An object's position in the vector is its number: markers in the data and the parent fields of
// other entries refer to it. Inserting or erasing an object therefore means adjusting parents and
// offsets and calling renumber. decode leaves keep alone, so it is for the caller to set.
struct Block {
    std::vector<uint8_t> data;
    std::vector<Object> objects;
    // Bytes at the start of the data that mutations leave alone (the interface token).
    size_t keep = 0;

    // Takes apart a block whose header, data and table lie inside it; payloads outside it are
    // taken as empty. False for anything else.
    bool decode(const uint8_t* bytes, size_t size) {
        // Every rejection comes before the first assignment, so a failed decode leaves the
        // previous contents of the model in place.
        if (size < sizeof(WireHeader)) return false;
        const WireHeader h = load<WireHeader>(bytes);
        if (h.magic != kMagic || h.version != kVersion) return false;
        // Subtracting on the side already known to be large enough avoids overflow, and bounding
        // dataSize here keeps align8 below from wrapping.
        if (h.dataSize > size - sizeof(WireHeader)) return false;
        const size_t table = sizeof(WireHeader) + align8(h.dataSize);
        // The padding after the data can push the table past the end even when the data fits, so
        // table is tested before it is subtracted. Dividing the remaining room, rather than
        // multiplying the count, keeps a huge objectCount from overflowing.
        if (table > size || h.objectCount > (size - table) / sizeof(WireObject)) return false;
        data.assign(bytes + sizeof(WireHeader), bytes + sizeof(WireHeader) + h.dataSize);
        objects.clear();
        for (size_t i = 0; i < h.objectCount; ++i) {
            Object o;
            o.entry = load<WireObject>(bytes + table + i * sizeof(WireObject));
            // The offset is compared first so that size minus offset cannot wrap. An entry that
            // fails keeps its fields but has an empty payload, and encode then gives it length 0.
            if (o.hasPayload() && o.entry.payloadOffset <= size && o.entry.length <= size - o.entry.payloadOffset) {
                o.payload.assign(bytes + o.entry.payloadOffset, bytes + o.entry.payloadOffset + o.entry.length);
            }
            objects.push_back(std::move(o));
        }
        return true;
    }

    // Lays the block out again: sizes, payload offsets and lengths follow the model.
    std::vector<uint8_t> encode() const {
        const size_t table = sizeof(WireHeader) + align8(data.size());
        // Must add up exactly what the loop below consumes: the table, then each payload rounded
        // up to 8. The buffer is never grown later, so a difference between the two would put a
        // memcpy outside it.
        size_t total = table + objects.size() * sizeof(WireObject);
        for (const Object& o : objects) {
            if (o.hasPayload()) total += align8(o.payload.size());
        }
        // Zero filling also supplies the padding: a payload of 5 bytes takes 8, the last 3 of them
        // zero, while its entry still says length 5.
        std::vector<uint8_t> out(total, 0);
        store(out.data(), WireHeader{kMagic, kVersion, total, data.size(), objects.size()});
        if (!data.empty()) std::memcpy(out.data() + sizeof(WireHeader), data.data(), data.size());
        size_t cursor = table + objects.size() * sizeof(WireObject);
        for (size_t i = 0; i < objects.size(); ++i) {
            // A copy, since encode is const and the model keeps its own entry values.
            WireObject e = objects[i].entry;
            if (objects[i].hasPayload()) {
                e.length = objects[i].payload.size();
                e.payloadOffset = cursor;
                if (!objects[i].payload.empty()) {
                    std::memcpy(out.data() + cursor, objects[i].payload.data(), objects[i].payload.size());
                }
                cursor += align8(objects[i].payload.size());
            } else {
                e.length = 0;
                e.payloadOffset = 0;
            }
            store(out.data() + table + i * sizeof(WireObject), e);
        }
        return out;
    }

    // Writes every object's marker at its offset with its kind and number.
    void renumber() {
        for (size_t i = 0; i < objects.size(); ++i) {
            const WireObject& e = objects[i].entry;
            // Skips a marker that would not fit in the data. The first comparison keeps the
            // subtraction from wrapping.
            if (e.dataOffset > data.size() || data.size() - e.dataOffset < 8) continue;
            // A marker is 8 bytes: the tag combined with the kind, then the object's number. Both
            // come from the table, so this has to run again after a kind or a position changes if
            // the two are to agree.
            store<uint32_t>(data.data() + e.dataOffset, kMarkerTag | e.kind);
            store<uint32_t>(data.data() + e.dataOffset + 4, static_cast<uint32_t>(i));
        }
    }

    // Undoes what the rebuild refuses outright (unknown kinds and flags, stray fields, markers
    // that do not name their object), so that mutations build on a block that gets through.
    // Gives the descriptors the block's native handles claim.
    size_t repair() {
        size_t fds = 0;
        for (Object& o : objects) {
            WireObject& e = o.entry;
            // Kind and flags are settled first because hasPayload, used below, depends on both.
            if (e.kind < kKindBuffer || e.kind > kKindBinder) e.kind = kKindBuffer;
            e.flags &= kFlagHasParent | kFlagNull;
            if (e.kind == kKindBinder) e.flags &= ~kFlagHasParent;
            if ((e.flags & kFlagHasParent) == 0) e.parent = e.parentOffset = 0;
            if (!o.hasPayload()) {
                o.payload.clear();
                e.count = 0;
                // A binder keeps its index even when null; for other objects without a payload it
                // is cleared.
                if (e.kind != kKindBinder) e.index = 0;
            } else if (e.kind == kKindBuffer) {
                e.index = e.count = 0;
            } else if (o.payload.size() >= 12) {
                const int32_t numFds = load<int32_t>(o.payload.data() + 4);
                const int32_t numInts = load<int32_t>(o.payload.data() + 8);
                // The bounds reject negative counts and keep the resize small: at most 12 + 4 *
                // 126 = 516 bytes.
                if (numFds >= 0 && numInts >= 0 && numFds < 64 && numInts < 64) {
                    store<int32_t>(o.payload.data(), 12);
                    // The length follows the counts: 1 descriptor and 1 integer give 20 bytes.
                    // Words that have to be added are filled with 0xff, which reads as -1.
                    o.payload.resize(12 + 4 * static_cast<size_t>(numFds + numInts), 0xff);
                    // Handles claim consecutive ranges of descriptors in table order: two handles
                    // with 1 and 2 descriptors get index 0 and 1, and the result is 3.
                    e.index = static_cast<uint32_t>(fds);
                    e.count = static_cast<uint32_t>(numFds);
                    fds += static_cast<size_t>(numFds);
                }
            }
        }
        // Comes last, since the markers store the kinds that the loop may have changed.
        renumber();
        return fds;
    }

    // The range is half open: a marker at 16 covers offsets 16 to 23.
    bool isMarker(size_t offset) const {
        for (const Object& o : objects) {
            if (offset >= o.entry.dataOffset && offset < o.entry.dataOffset + 8) return true;
        }
        return false;
    }
};

// A source of choices: pick(n) is in [0, n), for n > 0.
template <typename Pick>
uint64_t interesting(Pick& pick, uint64_t current, unsigned bytes) {
    // Values at and around powers of two, where size checks and conversions tend to go wrong.
    // Masking folds the wide ones when the field is narrow: 0x100000000 becomes 0 in 4 bytes.
    static const uint64_t kValues[] = {0,          1,          2,          7,          8,          15,
                                       16,         0x7f,       0x80,       0xff,       0x100,      0x7fff,
                                       0xffff,     0x10000,    0x7fffffff, 0x80000000, 0xffffffff, 0x100000000,
                                       0x1fffffff, 0x20000000, ~0ull >> 1, ~0ull};
    // Eight bytes are handled apart because shifting a 64-bit value by 64 is undefined. For 4
    // bytes the mask is 0xffffffff.
    const uint64_t mask = bytes >= 8 ? ~0ull : (1ull << (8 * bytes)) - 1;
    switch (pick(4)) {
        case 0:
            return kValues[pick(std::size(kValues))] & mask;
        case 1:
            // A step of 1 to 8, wrapping within the width: 0xff in one byte goes to between 0 and
            // 7. The step is never zero, so the value always changes.
            return (current + 1 + pick(8)) & mask;
        case 2:
            return (current - 1 - pick(8)) & mask;
        default: {
            uint64_t v = 0;
            for (unsigned i = 0; i < bytes; ++i) v = (v << 8) | pick(256);
            return v;
        }
    }
}

// Any width other than 8 or 4 is treated as a single byte. The caller must make sure that many
// bytes exist at the address, which need not be aligned.
template <typename Pick>
void setValue(Pick& pick, uint8_t* at, unsigned bytes) {
    if (bytes == 8) {
        store<uint64_t>(at, interesting(pick, load<uint64_t>(at), 8));
    } else if (bytes == 4) {
        store<uint32_t>(at, static_cast<uint32_t>(interesting(pick, load<uint32_t>(at), 4)));
    } else {
        *at = static_cast<uint8_t>(interesting(pick, *at, 1));
    }
}

// Chooses evenly among the objects that fit. When none does, it returns objects.size() without
// calling pick, which needs n > 0, so callers must test for that before indexing.
template <typename Pick>
size_t pickObject(Pick& pick, const Block& b, bool (*fits)(const Object&)) {
    std::vector<size_t> found;
    for (size_t i = 0; i < b.objects.size(); ++i) {
        if (fits(b.objects[i])) found.push_back(i);
    }
    return found.empty() ? b.objects.size() : found[pick(found.size())];
}

// Makes one edit, chosen by weight through repeated case labels: values in the data and in buffers
// get 4 chances in 16 each, parent counts and dropped or repeated objects 2 each, the rest 1 each.
// An edit that finds nothing suitable just breaks, so a call may leave the model unchanged.
template <typename Pick>
void mutateOnce(Pick& pick, Block& b) {
    auto isBuffer = [](const Object& o) { return o.entry.kind == kKindBuffer && !o.payload.empty(); };
    auto isChild = [](const Object& o) { return (o.entry.flags & kFlagHasParent) != 0; };
    auto isHandle = [](const Object& o) { return o.entry.kind == kKindNativeHandle && o.payload.size() >= 12; };
    auto any = [](const Object&) { return true; };
    switch (pick(16)) {
        case 0:
        case 1:
        case 10:
        case 12: {  // a value in the data, neither the token nor a marker
            // Guarantees at least one whole word after the token, so that pick is not given 0.
            if (b.data.size() < b.keep + 4) break;
            const size_t words = (b.data.size() - b.keep) / 4;
            const size_t at = b.keep + 4 * pick(words);
            if (b.isMarker(at)) break;
            setValue(pick, b.data.data() + at, at + 8 <= b.data.size() && pick(3) == 0 ? 8 : 4);
            break;
        }
        case 2:
        case 3:
        case 11:
        case 13: {  // a value in a buffer
            const size_t i = pickObject(pick, b, isBuffer);
            if (i == b.objects.size()) break;
            auto& p = b.objects[i].payload;
            // With 8 bytes or more the widths 8, 4 and 1 come up in a half, a quarter and a
            // quarter of cases; with 4 to 7 bytes, 4 and 1 come up equally.
            const unsigned bytes = p.size() >= 8 && pick(2) == 0 ? 8 : p.size() >= 4 && pick(2) == 0 ? 4 : 1;
            // Wide values go to a multiple of their width. For 20 bytes and width 8, pick gives 0
            // to 12, which rounds down to 0 or 8, so the write ends by 16.
            const size_t at = bytes == 1 ? pick(p.size()) : (pick(p.size() - bytes + 1) & ~size_t{bytes - 1});
            setValue(pick, p.data() + at, bytes);
            break;
        }
        case 4:
        case 14: {  // the count or length that a child's parent holds beside its pointer
            const size_t i = pickObject(pick, b, isChild);
            if (i == b.objects.size()) break;
            const WireObject& e = b.objects[i].entry;
            if (e.parent >= b.objects.size()) break;
            auto& p = b.objects[e.parent].payload;
            // Needs an 8-byte pointer and the 4-byte count after it. A parent without a payload
            // has size 0 and is turned away here too.
            if (e.parentOffset > p.size() || p.size() - e.parentOffset < 12) break;
            uint8_t* count = p.data() + e.parentOffset + 8;
            const uint32_t length = static_cast<uint32_t>(b.objects[i].payload.size());
            // Near misses around the child's real length, as bytes or as elements: 48 bytes divide
            // into 6, 3 or 2 elements of 8, 16 or 24 bytes. For an empty child, length - 1 wraps
            // to 0xffffffff.
            const uint32_t choices[] = {0,          length,      length - 1,  length + 1, length / 2, length * 2,
                                        length / 8, length / 16, length / 24, 0x10000000, 0xffffffff};
            if (pick(3) == 0) {
                setValue(pick, count, 4);
            } else {
                store<uint32_t>(count, choices[pick(std::size(choices))]);
            }
            break;
        }
        case 5: {  // a payload's length, grown or shrunk
            const size_t i = pickObject(pick, b, [](const Object& o) { return o.hasPayload(); });
            if (i == b.objects.size()) break;
            auto& p = b.objects[i].payload;
            const size_t sizes[] = {0,
                                    p.size() + 1,
                                    p.size() + 8,
                                    p.size() * 2,
                                    p.size() / 2,
                                    p.size() > 0 ? p.size() - 1 : 0,
                                    p.size() + 4,
                                    p.size() + 16};
            const size_t n = sizes[pick(std::size(sizes))];
            // Only the payload changes, so a count held in the parent may now disagree with it.
            // The cap stops repeated doubling from making the block huge.
            p.resize(n < 4096 ? n : 4096, static_cast<uint8_t>(pick(256)));
            break;
        }
        case 6: {  // a table field
            const size_t i = pickObject(pick, b, any);
            if (i == b.objects.size()) break;
            WireObject& e = b.objects[i].entry;
            switch (pick(6)) {
                case 0:
                    // The plain choice covers every object number and one past the last.
                    e.parent = pick(3) == 0 ? interesting(pick, e.parent, 8) : pick(b.objects.size() + 1);
                    break;
                case 1:
                    // The plain choice gives multiples of 4 from 0 to 60, where pointers and
                    // counts in small structures lie.
                    e.parentOffset = pick(2) == 0 ? interesting(pick, e.parentOffset, 8) : 8 * pick(8) + pick(2) * 4;
                    break;
                case 2:
                    e.flags ^= 1u << pick(3);
                    // A null object has no payload in the encoded block, so the model drops its
                    // bytes as well; clearing the flag later leaves an empty payload.
                    if (e.flags & kFlagNull) b.objects[i].payload.clear();
                    break;
                case 3:
                    // The marker in the data is not rewritten here, so it keeps the old kind until
                    // something calls renumber.
                    e.kind = pick(5);
                    break;
                case 4:
                    e.index = static_cast<uint32_t>(interesting(pick, e.index, 4) % (pick(2) == 0 ? 8 : ~0u));
                    break;
                default:
                    e.count = static_cast<uint32_t>(pick(2) == 0 ? pick(5) : interesting(pick, e.count, 4));
                    break;
            }
            break;
        }
        case 7: {  // a native handle's header: version, descriptors, integers
            const size_t i = pickObject(pick, b, isHandle);
            if (i == b.objects.size()) break;
            Object& o = b.objects[i];
            const size_t field = pick(3);
            if (field == 0) {
                setValue(pick, o.payload.data(), 4);
                break;
            }
            const int32_t value =
                pick(2) == 0 ? static_cast<int32_t>(pick(6)) - 1 : static_cast<int32_t>(interesting(pick, 0, 4));
            store<int32_t>(o.payload.data() + 4 * field, value);
            // Mostly kept consistent, so that the rebuild takes it and the reader sees it.
            if (pick(3) != 0) {
                const int32_t fds = load<int32_t>(o.payload.data() + 4);
                const int32_t ints = load<int32_t>(o.payload.data() + 8);
                if (fds >= 0 && ints >= 0 && fds < 64 && ints < 64) {
                    // As in repair, the payload is fitted to the counts: 2 descriptors and 1
                    // integer give 24 bytes. The entry's count must follow, since it repeats the
                    // number of descriptors.
                    o.payload.resize(12 + 4 * static_cast<size_t>(fds + ints), 0xff);
                    o.entry.count = static_cast<uint32_t>(fds);
                }
            }
            break;
        }
        case 8:
        case 15: {  // an object dropped, or repeated right after itself
            const size_t i = pickObject(pick, b, any);
            if (i == b.objects.size()) break;
            // Copied, not referenced, because the object vector is changed below while the offset
            // is still needed.
            const WireObject e = b.objects[i].entry;
            if (e.dataOffset > b.data.size() || b.data.size() - e.dataOffset < 8) break;
            const bool drop = pick(2) == 0;
            if (drop) {
                b.data.erase(b.data.begin() + e.dataOffset, b.data.begin() + e.dataOffset + 8);
                b.objects.erase(b.objects.begin() + i);
            } else {
                b.data.insert(b.data.begin() + e.dataOffset + 8, b.data.begin() + e.dataOffset,
                              b.data.begin() + e.dataOffset + 8);
                Object copy = b.objects[i];
                // The copy's marker sits directly after the original's, 8 bytes further on.
                copy.entry.dataOffset += 8;
                b.objects.insert(b.objects.begin() + i + 1, std::move(copy));
            }
            // After a drop the next object has moved into slot i; after a repeat, slot i + 1 is
            // the copy, whose offset is already right, so the shift starts at i + 2.
            for (size_t k = i + (drop ? 0 : 2); k < b.objects.size(); ++k) {
                WireObject& later = b.objects[k].entry;
                later.dataOffset = drop ? later.dataOffset - 8 : later.dataOffset + 8;
                // Parents after the changed slot moved by one. When object 1 is repeated, a later
                // child of 2 becomes a child of 3, while a child of 1 stays with the original.
                if ((later.flags & kFlagHasParent) && later.parent > i)
                    later.parent = drop ? later.parent - 1 : later.parent + 1;
            }
            // Numbers after i have changed, and the markers in the data must name the new ones.
            b.renumber();
            break;
        }
        default: {  // the data's end: words after the last marker cut off, or words added
            size_t end = b.keep;
            // Ends up as the end of the furthest marker, or of the token if that is further.
            for (const Object& o : b.objects) end = o.entry.dataOffset + 8 > end ? o.entry.dataOffset + 8 : end;
            if (pick(2) == 0 && b.data.size() >= end + 4) {
                // Removes at least one word and never reaches past end: with 40 bytes and end at
                // 28, it cuts 1 to 3 words.
                b.data.resize(b.data.size() - 4 * (1 + pick((b.data.size() - end) / 4)));
            } else {
                for (size_t k = 1 + pick(4); k > 0; --k) {
                    const uint32_t word = static_cast<uint32_t>(interesting(pick, 0, 4));
                    b.data.insert(b.data.end(), reinterpret_cast<const uint8_t*>(&word),
                                  reinterpret_cast<const uint8_t*>(&word) + 4);
                }
            }
            break;
        }
    }
}

// A few mutations of the model, then, now and then, one of the laid-out block itself.
template <typename Pick>
std::vector<uint8_t> mutate(Pick& pick, Block& b) {
    // Two edits in a quarter of cases, otherwise one. They must come before encode, which turns
    // the model into bytes; what follows damages those bytes directly, so encode cannot put it
    // right again.
    for (size_t n = pick(4) == 0 ? 2 : 1; n > 0; --n) mutateOnce(pick, b);
    std::vector<uint8_t> out = b.encode();
    switch (pick(64)) {
        case 0: {  // a header or table field
            const size_t table = sizeof(WireHeader) + align8(b.data.size());
            // Three header fields plus seven for each table entry; a block without objects has
            // only the header's.
            const size_t fields = (table == out.size() ? 0 : b.objects.size() * 7) + 3;
            const size_t f = pick(fields);
            size_t at;
            if (f < 3) {
                at = 8 + 8 * f;
            } else {
                static const size_t kOffsets[] = {0, 8, 16, 24, 32, 40, 48};
                // Splits the field number into entry and field: f = 12 gives 9, which is entry 1,
                // field 2, at offset 16 in that entry.
                at = table + ((f - 3) / 7) * sizeof(WireObject) + kOffsets[(f - 3) % 7];
            }
            if (at + 8 <= out.size()) setValue(pick, out.data() + at, pick(2) == 0 ? 8 : 4);
            break;
        }
        case 1:  // cut short
            // The new length is below the old one, so something is always cut, possibly
            // everything.
            if (!out.empty()) out.resize(pick(out.size()));
            break;
        case 2:  // the token
            if (b.keep > 0 && b.data.size() >= b.keep)
                out[sizeof(WireHeader) + pick(b.keep)] ^= static_cast<uint8_t>(1 + pick(255));
            break;
        default:
            break;
    }
    return out;
}

}  // namespace wirefuzz
