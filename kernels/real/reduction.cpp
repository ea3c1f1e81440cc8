// Reduction of a radian argument modulo pi/2 in double and single precision. Arguments up to about
// 2^20*pi/2 (2^7*pi/2 in single) subtract n*pi/2 held in three pieces; larger ones go through the
// large-argument kernel, which multiplies by 2/pi held to 1584 bits and keeps only the bits that
// matter for the fraction.
#include "vxkit/kernels/reduction.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "kernels/real/bits.hpp"
#include "kernels/real/reduction_internal.hpp"
#include "kernels/real/reduction_tables.hpp"

namespace sk_scalar::detail {

using namespace bits;

namespace {

// The constants of each precision for the large-argument kernel: chunk width, number of terms of
// 2/pi and of pi/2 used before any recomputation, and the tables.
struct LargeDouble {
    using T = double;
    static constexpr int kBits = 24;
    static constexpr int kJk = 4;
    static constexpr const std::int32_t* kTwoOverPi = reduction_tables::kTwoOverPi;
    static constexpr const double* kPIo2 = reduction_tables::kPIo2;
    static constexpr double kChunk = fromBits(0x4170000000000000);     // 2^24
    static constexpr double kInvChunk = fromBits(0x3E70000000000000);  // 2^-24
    // x*2^n as one rounding, for the exponents this kernel meets (|n| < 1000).
    static double scale(double x, int n) { return x * fromWords((n + 0x3FF) << 20, 0); }
};

struct LargeSingle {
    using T = float;
    static constexpr int kBits = 8;
    static constexpr int kJk = 9;
    static constexpr const std::int32_t* kTwoOverPi = reduction_tables::kTwoOverPi8;
    static constexpr const float* kPIo2 = reduction_tables::kPIo2F;
    static constexpr float kChunk = fromBits32(0x43800000);     // 256
    static constexpr float kInvChunk = fromBits32(0x3B800000);  // 1/256
    // Exact in double, then one rounding to single, so results that fall below the single range
    // round as a single scaling would.
    static float scale(float x, int n) {
        return static_cast<float>(static_cast<double>(x) * fromWords((n + 0x3FF) << 20, 0));
    }
};

// floor of a non-negative value below 2^63; the top of the distilled product stays below 2^53.
template <class T>
T floorNonNegative(T v) {
    const T t = static_cast<T>(static_cast<std::int64_t>(v));
    return std::isgreater(t, v) ? t - T(1) : t;
}

// sum over j of x[j]*f[jx + i - j]: one term of the product of the argument chunks and 2/pi.
template <class T>
T chunkProduct(const T* x, const T* f, int jx, int i) {
    T fw = T(0);
    for (int j = 0; j <= jx; ++j) fw += x[j] * f[jx + i - j];
    return fw;
}

// The fraction as chunks iq[0..jz] (iq[jz] the top, of weight 2^q0) back to floating point, times
// pi/2 in pieces, compressed to y[0], y[1]; negated for a complemented fraction (ih > 0).
template <class P>
void chunksTimesPio2(const std::int32_t* iq, int jz, int q0, int ih, typename P::T* y) {
    using T = typename P::T;
    constexpr int jp = P::kJk;
    T q[20];
    T fq[20] = {};  // jz >= 0, which the compiler cannot see
    T fw = P::scale(T(1), q0);
    for (int i = jz; i >= 0; --i) {
        q[i] = fw * static_cast<T>(iq[i]);
        fw *= P::kInvChunk;
    }
    for (int i = jz; i >= 0; --i) {
        fw = T(0);
        for (int m = 0; m <= jp && m <= jz - i; ++m) fw += P::kPIo2[m] * q[i + m];
        fq[jz - i] = fw;
    }

    // Head: the sum from the smallest term up; tail: what the head missed.
    fw = T(0);
    for (int i = jz; i >= 0; --i) fw += fq[i];
    y[0] = ih == 0 ? fw : -fw;
    fw = fq[0] - fw;
    for (int i = 1; i <= jz; ++i) fw += fq[i];
    y[1] = ih == 0 ? fw : -fw;
}

// The large-argument kernel, one algorithm for both chunk widths.
// Method: the argument is sum x[j]*2^(e0 - k*j) with k-bit chunks. Only the terms of 2/pi that give
//         bits between 2^0 and the fraction matter: start at chunk jv, multiply, distill the
//         products into k-bit integers iq, take n from the integer part modulo 8, complement the
//         fraction when it is >= 1/2 (ih > 0) so it lies in [-1/2, 1/2), recompute with more terms
//         while its leading bits all cancel, then multiply by pi/2 in pieces and compress to y[0],
//         y[1].
template <class P>
int remPio2Large(typename P::T* x, typename P::T* y, int e0, int nx) {
    using T = typename P::T;
    constexpr int k = P::kBits;
    constexpr int kJk = P::kJk;
    constexpr std::int32_t kFull = 1 << k;  // complement of the lowest nonzero chunk
    constexpr std::int32_t kMask = kFull - 1;

    std::int32_t iq[20];
    T f[20], q[20];

    const int jx = nx - 1;
    int jv = (e0 - 3) / k;
    if (jv < 0) jv = 0;
    int q0 = e0 - k * (jv + 1);

    // f[0..jx+kJk] = 2/pi chunks jv-jx .. jv+kJk, zero before the table starts.
    for (int i = 0, j = jv - jx; i <= jx + kJk; ++i, ++j) f[i] = j < 0 ? T(0) : static_cast<T>(P::kTwoOverPi[j]);
    for (int i = 0; i <= kJk; ++i) q[i] = chunkProduct(x, f, jx, i);

    int jz = kJk;
    int n, ih;
    T z;
    for (;;) {
        // Distill q[jz..0] into k-bit integers iq[0..jz-1], lowest first; z keeps the top.
        z = q[jz];
        for (int i = 0, j = jz; j > 0; ++i, --j) {
            const T fw = static_cast<T>(static_cast<std::int32_t>(P::kInvChunk * z));
            iq[i] = static_cast<std::int32_t>(z - P::kChunk * fw);
            z = q[j - 1] + fw;
        }

        // n = integer part modulo 8; z its fraction.
        z = P::scale(z, q0);
        z -= T(8) * floorNonNegative(z * T(0.125));
        n = static_cast<std::int32_t>(z);
        z -= static_cast<T>(n);
        ih = 0;
        if (q0 > 0) {
            // The lowest q0 integer bits sit in iq[jz-1].
            const std::int32_t i = iq[jz - 1] >> (k - q0);
            n += i;
            iq[jz - 1] -= i << (k - q0);
            ih = iq[jz - 1] >> (k - 1 - q0);
        } else if (q0 == 0) {
            ih = iq[jz - 1] >> (k - 1);
        } else if (std::isgreaterequal(z, T(0.5))) {
            ih = 2;
        }

        if (ih > 0) {
            // Fraction >= 1/2: take 1 - fraction and count one more quadrant.
            n += 1;
            bool carry = false;
            for (int i = 0; i < jz; ++i) {
                const std::int32_t j = iq[i];
                if (!carry) {
                    if (j != 0) {
                        carry = true;
                        iq[i] = kFull - j;
                    }
                } else {
                    iq[i] = kMask - j;
                }
            }
            if (q0 == 1) {
                iq[jz - 1] &= kMask >> 1;
            } else if (q0 == 2) {
                iq[jz - 1] &= kMask >> 2;
            }
            if (ih == 2) {
                z = T(1) - z;
                if (carry) z -= P::scale(T(1), q0);
            }
        }

        // A fraction whose leading chunks all cancelled needs more terms of 2/pi.
        if (z != T(0)) break;
        std::int32_t low = 0;
        for (int i = jz - 1; i >= kJk; --i) low |= iq[i];
        if (low != 0) break;
        int more = 1;
        while (more < kJk && iq[kJk - more] == 0) ++more;  // chunks needed
        for (int i = jz + 1; i <= jz + more; ++i) {
            f[jx + i] = static_cast<T>(P::kTwoOverPi[jv + i]);
            q[i] = chunkProduct(x, f, jx, i);
        }
        jz += more;
    }

    // Drop zero chunks at the top of the fraction, or split z into one or two chunks.
    if (z == T(0)) {
        jz -= 1;
        q0 -= k;
        while (iq[jz] == 0) {
            jz--;
            q0 -= k;
        }
    } else {
        z = P::scale(z, -q0);
        if (std::isgreaterequal(z, P::kChunk)) {
            const T fw = static_cast<T>(static_cast<std::int32_t>(P::kInvChunk * z));
            iq[jz] = static_cast<std::int32_t>(z - P::kChunk * fw);
            jz += 1;
            q0 += k;
            iq[jz] = static_cast<std::int32_t>(fw);
        } else {
            iq[jz] = static_cast<std::int32_t>(z);
        }
    }

    chunksTimesPio2<P>(iq, jz, q0, ih, y);
    return n & 7;
}

}  // namespace

int kernel_rem_pio2(double* x, double* y, int e0, int nx) { return remPio2Large<LargeDouble>(x, y, e0, nx); }

int kernel_rem_pio2(float* x, float* y, int e0, int nx) { return remPio2Large<LargeSingle>(x, y, e0, nx); }

namespace {

// -v when flip is set, v otherwise, as a change of the sign bit alone.
inline double flipSignIf(double v, bool flip) { return fromBits(toBits(v) ^ (static_cast<std::uint64_t>(flip) << 63)); }
inline float flipSignIf(float v, bool flip) { return fromBits32(toBits(v) ^ (static_cast<std::uint32_t>(flip) << 31)); }

// rem_pio2(x)
// Method: |x| <= pi/4 needs nothing; below 3pi/4 subtract pi/2 in two pieces (three next to pi/2);
//         up to 2^20*pi/2 (2^7*pi/2 in single) subtract n*pi/2 with pi/2 in three pieces of 33 bits
//         (17 in single) and a tail, using the second and third only when the first subtraction
//         cancelled enough bits; beyond, the large-argument kernel on three chunks of |x|.
//         Negative arguments are reduced as |x|, negating n and y: rounding is symmetric.
// Special cases: Inf, NaN -> y = (default NaN, default NaN), n = 0.
template <class R>
int remPio2(typename R::T x, typename R::T* y) {
    using T = typename R::T;
    const std::int32_t hx = R::word(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix <= R::kPio4HighWord) {
        y[0] = x;
        y[1] = T(0);
        return 0;
    }
    if (ix >= R::kInfHighWord) {
        y[0] = y[1] = defaultNaNOf<T>();
        return 0;
    }
    // Negative arguments are reduced as |x|, then n and y are negated by flipping sign bits: the
    // sign of an argument is unpredictable, a branch on it costly.
    const bool negative = hx < 0;
    const T t = flipSignIf(x, negative);
    int n;
    if (ix <= R::k3Pio4HighWord) {
        n = 1;
        T z = t - R::kPio2_1;
        T tail = R::kPio2_1T;
        if ((ix & R::kNearPio2Mask) == R::kNearPio2) {  // next to pi/2: one more piece
            z -= R::kPio2_2;
            tail = R::kPio2_2T;
        }
        y[0] = z - tail;
        y[1] = (z - y[0]) - tail;
        // For negative x this step is z + tail in signed form, whose exact zero is +0, not the flipped -0.
        if (y[1] == T(0)) y[1] = flipSignIf(T(0), negative);
    } else if (ix <= R::kMedium) {
        n = static_cast<std::int32_t>(t * R::kInvPio2 + T(0.5));
        const T fn = static_cast<T>(n);
        T r = t - fn * R::kPio2_1;
        T w = fn * R::kPio2_1T;
        y[0] = r - w;
        if (n >= 32 || (ix & R::kMultipleMask) == R::kNpio2Hw[n - 1]) {
            // x may lie close to n*pi/2: measure the cancellation on the exponents.
            const int j = ix >> R::kExpShift;
            if (j - R::exponentOf(y[0]) > R::kLost2) {
                nextPiece(fn, R::kPio2_2, R::kPio2_2T, r, w, y[0]);
                if (j - R::exponentOf(y[0]) > R::kLost3) nextPiece(fn, R::kPio2_3, R::kPio2_3T, r, w, y[0]);
            }
        }
        y[1] = (r - y[0]) - w;
    } else {
        // 2^23 <= z < 2^24 (2^7 <= z < 2^8 in single), cut into three chunks; trailing zero chunks
        // are dropped.
        const int e0 = (ix >> R::kExpShift) - R::kE0Bias;
        T z = R::withWord(x, ix - e0 * R::kExpUnit);  // |x| with its exponent lowered by e0
        T tx[3];
        for (int i = 0; i < 2; ++i) {
            tx[i] = static_cast<T>(static_cast<std::int32_t>(z));
            z = (z - tx[i]) * R::kChunk;
        }
        tx[2] = z;
        int nx = 3;
        while (nx > 1 && tx[nx - 1] == T(0)) --nx;
        n = kernel_rem_pio2(tx, y, e0, nx);
    }
    y[0] = flipSignIf(y[0], negative);
    y[1] = flipSignIf(y[1], negative);
    const int s = -static_cast<int>(negative);
    return (n ^ s) - s;
}

}  // namespace

int fdlibm_rem_pio2(double x, double* y) { return remPio2<RemDouble>(x, y); }

int skSingleLibm_rem_pio2(float x, float* y) { return remPio2<RemSingle>(x, y); }

namespace {

// 2/pi's 8-bit chunks as bytes after two zero chunks (the table's chunks -2 and -1), with room to
// read 16 bytes from any chunk the single kernel starts at.
struct TwoOverPiBytes {
    unsigned char b[2 + 198 + 16];
};
constexpr TwoOverPiBytes twoOverPiBytes() {
    TwoOverPiBytes t{};
    for (int i = 0; i < 198; ++i) t.b[i + 2] = static_cast<unsigned char>(reduction_tables::kTwoOverPi8[i]);
    return t;
}
constexpr TwoOverPiBytes kTwoOverPiBytes = twoOverPiBytes();

typedef unsigned __int128 Wide;

// Chunks c .. c+15 of 2/pi (c >= -2) as one number, chunk c the most significant.
Wide twoOverPiFrom(int c) {
    std::uint64_t hi, lo;
    std::memcpy(&hi, kTwoOverPiBytes.b + c + 2, 8);
    std::memcpy(&lo, kTwoOverPiBytes.b + c + 10, 8);
    return (static_cast<Wide>(__builtin_bswap64(hi)) << 64) | __builtin_bswap64(lo);
}

// One pass of the single large-argument kernel's loop on the exact sum s = sum q[i]*256^(jz-i) of
// its column products: its distilled chunks iq[0..jz-1] as one number d (iq[i] = the byte i of d),
// n, ih and the fraction z of the top in units of 2^q0, as the float steps give them (they are exact:
// chunks of 8 bits). The complement of the chunks is 256^jz - d. False where the kernel recomputes
// with more terms.
template <int jz>
bool distil(Wide s, int q0, Wide& d, int& n, int& ih, std::uint32_t& z) {
    constexpr int bits = 8 * jz;
    const std::uint64_t top = static_cast<std::uint64_t>(s >> bits);
    d = s & ((static_cast<Wide>(1) << bits) - 1);
    const int shift = -q0;
    if (q0 >= 0) {
        n = static_cast<int>((top << q0) & 7);
        z = 0;
    } else {
        n = static_cast<int>((top >> shift) & 7);
        z = static_cast<std::uint32_t>(top & ((1u << shift) - 1));
    }
    ih = 0;
    if (q0 > 0) {
        // The lowest q0 integer bits are the top bits of iq[jz-1].
        const int at = bits - q0;
        n += static_cast<int>(d >> at);
        d &= (static_cast<Wide>(1) << at) - 1;
        ih = static_cast<int>(d >> (at - 1));
    } else if (q0 == 0) {
        ih = static_cast<int>(d >> (bits - 1));
    } else if (z >= 1u << (shift - 1)) {
        ih = 2;
    }
    if (ih > 0) {
        n += 1;
        const bool carry = d != 0;
        if (carry) d = (static_cast<Wide>(1) << bits) - d;
        if (q0 > 0) d &= (static_cast<Wide>(1) << (bits - q0)) - 1;
        if (ih == 2) z = (1u << shift) - z - (carry ? 1 : 0);
    }
    return z != 0 || (d >> (8 * LargeSingle::kJk)) != 0;
}

}  // namespace

// The single large-argument kernel's fraction with its column products summed exactly in integers:
// the argument's three chunks times windows of 2/pi's bytes. It follows the kernel's passes where
// they end with ten chunks (one pass, or a second with one more term), and leaves the rest to it.
bool largeChunksSingle(float x, LargeChunksSingle& c) {
    const std::int32_t ix = bits::wordOf(x) & 0x7FFFFFFF;
    const int e0 = (ix >> 23) - RemSingle::kE0Bias;
    const std::uint32_t m = static_cast<std::uint32_t>(ix & 0x007FFFFF) | 0x00800000u;
    const std::uint32_t xs[3] = {m >> 16, (m >> 8) & 255, m & 255};
    const int jv = e0 < 3 ? 0 : (e0 - 3) / 8;
    int q0 = e0 - 8 * (jv + 1);
    Wide s = 0;
    for (int j = 0; j < 3; ++j) s += static_cast<Wide>(xs[j]) * (twoOverPiFrom(jv - j) >> 48);  // 10 chunks
    Wide d;
    std::uint32_t z;
    if (distil<9>(s, q0, d, c.n, c.ih, z)) {
        d |= static_cast<Wide>(z) << 72;  // the top chunk iq[9]
    } else {
        if ((d >> 64) == 0) return false;  // iq[8] = 0: more than one term to add
        std::uint32_t column = 0;
        for (int j = 0; j < 3; ++j) column += xs[j] * static_cast<std::uint32_t>(reduction_tables::kTwoOverPi8[jv + 10 - j]);
        // The second pass must end with z = 0 and iq[9] nonzero, where the kernel drops the top chunk.
        if (!distil<10>((s << 8) + column, q0, d, c.n, c.ih, z) || z != 0) return false;
        q0 -= 8;
    }
    const std::uint64_t lo = static_cast<std::uint64_t>(d), hi = static_cast<std::uint64_t>(d >> 64);
    for (int i = 0; i < 8; ++i) c.iq[i] = static_cast<std::int32_t>((lo >> (8 * i)) & 255);
    c.iq[8] = static_cast<std::int32_t>(hi & 255);
    c.iq[9] = static_cast<std::int32_t>(hi >> 8);
    c.q0 = q0;
    c.n &= 7;
    return true;
}

}  // namespace sk_scalar::detail
