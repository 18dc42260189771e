#include "form/nearest_double.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "form/ascii_digit.h"

namespace varnok {
namespace {

// A whole number of any size, its 32-bit limbs least significant first, none of them
// a leading zero.
class Whole {
public:
    explicit Whole(std::uint32_t value) {
        if (value != 0) limbs_.push_back(value);
    }

    bool isZero() const { return limbs_.empty(); }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOfTen(int exponent) {
        for (; exponent >= 9; exponent -= 9) multiplyAdd(1000000000U, 0);
        std::uint32_t rest = 1;
        while (exponent-- > 0) rest *= 10;
        multiplyAdd(rest, 0);
    }

    int bitLength() const {
        if (limbs_.empty()) return 0;
        return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
    }

    void shiftLeft(int bits) {
        if (limbs_.empty()) return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0U);
    }

    void shiftRightOne() {
        for (std::size_t at = 0; at < limbs_.size(); ++at) {
            const std::uint32_t high = at + 1 < limbs_.size() ? limbs_[at + 1] << 31 : 0U;
            limbs_[at] = (limbs_[at] >> 1) | high;
        }
        trim();
    }

    bool atLeast(const Whole& other) const {
        if (limbs_.size() != other.limbs_.size()) return limbs_.size() > other.limbs_.size();
        for (std::size_t at = limbs_.size(); at-- > 0;) {
            if (limbs_[at] != other.limbs_[at]) return limbs_[at] > other.limbs_[at];
        }
        return true;
    }

    // Only with other <= this.
    void subtract(const Whole& other) {
        std::int64_t borrow = 0;
        for (std::size_t at = 0; at < limbs_.size(); ++at) {
            const std::int64_t difference =
                std::int64_t{limbs_[at]} - (at < other.limbs_.size() ? std::int64_t{other.limbs_[at]} : 0) - borrow;
            borrow = difference < 0 ? 1 : 0;
            limbs_[at] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        trim();
    }

private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// Halfway points between doubles have at most 767 significant digits, so digits past
// this many only say whether the number is above the ones kept.
constexpr std::size_t kKeptDigits = 800;
// Far past any double: a magnitude beyond it is infinite or zero whatever its digits.
constexpr std::int64_t kExponentCap = 100000;

constexpr std::array<double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr int kMantissaBits = 53;
constexpr int kLeastExponent = -1074;  // of the smallest subnormal's one bit
constexpr int kExponentBias = 1075;    // a normal value's field, less its mantissa's weight

}  // namespace

std::optional<double> nearestDouble(std::string_view text) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    // The significant digits, without the zeros that lead, and how many a point moved.
    std::string digits;
    bool dropped = false;  // a digit other than 0 past the kept ones
    bool anyDigit = false;
    std::int64_t exponent = 0;
    const auto readDigits = [&](bool afterPoint) {
        for (; at < text.size() && isAsciiDigit(text[at]); ++at) {
            anyDigit = true;
            if (digits.empty() && text[at] == '0') {
                if (afterPoint) --exponent;
                continue;
            }
            if (digits.size() < kKeptDigits) {
                digits.push_back(text[at]);
                if (afterPoint) --exponent;
            } else {
                dropped = dropped || text[at] != '0';
                if (!afterPoint) ++exponent;
            }
        }
    };
    readDigits(false);
    if (at < text.size() && text[at] == '.') {
        ++at;
        readDigits(true);
    }
    if (!anyDigit) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool below = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        if (at == text.size() || !isAsciiDigit(text[at])) return std::nullopt;
        std::int64_t written = 0;
        for (; at < text.size() && isAsciiDigit(text[at]); ++at) {
            if (written < kExponentCap) written = written * 10 + (text[at] - '0');
        }
        exponent += below ? -written : written;
    }
    if (at != text.size()) return std::nullopt;

    if (digits.empty()) return negative ? -0.0 : 0.0;
    // Past the kept digits, a 1 after them stands for whatever else was there: it falls
    // between the same two halfway points, none of which has so many digits.
    if (dropped) {
        digits.push_back('1');
        --exponent;
    }
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // Most texts have few digits and a small exponent: then both the digits and the
    // power of ten are doubles exactly, and one multiplication or division of them
    // rounds as the exact number does.
    if (digits.size() <= 15 && exponent >= -22 && exponent <= 22) {
        std::uint64_t whole = 0;
        for (const char digit : digits) whole = whole * 10 + static_cast<std::uint64_t>(digit - '0');
        const double power = kExactPowersOfTen[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
        const double value = exponent < 0 ? static_cast<double>(whole) / power : static_cast<double>(whole) * power;
        return negative ? -value : value;
    }
    // The number is below 10^magnitude and at least a tenth of it.
    const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + exponent;
    if (magnitude > 310 || magnitude < -324) return std::nullopt;

    // The number is numerator / denominator, both whole.
    Whole numerator(0);
    for (const char digit : digits) numerator.multiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
    Whole denominator(1);
    if (exponent > 0) {
        numerator.multiplyByPowerOfTen(static_cast<int>(exponent));
    } else {
        denominator.multiplyByPowerOfTen(static_cast<int>(-exponent));
    }
    // Scaled by 2^scale so that the quotient has 54 or 55 bits: one or two more than a
    // double keeps, and the remainder for what lies below them.
    const int scale = kMantissaBits + 1 - (numerator.bitLength() - denominator.bitLength());
    if (scale > 0) {
        numerator.shiftLeft(scale);
    } else {
        denominator.shiftLeft(-scale);
    }
    std::uint64_t quotient = 0;
    const int quotientBits = kMantissaBits + 2;
    denominator.shiftLeft(quotientBits - 1);
    for (int bit = quotientBits - 1; bit >= 0; --bit) {
        if (numerator.atLeast(denominator)) {
            numerator.subtract(denominator);
            quotient |= std::uint64_t{1} << bit;
        }
        denominator.shiftRightOne();
    }
    const bool belowQuotient = !numerator.isZero();

    // Rounded to the double's bits, fewer of them for a subnormal, ties to even.
    int dropBits = static_cast<int>(std::bit_width(quotient)) - kMantissaBits;
    int binaryExponent = dropBits - scale;
    if (binaryExponent < kLeastExponent) {
        dropBits += kLeastExponent - binaryExponent;
        binaryExponent = kLeastExponent;
    }
    std::uint64_t mantissa = 0;
    if (dropBits < 64) {
        mantissa = quotient >> dropBits;
        const std::uint64_t rest = quotient & ((std::uint64_t{1} << dropBits) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropBits - 1);
        if (rest > half || (rest == half && (belowQuotient || (mantissa & 1) != 0))) ++mantissa;
    }
    if (mantissa == std::uint64_t{1} << kMantissaBits) {
        mantissa >>= 1;
        ++binaryExponent;
    }
    if (mantissa == 0) return std::nullopt;  // below half the smallest subnormal

    std::uint64_t bits = mantissa;  // a subnormal's, as it is
    constexpr std::uint64_t kHidden = std::uint64_t{1} << (kMantissaBits - 1);
    if (mantissa >= kHidden) {
        const int field = binaryExponent + kExponentBias;
        if (field >= 2047) return std::nullopt;  // infinite
        bits = (static_cast<std::uint64_t>(field) << (kMantissaBits - 1)) | (mantissa - kHidden);
    }
    if (negative) bits |= std::uint64_t{1} << 63;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace varnok
