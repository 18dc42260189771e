// The inflater the Windows program unpacks its faces with, run here on every platform:
// the faces as the build packs them, small streams of each kind of block, and streams
// it must refuse without reading or writing past either end.
#include "win32/inflate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// What the stream unpacks to when `out` is `size` bytes long, or absent if refused.
std::optional<Bytes> inflated(const Bytes& packed, std::size_t size) {
    Bytes out(size);
    if (!varnok::win32::inflate(packed, out)) return std::nullopt;
    return out;
}

struct Face {
    Bytes packed;  // without the size before it
    Bytes face;
};

std::vector<Face> packedFaces() {
    std::vector<Face> faces;
    for (const auto& entry : std::filesystem::directory_iterator(VARNOK_BUILT_FACES)) {
        if (entry.path().extension() != ".ttf") continue;
        const auto packed = std::filesystem::path(VARNOK_PACKED_FACES) / (entry.path().stem().string() + ".deflated");
        Bytes stored = readFile(packed);
        EXPECT_GT(stored.size(), 4U) << packed;
        if (stored.size() <= 4) continue;
        faces.push_back({Bytes(stored.begin() + 4, stored.end()), readFile(entry.path())});
    }
    return faces;
}

TEST(Inflate, EveryFaceUnpacksToItsBytes) {
    const std::vector<Face> faces = packedFaces();
    ASSERT_FALSE(faces.empty());
    for (const Face& face : faces) {
        EXPECT_EQ(inflated(face.packed, face.face.size()), face.face);
        // The size is part of the promise: one byte more or less is a fault.
        EXPECT_EQ(inflated(face.packed, face.face.size() - 1), std::nullopt);
        EXPECT_EQ(inflated(face.packed, face.face.size() + 1), std::nullopt);
    }
}

TEST(Inflate, ACutStreamIsRefused) {
    const std::vector<Face> faces = packedFaces();
    ASSERT_FALSE(faces.empty());
    const Face& face = faces.front();
    // Every cut through the first blocks' code tables, then cuts all the way along.
    for (std::size_t cut = 0; cut < face.packed.size(); cut += cut < 2048 ? 1 : 499) {
        const Bytes part(face.packed.begin(), face.packed.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(inflated(part, face.face.size()), std::nullopt) << "cut at " << cut;
    }
}

struct Case {
    const char* what;
    Bytes packed;
    std::optional<Bytes> out;  // absent: refused
    std::size_t size;          // of the space given for it
};

TEST(Inflate, SmallStreams) {
    const Bytes abc = bytesOf("abc");
    const Bytes ab20 = bytesOf("abababababababababababababababababababab");
    const Bytes varnok = bytesOf("Varnok ");
    // "Varnok " stored in a block that is not the last, then "ab" 20 times in fixed codes.
    Bytes twoBlocks{0x00, 0x07, 0x00, 0xF8, 0xFF, 0x56, 0x61, 0x72, 0x6E, 0x6F, 0x6B, 0x20};
    twoBlocks.insert(twoBlocks.end(), {0x4B, 0x4C, 0x4A, 0x24, 0x0A, 0x02, 0x00});
    Bytes both = varnok;
    both.insert(both.end(), ab20.begin(), ab20.end());
    const std::vector<Case> cases{
        {"a stored block", {0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c'}, abc, 3},
        {"fixed codes, a copy overlapping itself", {0x4B, 0x4C, 0x4A, 0x24, 0x0A, 0x02, 0x00}, ab20, 40},
        {"a stored block, then fixed codes", twoBlocks, both, both.size()},
        {"nothing at all", {}, std::nullopt, 0},
        {"the reserved kind of block", {0x07, 0x00}, std::nullopt, 0},
        {"a stored length that does not match its complement",
         {0x01, 0x03, 0x00, 0xFC, 0xFE, 'a', 'b', 'c'},
         std::nullopt,
         3},
        {"a stored block longer than the stream", {0x01, 0x05, 0x00, 0xFA, 0xFF, 'a'}, std::nullopt, 5},
        {"a stored block longer than the space", {0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c'}, std::nullopt, 2},
        {"a copy from before the start", {0x03, 0x02, 0x00}, std::nullopt, 3},
        {"a copy longer than the space", {0x4B, 0x4C, 0x4A, 0x24, 0x0A, 0x02, 0x00}, std::nullopt, 39},
        {"no last block", {0x00, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c'}, std::nullopt, 3},
        // A dynamic block whose code-length code gives every one of its 19 symbols one
        // bit: more codes than one bit has room for.
        {"an oversubscribed code", {0x05, 0xE0, 0x93, 0x24, 0x49, 0x92, 0x24, 0x49, 0x92, 0x00}, std::nullopt, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(inflated(c.packed, c.size), c.out) << c.what;
}

}  // namespace
