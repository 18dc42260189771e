#include "win32/inflate.h"

#include <array>
#include <cstddef>

namespace varnok::win32 {
namespace {

constexpr int kMaxBits = 15;
constexpr std::size_t kLiteralCodes = 288;
constexpr std::size_t kDistanceCodes = 32;
constexpr std::uint16_t kEndOfBlock = 256;

constexpr std::array<std::uint16_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                      33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                      1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order the code lengths' own code lengths come in.
constexpr std::array<std::uint8_t, 19> kLengthOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// The stream's bits, first bit of each byte first. Past the end it reads zeros and
// counts them, so that a symbol that ran over is told from one that did not.
class Bits {
public:
    explicit Bits(std::span<const std::uint8_t> bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    std::uint32_t peek(int count) {
        while (held_ < count) {
            std::uint64_t byte = 0;
            if (at_ != end_) {
                byte = *at_++;
            } else {
                padding_ += 8;
            }
            buffer_ |= byte << held_;
            held_ += 8;
        }
        return static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << count) - 1));
    }
    void drop(int count) {
        buffer_ >>= count;
        held_ -= count;
    }
    std::uint32_t take(int count) {
        const std::uint32_t value = peek(count);
        drop(count);
        return value;
    }
    // To the next whole byte, as a stored block starts.
    void align() { drop(held_ % 8); }
    // Whether a bit past the stream's end has been used.
    bool overrun() const { return padding_ > held_; }

private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    std::uint64_t buffer_ = 0;
    int held_ = 0;
    int padding_ = 0;
};

// A canonical Huffman code: its short codes through a table indexed by the next
// kFastBits bits of the stream (an entry its symbol and length, 0 where the code is
// longer or none leads), the longer ones counted out bit by bit. Small enough for the
// stack: a table for every 15-bit code would be 64 KB each.
class Code {
public:
    // False for lengths that make no prefix code: too many codes of some length. An
    // incomplete or empty code is taken (a block of literals alone has no distance
    // code); a code it lacks is refused when met.
    bool build(const std::uint8_t* lengths, std::size_t symbols) {
        counts_.fill(0);
        for (std::size_t s = 0; s < symbols; ++s) ++counts_[lengths[s]];
        counts_[0] = 0;
        int left = 1;
        for (std::size_t length = 1; length <= kMaxBits; ++length) {
            left = left * 2 - counts_[length];
            if (left < 0) return false;
        }
        std::array<std::uint16_t, kMaxBits + 2> offsets{};
        std::array<std::uint32_t, kMaxBits + 2> next{};
        for (std::size_t length = 1; length <= kMaxBits; ++length) {
            offsets[length + 1] = static_cast<std::uint16_t>(offsets[length] + counts_[length]);
            next[length + 1] = (next[length] + counts_[length]) << 1;
        }
        fast_.fill(0);
        for (std::size_t s = 0; s < symbols; ++s) {
            const std::size_t length = lengths[s];
            if (length == 0) continue;
            symbols_[offsets[length]++] = static_cast<std::uint16_t>(s);
            const std::uint32_t code = next[length]++;
            if (length > kFastBits) continue;
            // Codes are sent first bit first: the table is indexed by them reversed.
            std::uint32_t reversed = 0;
            for (std::size_t b = 0; b < length; ++b) reversed |= ((code >> b) & 1U) << (length - 1 - b);
            const auto entry = static_cast<std::uint16_t>(s | (length << 9));
            for (std::uint32_t at = reversed; at < fast_.size(); at += 1U << length) fast_[at] = entry;
        }
        return true;
    }

