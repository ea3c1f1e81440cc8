// The integer SIMD drivers' blocks on the active target: for every destination and source offset
// within 32 bytes, unit and broadcast sources, and every count past a peel, two 256-bit blocks, an
// odd 16-byte block and the longest tail, each entry with wide blocks gives the element rule's bits
// and writes nothing outside the destination. The wide blocks run exactly where the target has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "integer/bitwise.hpp"
#include "integer/min_max_sign.hpp"
#include "integer/plus_minus.hpp"
#include "integer/reference.hpp"
#include "support/guarded.hpp"
#include "targets/target.hpp"

namespace {

using itest::i128;
using itest::saturate;
using itest::show;
using vxtest::Guarded;

// int8: a peel of 15, two pairs of 32, the odd block of 16 and a tail of 15.
constexpr unsigned long kMaxCount = 130;
static_assert(kMaxCount >= 15 + 2 * 32 + 16 + 15, "counts past every int8 block and tail");

template <class T>
constexpr unsigned long kOffsets = 32 / sizeof(T);

bool wideTarget() { return vx::targets::activeTarget() != vx::targets::Target::sse2; }

template <class T>
struct BinaryEntry {
    const char* name;
    void (*call)(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long);
    T (*rule)(T, T);
    bool (*wide)();  // whether the driver took the target's blocks
};
template <class T>
struct UnaryEntry {
    const char* name;
    void (*call)(T*, T*, unsigned long, unsigned long, unsigned long);
    T (*rule)(T);
    bool (*wide)();
};

template <class VF, class T>
bool wideBinary() {
    return vx::integer::wideBinaryBlocks<T, VF>() != nullptr;
}
template <class VF, class T>
bool wideUnary() {
    return vx::integer::wideUnaryBlocks<T, VF>() != nullptr;
}

template <class T>
std::vector<BinaryEntry<T>> binaryEntries() {
    std::vector<BinaryEntry<T>> e = {
        {"Bitand", vx::IntVectorBitand<T>, [](T a, T b) { return T(a & b); },
         wideBinary<vx::IntBitandSSE2Ftor<T>, T>},
        {"Bitor", vx::IntVectorBitor<T>, [](T a, T b) { return T(a | b); }, wideBinary<vx::IntBitorSSE2Ftor<T>, T>},
        {"Bitxor", vx::IntVectorBitxor<T>, [](T a, T b) { return T(a ^ b); },
         wideBinary<vx::IntBitxorSSE2Ftor<T>, T>},
    };
    if constexpr (sizeof(T) <= 4) {
        const std::vector<BinaryEntry<T>> narrow = {
            {"Plus", vx::IntVectorPlus<T>, [](T a, T b) { return saturate<T>(i128(a) + i128(b)); },
             wideBinary<vx::IntPlusSSE2Ftor, T>},
            {"Minus", vx::IntVectorMinus<T>, [](T a, T b) { return saturate<T>(i128(a) - i128(b)); },
             wideBinary<vx::IntMinusSSE2Ftor, T>},
            {"Min", vx::IntVectorMin<T>, [](T a, T b) { return std::min(a, b); }, wideBinary<vx::IntMinSSE2Ftor, T>},
            {"Max", vx::IntVectorMax<T>, [](T a, T b) { return std::max(a, b); }, wideBinary<vx::IntMaxSSE2Ftor, T>},
        };
        e.insert(e.end(), narrow.begin(), narrow.end());
    }
    return e;
}

template <class T>
std::vector<UnaryEntry<T>> unaryEntries() {
    std::vector<UnaryEntry<T>> e = {
        {"Bitcmp", vx::IntVectorBitcmp<T>, [](T x) { return T(~x); }, wideUnary<vx::IntBitcmpSSE2Ftor<T>, T>},
    };
    if constexpr (sizeof(T) <= 4) {
        e.push_back({"Sign", vx::IntVectorSign<T>, [](T x) { return T((x > 0) - (x < 0)); },
                     wideUnary<vx::IntSignSSE2Ftor, T>});
    }
    if constexpr (sizeof(T) <= 4 && std::is_signed_v<T>) {
        e.push_back({"Abs", vx::IntVectorAbs<T>, [](T x) { return saturate<T>(x < 0 ? -i128(x) : i128(x)); },
                     wideUnary<vx::IntAbsSSE2Ftor, T>});
        e.push_back({"Uminus", vx::IntVectorUminus<T>, [](T x) { return saturate<T>(-i128(x)); },
                     wideUnary<vx::IntUminusSSE2Ftor, T>});
    }
    return e;
}

// The limits and their neighbours among small and random values, in a different order per salt, so
// that every block sees pairs that saturate both ways and pairs that do not.
template <class T>
std::vector<T> operands(unsigned salt) {
    const std::vector<T> pool = itest::probeIntegers<T>();
    std::vector<T> v(kMaxCount);
    for (unsigned long i = 0; i < kMaxCount; ++i) v[i] = pool[(i * (2 * salt + 3) + salt) % pool.size()];
    return v;
}

// Source offsets tried with a destination: every one at unit stride for the first source; for the
// second the first's offset, the other half of its 32 bytes (both reach 16-byte boundaries with it)
// and one element on (never with it). A broadcast source at two offsets.
struct Layout {
    unsigned long sA, sB, oD, oA, oB;
};
template <class T>
std::vector<Layout> layouts() {
    constexpr unsigned long n = kOffsets<T>;
    std::vector<Layout> all;
    for (unsigned long sA : {0ul, 1ul}) {
        for (unsigned long sB : {0ul, 1ul}) {
            if (sA == 0 && sB == 0) continue;
            for (unsigned long oD = 0; oD < n; ++oD) {
                for (unsigned long oA = 0; oA < (sA ? n : 2); ++oA) {
                    const std::vector<unsigned long> bs =
                        sB == 0 ? std::vector<unsigned long>{0, 1}
                                : std::vector<unsigned long>{oA % n, (oA + n / 2) % n, (oA + 1) % n};
                    for (unsigned long oB : bs) all.push_back({sA, sB, oD, oA, oB});
                }
            }
        }
    }
    return all;
}

// A broadcast buffer holds v[0].
template <class T>
void fill(Guarded<T>& g, const std::vector<T>& v) {
    for (unsigned long i = 0; i < (g.stride() == 0 ? 1 : kMaxCount); ++i) g.set(i, v[i]);
    g.snapshot();
}

template <class T>
void checkBinary() {
    const std::vector<T> av = operands<T>(0), bv = operands<T>(1);
    for (const BinaryEntry<T>& e : binaryEntries<T>()) {
        ASSERT_EQ(e.wide(), wideTarget()) << e.name;
        for (const Layout& l : layouts<T>()) {
            Guarded<T> d(kMaxCount, 1, l.oD * sizeof(T)), a(kMaxCount, l.sA, l.oA * sizeof(T)),
                b(kMaxCount, l.sB, l.oB * sizeof(T));
            fill(a, av);
            fill(b, bv);
            for (unsigned long n = 0; n <= kMaxCount; ++n) {
                d.snapshot();
                e.call(d.data(), a.data(), b.data(), 1, l.sA, l.sB, n);
                for (unsigned long i = 0; i < n; ++i) {
                    const T x = av[l.sA ? i : 0], y = bv[l.sB ? i : 0], want = e.rule(x, y);
                    ASSERT_EQ(d.get(i), want) << e.name << "(" << show(x) << ", " << show(y) << ") at element " << i
                                              << ", count " << n << ", strides (1, " << l.sA << ", " << l.sB
                                              << "), offsets (" << l.oD << ", " << l.oA << ", " << l.oB << ")";
                }
                ASSERT_TRUE(d.onlyFirstWritten(n)) << e.name << " count " << n;
                ASSERT_TRUE(a.unchanged() && b.unchanged()) << e.name << " count " << n;
            }
        }
    }
}

template <class T>
void checkUnary() {
    const std::vector<T> xv = operands<T>(2);
    for (const UnaryEntry<T>& e : unaryEntries<T>()) {
        ASSERT_EQ(e.wide(), wideTarget()) << e.name;
        for (unsigned long sS : {0ul, 1ul}) {
            for (unsigned long oD = 0; oD < kOffsets<T>; ++oD) {
                for (unsigned long oS = 0; oS < kOffsets<T>; ++oS) {
                    Guarded<T> d(kMaxCount, 1, oD * sizeof(T)), s(kMaxCount, sS, oS * sizeof(T));
                    fill(s, xv);
                    for (unsigned long n = 0; n <= kMaxCount; ++n) {
                        d.snapshot();
                        e.call(d.data(), s.data(), 1, sS, n);
                        for (unsigned long i = 0; i < n; ++i) {
                            const T x = xv[sS ? i : 0];
                            ASSERT_EQ(d.get(i), e.rule(x))
                                << e.name << "(" << show(x) << ") at element " << i << ", count " << n
                                << ", strides (1, " << sS << "), offsets (" << oD << ", " << oS << ")";
                        }
                        ASSERT_TRUE(d.onlyFirstWritten(n)) << e.name << " count " << n;
                        ASSERT_TRUE(s.unchanged()) << e.name << " count " << n;
                    }
                }
            }
        }
    }
}

template <class T>
class IntSimdBlocks : public ::testing::Test {};
TYPED_TEST_SUITE(IntSimdBlocks, itest::AllIntegers);

TYPED_TEST(IntSimdBlocks, BinaryEntriesOnEveryLayoutOfTheActiveTarget) {
    SCOPED_TRACE(std::string("target ") + vx::targets::targetName(vx::targets::activeTarget()));
    checkBinary<TypeParam>();
}

TYPED_TEST(IntSimdBlocks, UnaryEntriesOnEveryLayoutOfTheActiveTarget) {
    SCOPED_TRACE(std::string("target ") + vx::targets::targetName(vx::targets::activeTarget()));
    checkUnary<TypeParam>();
}

}  // namespace
