// The loops numpy has and the library has no entry for: bool arithmetic, bitwise operations and
// magnitude (a mask in, a mask out), integer quotients as numpy's true division takes them, and the
// float16 conversions of half.hpp.
#include <cfenv>
#include <cstdint>
#include <cstring>

#include "half.hpp"
#include "registry.hpp"
#include "vxkit/binary/arith.hpp"

namespace vxpy {

float halfToFloat(std::uint16_t h) {
    const std::uint32_t sign = std::uint32_t(h & 0x8000u) << 16;
    const std::uint32_t exponent = h & 0x7C00u;
    std::uint32_t significand = h & 0x3FFu, bits;
    if (exponent == 0x7C00u) {
        bits = sign | 0x7F800000u | (significand << 13);  // Inf, or NaN with its payload
    } else if (exponent != 0) {
        bits = sign | (((exponent >> 10) + 112) << 23) | (significand << 13);
    } else if (significand == 0) {
        bits = sign;
    } else {  // subnormal: normalized in single
        std::uint32_t shifts = 0;
        while (!(significand & 0x400u)) {
            significand <<= 1;
            ++shifts;
        }
        bits = sign | ((113 - shifts) << 23) | ((significand & 0x3FFu) << 13);
    }
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::uint16_t floatToHalf(float f) {
    std::uint32_t x;
    std::memcpy(&x, &f, sizeof x);
    const auto sign = static_cast<std::uint16_t>((x >> 16) & 0x8000u);
    const std::uint32_t magnitude = x & 0x7FFFFFFFu;
    if (magnitude >= 0x7F800000u) {
        if (magnitude == 0x7F800000u) return sign | 0x7C00u;
        // NaN: the payload's top bits, kept a NaN when they are all zero.
        auto h = static_cast<std::uint16_t>(0x7C00u | ((magnitude & 0x7FFFFFu) >> 13));
        return sign | (h == 0x7C00u ? 0x7C01u : h);
    }
    if (magnitude >= 0x38800000u) {  // normal in half unless it rounds past the largest
        std::uint32_t r = magnitude - 0x38000000u;
        r += 0xFFFu + ((r >> 13) & 1u);
        if (r >= (0x7C00u << 13)) {
            std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
            return sign | 0x7C00u;
        }
        return sign | static_cast<std::uint16_t>(r >> 13);
    }
    const std::uint32_t exponent = magnitude >> 23;
    if (exponent < 102) {  // below half the smallest subnormal: a signed zero
        if (magnitude != 0) std::feraiseexcept(FE_UNDERFLOW | FE_INEXACT);
        return sign;
    }
    const std::uint32_t significand = (magnitude & 0x7FFFFFu) | 0x800000u;
    const std::uint32_t shift = 126 - exponent;  // 14 to 24
    const std::uint32_t rest = significand & ((1u << shift) - 1), halfway = 1u << (shift - 1);
    std::uint32_t h = significand >> shift;
    if (rest > halfway || (rest == halfway && (h & 1u))) ++h;  // may carry into the smallest normal
    if (rest != 0) std::feraiseexcept(FE_UNDERFLOW | FE_INEXACT);
    return sign | static_cast<std::uint16_t>(h);
}

namespace {

// numpy's bool elements are bytes; any nonzero byte is True.
template <bool (*Op)(bool, bool)>
void boolBinary(bool* dst, bool* a, bool* b, ulong sd, ulong sa, ulong sb, ulong n) {
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    for (ulong i = 0; i < n; ++i) dst[i * sd] = Op(pa[i * sa] != 0, pb[i * sb] != 0);
}

template <bool (*Op)(bool)>
void boolUnary(bool* dst, bool* x, ulong sd, ulong sx, ulong n) {
    const auto* px = reinterpret_cast<const unsigned char*>(x);
    for (ulong i = 0; i < n; ++i) dst[i * sd] = Op(px[i * sx] != 0);
}

bool orOf(bool a, bool b) { return a || b; }
bool andOf(bool a, bool b) { return a && b; }
bool xorOf(bool a, bool b) { return a != b; }
bool same(bool x) { return x; }
bool notOf(bool x) { return !x; }

template <bool (*Op)(bool, bool)>
using BoolBinary = Binary<bool, bool, bool, &boolBinary<Op>>;
template <bool (*Op)(bool)>
using BoolUnary = Unary<bool, bool, &boolUnary<Op>>;

// An integer quotient as numpy's true division: both operands converted to double, the double
// quotient.
template <class I>
struct TrueQuotient {
    static constexpr std::size_t arity = 3, nout = 1;
    static constexpr Layout layout[3] = {layoutOf<I>(), layoutOf<I>(), layoutOf<double>()};
    static constexpr int types[3] = {typeNum<I>(), typeNum<I>(), typeNum<double>()};
    static void call(char* const* p, const ulong* s, ulong n) {
        constexpr ulong kChunk = 256;
        double a[kChunk], b[kChunk];
        const I* x = as<I>(p[0]);
        const I* y = as<I>(p[1]);
        double* d = as<double>(p[2]);
        for (ulong first = 0; first < n; first += kChunk) {
            const ulong m = std::min(kChunk, n - first);
            for (ulong j = 0; j < m; ++j) {
                a[j] = static_cast<double>(x[(first + j) * s[0]]);
                b[j] = static_cast<double>(y[(first + j) * s[1]]);
            }
            vx::Rdivide<double, double, double>(d + first * s[2], a, b, s[2], 1, 1, m);
        }
    }
};

template <class... I>
void addTrueQuotients(Registry& r) {
    (r.loop<TrueQuotient<I>>("rdivide"), ...);
}

}  // namespace

void addNumpyLoops(Registry& r) {
    r.ufunc("rdivide", 2, "Integer operands divide as numpy's true division: both converted to float64, "
                          "a float64 quotient (vxkit.saturating.rdivide keeps the integer type).");
    r.loop<BoolBinary<&orOf>>("plus");
    r.loop<BoolBinary<&andOf>>("times");
    r.loop<BoolBinary<&orOf>>("max");
    r.loop<BoolBinary<&andOf>>("min");
    r.loop<BoolBinary<&andOf>>("bitand");
    r.loop<BoolBinary<&orOf>>("bitor");
    r.loop<BoolBinary<&xorOf>>("bitxor");
    r.loop<BoolUnary<&same>>("abs");
    r.loop<BoolUnary<&notOf>>("bitcmp");
    addTrueQuotients<signed char, unsigned char, short, unsigned short, int, unsigned int, long long,
                     unsigned long long>(r);
}

}  // namespace vxpy