    // The next symbol, or -1 where the code has none.
    int decode(Bits& bits) const {
        const std::uint32_t ahead = bits.peek(kMaxBits);
        const std::uint16_t entry = fast_[ahead & (fast_.size() - 1)];
        if (entry != 0) {
            bits.drop(entry >> 9);
            return entry & 0x1FF;
        }
        // Canonical codes of one length are consecutive, after all the shorter ones.
        int code = 0;
        int first = 0;
        int index = 0;
        for (std::size_t length = 1; length <= kMaxBits; ++length) {
            code |= static_cast<int>((ahead >> (length - 1)) & 1U);
            const int count = counts_[length];
            if (code - count < first) {
                bits.drop(static_cast<int>(length));
                return symbols_[static_cast<std::size_t>(index + code - first)];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    static constexpr int kFastBits = 9;
    std::array<std::uint16_t, kMaxBits + 1> counts_{};
    std::array<std::uint16_t, kLiteralCodes> symbols_{};  // in the order of their codes
    std::array<std::uint16_t, std::size_t{1} << kFastBits> fast_{};
};

class Inflater {
public:
    Inflater(std::span<const std::uint8_t> packed, std::span<std::uint8_t> out) : bits_(packed), out_(out) {}

    bool run() {
        bool last = false;
        while (!last) {
            last = bits_.take(1) == 1;
            const std::uint32_t type = bits_.take(2);
            bool ok = false;
            if (type == 0) {
                ok = stored();
            } else if (type == 1) {
                ok = fixedCodes() && codedBlock();
            } else if (type == 2) {
                ok = dynamicCodes() && codedBlock();
            }
            if (!ok || bits_.overrun()) return false;
        }
        return written_ == out_.size();
    }

private:
    bool stored() {
        bits_.align();
        const std::uint32_t length = bits_.take(16);
        if ((length ^ bits_.take(16)) != 0xFFFF) return false;
        if (length > out_.size() - written_) return false;
        for (std::uint32_t i = 0; i < length; ++i) out_[written_++] = static_cast<std::uint8_t>(bits_.take(8));
        return true;
    }

    bool fixedCodes() {
        std::array<std::uint8_t, kLiteralCodes> literals{};
        for (std::size_t s = 0; s < kLiteralCodes; ++s)
            literals[s] = static_cast<std::uint8_t>(s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8);
        std::array<std::uint8_t, kDistanceCodes> distances{};
        distances.fill(5);
        return literals_.build(literals.data(), kLiteralCodes) && distances_.build(distances.data(), kDistanceCodes);
    }

    bool dynamicCodes() {
        const std::size_t literalCount = bits_.take(5) + 257;
        const std::size_t distanceCount = bits_.take(5) + 1;
        const std::size_t lengthCount = bits_.take(4) + 4;
        if (literalCount > 286 || distanceCount > 30) return false;
        std::array<std::uint8_t, 19> lengthLengths{};
        for (std::size_t i = 0; i < lengthCount; ++i)
            lengthLengths[kLengthOrder[i]] = static_cast<std::uint8_t>(bits_.take(3));
        Code& lengthCode = literals_;  // free until the lengths are read
        if (!lengthCode.build(lengthLengths.data(), 19)) return false;

        std::array<std::uint8_t, 286 + 30> lengths{};
        const std::size_t total = literalCount + distanceCount;
        for (std::size_t at = 0; at < total;) {
            const int symbol = lengthCode.decode(bits_);
            if (symbol < 0 || bits_.overrun()) return false;
            if (symbol < 16) {
                lengths[at++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            std::uint8_t value = 0;
            std::size_t repeat = 0;
            if (symbol == 16) {
                if (at == 0) return false;
                value = lengths[at - 1];
                repeat = 3 + bits_.take(2);
            } else if (symbol == 17) {
                repeat = 3 + bits_.take(3);
            } else {
                repeat = 11 + bits_.take(7);
            }
            if (repeat > total - at) return false;
            for (; repeat > 0; --repeat) lengths[at++] = value;
        }
        // A block must be able to end.
        if (lengths[kEndOfBlock] == 0) return false;
        return literals_.build(lengths.data(), literalCount) &&
               distances_.build(lengths.data() + literalCount, distanceCount);
    }

    bool codedBlock() {
        for (;;) {
            const int symbol = literals_.decode(bits_);
            if (symbol < 0 || bits_.overrun()) return false;
            if (symbol < 256) {
                if (written_ == out_.size()) return false;
                out_[written_++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            if (symbol == kEndOfBlock) return true;
            const auto lengthIndex = static_cast<std::size_t>(symbol - 257);
            if (lengthIndex >= kLengthBase.size()) return false;
            const std::size_t length = kLengthBase[lengthIndex] + bits_.take(kLengthExtra[lengthIndex]);
            const int distanceSymbol = distances_.decode(bits_);
            if (distanceSymbol < 0 || static_cast<std::size_t>(distanceSymbol) >= kDistanceBase.size()) return false;
            const auto d = static_cast<std::size_t>(distanceSymbol);
            const std::size_t distance = kDistanceBase[d] + bits_.take(kDistanceExtra[d]);
            if (distance > written_ || length > out_.size() - written_) return false;
            // Byte by byte: a copy may overlap what it writes.
            for (std::size_t i = 0; i < length; ++i, ++written_) out_[written_] = out_[written_ - distance];
        }
    }

    Bits bits_;
    std::span<std::uint8_t> out_;
    std::size_t written_ = 0;
    Code literals_;
    Code distances_;
};

}  // namespace

bool inflate(std::span<const std::uint8_t> packed, std::span<std::uint8_t> out) {
    Inflater inflater(packed, out);
    return inflater.run();
}

}  // namespace varnok::win32
