// The SIMD drivers' blocks on the active target against the 16-byte block rule: every element the
// rule puts in a block has the bits of the 128-bit vector functor on that block, every other one the
// bits of the scalar functor, and nothing outside the destination is written. Sign of a NaN and the
// one-sided split Plus differ between the two, so a target that runs a different set of elements in
// vectors (32-byte alignment, a vector tail) fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frame/vectors.hpp"
#include "kernels/real/rounding.hpp"
#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "targets/target.hpp"
#include "unary/sign_vector.hpp"
#include "vxkit/binary/arith.hpp"
#include "vxkit/binary/min_max.hpp"
#include "vxkit/unary/sign_rounding.hpp"

namespace {

using vxtest::Guarded;
using vxtest::hex;

// Serves both as the highest count tried and as the length of each operand vector, so fill() and
// the expected values can index up to count - 1 without running past the end. The loops run
// through 0 to 130, which covers a count of zero and each tail length after a whole block.
constexpr unsigned long kMaxCount = 130;

template <class T>
using V = vx::frame::VecOf<T>;
// Elements in one 16-byte block: 2 doubles or 4 floats.
template <class T>
constexpr unsigned long kW = 16 / sizeof(T);
// Every element offset of the destination from a 16-byte boundary up to 64 bytes (each 16-byte
// aligned position in a 32-byte and in a 64-byte line, the widest vectors, and every misalignment),
// and of a source up to 32 bytes.
template <class T>
constexpr unsigned long kOffsets = 64 / sizeof(T);
// 4 offsets for double and 8 for float. Multiplied by sizeof(T) they become the byte offset handed
// to Guarded.
template <class T>
constexpr unsigned long kSourceOffsets = 32 / sizeof(T);

// Operands covering the sign rules: signed zeros, infinities, subnormals, quiet and signalling NaNs
// with payloads. A binary operation never sees two NaNs (which payload wins is not fixed in blocks).
template <class T>
std::vector<T> values(unsigned salt) {
    // An unsigned integer as wide as T, so that the operands can be written as exact bit patterns.
    typedef std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t> U;
    const U sign = U(1) << (sizeof(T) * 8 - 1), expAll = sizeof(T) == 8 ? U(0x7FF0000000000000) : U(0x7F800000);
    const U quiet = sizeof(T) == 8 ? U(0x0008000000000000) : U(0x00400000);
    // Entry 4 is a positive quiet NaN with payload 5 and entry 5 a negative signalling NaN with
    // payload 3. Entries 6 and 7 are subnormals, one of each sign.
    const U pool[] = {0, sign, expAll, sign | expAll, expAll | quiet | 5, sign | expAll | 3, 1, sign | 7,
                      __builtin_bit_cast(U, T(1.5)), __builtin_bit_cast(U, T(-2.25)), __builtin_bit_cast(U, T(3e-3)),
                      __builtin_bit_cast(U, T(-1e4))};
    std::vector<T> v(kMaxCount);
    // 7 and 12 share no factor, so 12 consecutive elements visit all 12 pool entries, and the salt
    // shifts where the walk starts. With salt 0, elements 0, 1 and 2 take entries 0, 7 and 2; with
    // salt 1 element 0 takes entry 5, a NaN.
    for (unsigned long i = 0; i < kMaxCount; ++i) v[i] = __builtin_bit_cast(T, pool[(i * 7 + salt * 5) % 12]);
    return v;
}
// Relies on a NaN comparing unequal to itself, which holds only as long as the compiler keeps IEEE
// comparison semantics.
template <class T>
bool isNaN(T x) {
    return x != x;
}

// Rebuilds the vector that the block holding element i would load: for float, i = 6 gives elements
// 4 to 7. It reads the block to its end, so i must lie in a whole block. With 130 floats, i = 129
// would read elements 130 and 131, past the end, so callers ask only for i below the blocked
// count.
template <class T>
V<T> vectorAt(const std::vector<T>& v, unsigned long i, bool broadcast) {
    V<T> r;
    for (unsigned long j = 0; j < kW<T>; ++j) r[j] = v[broadcast ? 0 : i - i % kW<T> + j];
    return r;
}
// Picks the result for element i out of its block's vector, the counterpart of vectorAt.
template <class T>
T lane(V<T> r, unsigned long i) {
    return r[i % kW<T>];
}

bool aligned(const void* p) { return vx::frame::aligned16(p); }

// The binary block rule written out: destination unit-stride and aligned, sources (0, 1), (1, 1) or
// (1, 0), each unit-stride one aligned.
bool binaryBlocks(unsigned long sA, bool aOk, unsigned long sB, bool bOk, bool dOk) {
    // An unaligned destination rules out blocks for the whole call: the rule has no leading scalar
    // elements that would bring it to a boundary.
    if (!dOk) return false;
    // A broadcast source may sit at any offset, so its alignment is not asked for. Two broadcast
    // sources match none of the three cases and the whole call is expected to be scalar.
    return (sA == 0 && sB == 1 && bOk) || (sA == 1 && sB == 1 && aOk && bOk) || (sA == 1 && aOk && sB == 0);
}

// The snapshot has to come after the values are set, because the later unchanged() check is about
// the filled buffer. The count must not exceed the length of v.
template <class T>
void fill(Guarded<T>& g, const std::vector<T>& v) {
    // A broadcast with count 0 sets nothing, since there is no element to hold v[0].
    const std::size_t n = g.stride() == 0 && g.count() > 0 ? 1 : g.count();  // a broadcast holds v[0]
    for (std::size_t i = 0; i < n; ++i) g.set(i, v[i]);
    g.snapshot();
}

// Compares bit patterns because == would accept -0.0 for +0.0 and reject a NaN that matches
// exactly. inBlock only labels the message, to show which of the two rules the element was held
// to.
template <class T>
::testing::AssertionResult sameBits(T got, T want, const char* what, unsigned long i, bool inBlock) {
    if (vxtest::bitsOf(got) == vxtest::bitsOf(want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " element " << i << (inBlock ? " (block)" : " (scalar)")
                                         << ": got " << hex(got) << ", expected " << hex(want);
}

// One operation with its three forms: the driver under test, the functor expected inside blocks
// and the functor expected elsewhere.
template <class T>
struct BinaryEntry {
    const char* name;
    // Arguments are destination, a and b, then their strides in the same order, then the count.
    void (*call)(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long);
    V<T> (*vector)(V<T>, V<T>);
    T (*scalar)(T, T);
};
// The vector functor is a template over one vector type and the scalar one over three element
// types, hence the two template template parameters. The lambdas capture nothing, so they convert
// to the plain function pointers of BinaryEntry.
template <class T, template <class> class VF, template <class, class, class> class SF>
BinaryEntry<T> binaryEntry(const char* name, void (*call)(T*, T*, T*, unsigned long, unsigned long, unsigned long,
                                                          unsigned long)) {
    return {name, call, [](V<T> a, V<T> b) { return VF<V<T>>()(a, b); }, [](T a, T b) { return SF<T, T, T>()(a, b); }};
}

template <class T>
std::vector<BinaryEntry<T>> binaryEntries() {
    return {
        binaryEntry<T, vx::PlusSSE2Ftor, vx::PlusFtor>("Plus", vx::Plus<T, T, T>),
        binaryEntry<T, vx::MinusSSE2Ftor, vx::MinusFtor>("Minus", vx::Minus<T, T, T>),
        binaryEntry<T, vx::TimesSSE2Ftor, vx::TimesFtor>("Times", vx::Times<T, T, T>),
        binaryEntry<T, vx::RdivideSSE2Ftor, vx::RdivideFtor>("Rdivide", vx::Rdivide<T, T, T>),
        binaryEntry<T, vx::MinSSE2Ftor, vx::MinFtor>("Min", vx::Min<T, T, T>),
        binaryEntry<T, vx::MaxSSE2Ftor, vx::MaxFtor>("Max", vx::Max<T, T, T>),
    };
}

// The offsets a source is tried at: all of them at unit stride, two (aligned or not) when broadcast.
template <class T>
unsigned long offsetsFor(unsigned long stride) {
    // Offset 0 is aligned and offset 1 is not, being 8 bytes off for double and 4 for float. A
    // broadcast has only one element, so further offsets would add no new case.
    return stride == 0 ? 2 : kSourceOffsets<T>;
}

// Every binary layout the blocks depend on: source strides 0 or 1 and the element offsets of the
// destination and both sources.
struct Layout {
    // Offsets count elements, not bytes. The destination has no stride here because it is always
    // run at 1.
    unsigned long sA, sB, oD, oA, oB;
};
// Gives 8 * (2 + 4) * (2 + 4) = 288 layouts for double and 16 * (2 + 8) * (2 + 8) = 1600 for
// float. Each is run with 131 counts for each operation, so an extra offset or stride lengthens
// the tests noticeably.
template <class T>
std::vector<Layout> binaryLayouts() {
    std::vector<Layout> all;
    for (unsigned long sA : {0ul, 1ul}) {
        for (unsigned long sB : {0ul, 1ul}) {
            for (unsigned long oD = 0; oD < kOffsets<T>; ++oD) {
                for (unsigned long oA = 0; oA < offsetsFor<T>(sA); ++oA) {
                    for (unsigned long oB = 0; oB < offsetsFor<T>(sB); ++oB) all.push_back({sA, sB, oD, oA, oB});
                }
            }
        }
    }
    return all;
}
std::ostream& operator<<(std::ostream& os, const Layout& l) {
    return os << "strides (1, " << l.sA << ", " << l.sB << "), offsets (" << l.oD << ", " << l.oA << ", " << l.oB
              << ")";
}

template <class T>
void checkBinary() {
    // With salts 0 and 1 the NaNs land at positions 4 and 11 of each dozen in av and at 0 and 5 in
    // bv, so they do not meet. The loop below keeps that true if the pool or the salts change.
    std::vector<T> av = values<T>(0), bv = values<T>(1);
    for (unsigned long i = 0; i < kMaxCount; ++i) {
        if (isNaN(av[i]) && isNaN(bv[i])) bv[i] = T(0.75);
    }
    // A broadcast operand is element 0 against every element of the other.
    if (isNaN(av[0])) av[0] = T(-0.5);
    // Needed with the present salt: bv[0] starts as pool entry 5, a NaN, and as a broadcast it
    // would meet the NaN in av[4].
    if (isNaN(bv[0])) bv[0] = T(0.75);
    for (const BinaryEntry<T>& e : binaryEntries<T>()) {
        for (const Layout& l : binaryLayouts<T>()) {
            for (unsigned long n = 0; n <= kMaxCount; ++n) {
                Guarded<T> d(n, 1, l.oD * sizeof(T)), a(n, l.sA, l.oA * sizeof(T)), b(n, l.sB, l.oB * sizeof(T));
                fill(a, av);
                fill(b, bv);
                e.call(d.data(), a.data(), b.data(), 1, l.sA, l.sB, n);
                const bool run = binaryBlocks(l.sA, aligned(a.data()), l.sB, aligned(b.data()), aligned(d.data()));
                // Rounds the count down to whole blocks. For float, a count of 11 gives 8, so
                // elements 0 to 7 are held to the vector functor and 8 to 10 to the scalar one.
                const unsigned long blocked = run ? n / kW<T> * kW<T> : 0;
                for (unsigned long i = 0; i < n; ++i) {
                    const bool bcA = l.sA == 0, bcB = l.sB == 0;
                    // The expectation comes from av and bv, not from the guarded buffers, so a
                    // driver that damaged its sources could not change it.
                    const T want = i < blocked ? lane<T>(e.vector(vectorAt(av, i, bcA), vectorAt(bv, i, bcB)), i)
                                               : e.scalar(av[bcA ? 0 : i], bv[bcB ? 0 : i]);
                    ASSERT_TRUE(sameBits(d.get(i), want, e.name, i, i < blocked)) << "count " << n << ", " << l;
                }
                // For a count of 0 this demands that the destination is left wholly untouched.
                ASSERT_TRUE(d.onlyFirstWritten(n)) << e.name << " count " << n << ", " << l;
                ASSERT_TRUE(a.unchanged() && b.unchanged()) << e.name;
            }
        }
    }
}

// Like BinaryEntry, for operands whose real and imaginary parts are in separate arrays. The scalar
// functor returns both parts through its first two pointers.
template <class T>
struct SplitEntry {
    const char* name;
    // Pointers come in real and imaginary pairs for the destination, a and b, followed by the
    // three strides and the count. A source's imaginary pointer may be null.
    unsigned long (*call)(T*, T*, T*, T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long);
    V<T> (*vector)(V<T>, V<T>);
    // The imaginary result in a block when one operand has no imaginary part. It is a separate
    // function because -0.0 + 0.0 is +0.0, so adding a vector of zeros and passing the other part
    // through differ in the sign bit.
    V<T> (*imagWithoutB)(V<T>);
    V<T> (*imagWithoutA)(V<T>);
    void (*scalar)(T*, T*, T, T, T, T);
};

template <class T>
void checkSplit() {
    typedef V<T> W;
    // vx::Plus<T, T, T> names the real driver in binaryEntries and the split one here; the type of
    // the call member selects the overload.
    const SplitEntry<T> entries[] = {
        {"split Plus", vx::Plus<T, T, T>, [](W a, W b) { return vx::PlusSSE2Ftor<W>()(a, b); },
         [](W a) { return vx::PlusSSE2Ftor<W>().imagWithoutB(a); },
         [](W b) { return vx::PlusSSE2Ftor<W>().imagWithoutA(b); },
         [](T* re, T* im, T ar, T ai, T br, T bi) { vx::PlusFtor<T, T, T>()(re, im, ar, ai, br, bi); }},
        {"split Minus", vx::Minus<T, T, T>, [](W a, W b) { return vx::MinusSSE2Ftor<W>()(a, b); },
         [](W a) { return vx::MinusSSE2Ftor<W>().imagWithoutB(a); },
         [](W b) { return vx::MinusSSE2Ftor<W>().imagWithoutA(b); },
         [](T* re, T* im, T ar, T ai, T br, T bi) { vx::MinusFtor<T, T, T>()(re, im, ar, ai, br, bi); }},
    };
    std::vector<T> ar = values<T>(2), ai = values<T>(3), br = values<T>(4), bi = values<T>(5);
    for (std::vector<T>* v : {&ar, &ai, &br, &bi}) {
        for (T& x : *v) {
            // This also leaves no NaN in the split operands, so two of them cannot meet; NaNs in
            // binary operations are covered by checkBinary.
            if (isNaN(x)) x = T(-0.0);  // the one-sided rule shows on -0.0
        }
    }
    // Stands in for a missing imaginary part when the scalar expectation is worked out, while the
    // driver itself receives a null pointer.
    const std::vector<T> zeros(kMaxCount, T(0));
    for (const SplitEntry<T>& e : entries) {
        // Bit 0 means a has an imaginary part and bit 1 that b has one. The values 1, 2 and 3
        // leave out the case with neither.
        for (int present = 1; present <= 3; ++present) {  // a's part, b's part, both
            const bool hasA = present & 1, hasB = present & 2;
            const std::vector<T>& aiv = hasA ? ai : zeros;
            const std::vector<T>& biv = hasB ? bi : zeros;
            for (const Layout& l : binaryLayouts<T>()) {
                for (unsigned long n = 0; n <= kMaxCount; ++n) {
                    const std::size_t bD = l.oD * sizeof(T), bA = l.oA * sizeof(T), bB = l.oB * sizeof(T);
                    Guarded<T> dr(n, 1, bD), di(n, 1, bD), xr(n, l.sA, bA), xi(n, l.sA, bA), yr(n, l.sB, bB),
                        yi(n, l.sB, bB);
                    // Both imaginary sources are filled even when one is not passed on.
                    fill(xr, ar);
                    fill(xi, ai);
                    fill(yr, br);
                    fill(yi, bi);
                    e.call(dr.data(), di.data(), xr.data(), hasA ? xi.data() : nullptr, yr.data(),
                           hasB ? yi.data() : nullptr, 1, l.sA, l.sB, n);
                    // Both parts of a buffer share their offset, so the real part's alignment is both's.
                    const bool run =
                        binaryBlocks(l.sA, aligned(xr.data()), l.sB, aligned(yr.data()), aligned(dr.data()));
                    const unsigned long blocked = run ? n / kW<T> * kW<T> : 0;
                    for (unsigned long i = 0; i < n; ++i) {
                        T wantRe, wantIm;
                        if (i < blocked) {
                            const bool bcA = l.sA == 0, bcB = l.sB == 0;
                            const W vaI = vectorAt(aiv, i, bcA), vbI = vectorAt(biv, i, bcB);
                            wantRe = lane<T>(e.vector(vectorAt(ar, i, bcA), vectorAt(br, i, bcB)), i);
                            // Only with both parts present is the ordinary vector functor right.
                            // With one missing, the functor for that side gets the part that
                            // exists.
                            wantIm = lane<T>(hasA && !hasB   ? e.imagWithoutB(vaI)
                                             : hasB && !hasA ? e.imagWithoutA(vbI)
                                                             : e.vector(vaI, vbI),
                                             i);
                        } else {
                            // The scalar rule has no one-sided form: it always takes four values,
                            // with the missing part read from zeros.
                            const unsigned long ja = l.sA ? i : 0, jb = l.sB ? i : 0;
                            e.scalar(&wantRe, &wantIm, ar[ja], aiv[ja], br[jb], biv[jb]);
                        }
                        ASSERT_TRUE(sameBits(dr.get(i), wantRe, e.name, i, i < blocked) &&
                                    sameBits(di.get(i), wantIm, e.name, i, i < blocked))
                            << "imaginary sources " << hasA << hasB << ", count " << n << ", " << l;
                    }
                    ASSERT_TRUE(dr.onlyFirstWritten(n) && di.onlyFirstWritten(n)) << e.name << ", " << l;
                }
            }
        }
    }
}

// The single-source form of BinaryEntry. The driver takes destination, source, their strides and
// the count.
template <class T>
struct UnaryEntry {
    const char* name;
    void (*call)(T*, T*, unsigned long, unsigned long, unsigned long);
    V<T> (*vector)(V<T>);
    T (*scalar)(T);
};

template <class T>
void checkUnary() {
    typedef V<T> W;
    // The scalar Uplus is the identity, so a NaN has to come through with its sign and payload
    // intact.
    const UnaryEntry<T> entries[] = {
        {"Abs", vx::Abs<T>, [](W x) { return vx::AbsSSE2Ftor<W>()(x); }, [](T x) { return vx::AbsFtor<T>()(x); }},
        {"Uminus", vx::Uminus<T>, [](W x) { return vx::UminusSSE2Ftor<W>()(x); },
         [](T x) { return vx::UminusFtor<T>()(x); }},
        {"Uplus", vx::Uplus<T>, [](W x) { return vx::detail::UplusFtor()(x); }, [](T x) { return x; }},
        {"Sign", vx::Sign<T>, [](W x) { return vx::detail::FloatSignSSE2Ftor()(x); },
         [](T x) { return sk_scalar::detail::signKernel(x); }},
    };
    const std::vector<T> xv = values<T>(6);
    // The loop below keeps the last NaN it finds. With salt 6 that is element 125, pool entry 5,
    // the negative signalling NaN. Without a NaN the vector would keep xv[0] throughout.
    std::vector<T> nan(kMaxCount, xv[0]);  // a broadcast NaN shows Sign's two rules
    for (const T x : xv) {
        if (isNaN(x)) nan.assign(kMaxCount, x);
    }
    for (const UnaryEntry<T>& e : entries) {
        for (unsigned long sS : {0ul, 1ul}) {
            const std::vector<T>& src = sS ? xv : nan;
            for (unsigned long oD = 0; oD < kOffsets<T>; ++oD) {
                for (unsigned long oS = 0; oS < offsetsFor<T>(sS); ++oS) {
                    for (unsigned long n = 0; n <= kMaxCount; ++n) {
                        Guarded<T> d(n, 1, oD * sizeof(T)), s(n, sS, oS * sizeof(T));
                        fill(s, src);
                        e.call(d.data(), s.data(), 1, sS, n);
                        // The unary block rule: the destination must be aligned, and so must a
                        // unit-stride source. A broadcast source may sit anywhere.
                        const bool run = aligned(d.data()) && (sS == 0 || aligned(s.data()));
                        const unsigned long blocked = run ? n / kW<T> * kW<T> : 0;
                        for (unsigned long i = 0; i < n; ++i) {
                            const T want = i < blocked ? lane<T>(e.vector(vectorAt(src, i, sS == 0)), i)
                                                       : e.scalar(src[sS ? i : 0]);
                            ASSERT_TRUE(sameBits(d.get(i), want, e.name, i, i < blocked))
                                << "count " << n << ", strides (1, " << sS << "), offsets (" << oD << ", " << oS << ")";
                        }
                        ASSERT_TRUE(d.onlyFirstWritten(n)) << e.name;
                        ASSERT_TRUE(s.unchanged()) << e.name;
                    }
                }
            }
        }
    }
}

// Real and imaginary parts have their own vector functors because Conj copies one and changes the
// other.
template <class T>
struct SplitUnaryEntry {
    const char* name;
    unsigned long (*call)(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);
    V<T> (*vre)(V<T>);
    V<T> (*vim)(V<T>);
    void (*scalar)(T*, T*, T, T);
};

template <class T>
void checkSplitUnary() {
    typedef V<T> W;
    // Conj's scalar form computes 0 - xi, which turns +0.0 into +0.0, whereas flipping the sign
    // bit would give -0.0. The vector form is therefore a functor of its own, and each element
    // must match the one for its position.
    const SplitUnaryEntry<T> entries[] = {
        {"split Uminus", vx::Uminus<T>, [](W x) { return vx::UminusSSE2Ftor<W>()(x); },
         [](W x) { return vx::UminusSSE2Ftor<W>()(x); },
         [](T* re, T* im, T xr, T xi) { vx::UminusFtor<T>()(re, im, xr, xi); }},
        {"split Uplus", vx::Uplus<T>, [](W x) { return vx::detail::UplusFtor()(x); },
         [](W x) { return vx::detail::UplusFtor()(x); },
         [](T* re, T* im, T xr, T xi) { vx::detail::UplusFtor()(re, im, xr, xi); }},
        {"split Conj", vx::Conj<T>, [](W x) { return vx::detail::UplusFtor()(x); },
         [](W x) { return vx::detail::ConjImagSSE2Ftor()(x); }, [](T* re, T* im, T xr, T xi) {
             *re = xr;
             *im = T(0) - xi;
         }},
    };
    // NaNs stay in these operands, since a unary operation has no second NaN to choose between.
    const std::vector<T> rv = values<T>(7), iv = values<T>(8), zeros(kMaxCount, T(0));
    for (const SplitUnaryEntry<T>& e : entries) {
        for (bool hasIm : {false, true}) {
            for (unsigned long oD = 0; oD < kOffsets<T>; ++oD) {
                // Sources are run at unit stride only, so the block rule below needs both
                // destination and source aligned.
                for (unsigned long oS = 0; oS < kSourceOffsets<T>; ++oS) {
                    for (unsigned long n = 0; n <= kMaxCount; ++n) {
                        Guarded<T> dr(n, 1, oD * sizeof(T)), di(n, 1, oD * sizeof(T)), sr(n, 1, oS * sizeof(T)),
                            si(n, 1, oS * sizeof(T));
                        fill(sr, rv);
                        fill(si, iv);
                        e.call(dr.data(), di.data(), sr.data(), hasIm ? si.data() : nullptr, 1, 1, n);
                        // Both parts of a buffer share their offset, so the real part's alignment is both's.
                        const bool run = aligned(dr.data()) && aligned(sr.data());
                        const unsigned long blocked = run ? n / kW<T> * kW<T> : 0;
                        const std::vector<T>& imv = hasIm ? iv : zeros;
                        for (unsigned long i = 0; i < n; ++i) {
                            T wantRe, wantIm;
                            if (i < blocked) {
                                wantRe = lane<T>(e.vre(vectorAt(rv, i, false)), i);
                                // With a null imaginary source the expected value is the functor
                                // applied to zeros, not a plain zero, so the sign of that zero is
                                // checked too.
                                wantIm = lane<T>(e.vim(vectorAt(imv, i, false)), i);
                            } else {
                                e.scalar(&wantRe, &wantIm, rv[i], imv[i]);
                            }
                            ASSERT_TRUE(sameBits(dr.get(i), wantRe, e.name, i, i < blocked) &&
                                        sameBits(di.get(i), wantIm, e.name, i, i < blocked))
                                << "imaginary source " << hasIm << ", count " << n << ", offsets (" << oD << ", "
                                << oS << ")";
                        }
                        ASSERT_TRUE(dr.onlyFirstWritten(n) && di.onlyFirstWritten(n)) << e.name;
                    }
                }
            }
        }
    }
}

// Goes into the failure trace, because the same test covers whichever target is active when it
// runs.
std::string activeTarget() { return vx::targets::targetName(vx::targets::activeTarget()); }

TEST(SimdBlocks, RealBinaryBlocksAreTheSixteenByteBlocksOnTheActiveTarget) {
    SCOPED_TRACE("target " + activeTarget());
    // A failed ASSERT returns only from the check function it is in, so the float check still runs
    // after a failure for double.
    checkBinary<double>();
    checkBinary<float>();
}

TEST(SimdBlocks, SplitBinaryBlocksAreTheSixteenByteBlocksOnTheActiveTarget) {
    SCOPED_TRACE("target " + activeTarget());
    checkSplit<double>();
    checkSplit<float>();
}

TEST(SimdBlocks, UnaryBlocksAreTheSixteenByteBlocksOnTheActiveTarget) {
    SCOPED_TRACE("target " + activeTarget());
    checkUnary<double>();
    checkUnary<float>();
    checkSplitUnary<double>();
    checkSplitUnary<float>();
}

}  // namespace
