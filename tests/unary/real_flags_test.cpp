// The exception flags of the real elementary functions. Each special case of the table raises
// exactly the flags it lists among invalid, divide-by-zero, overflow and underflow (inexact is left
// unspecified), through the one-value function and through the array entries: one element and a run
// past the widest block, aligned and misaligned. A maybe-complex real call stops before an element
// outside the real domain and so raises nothing for it. The entries outside the unary table (SinCos,
// Atan2, Atan2D, Hypot) and the one-value functions raise nothing for a quiet NaN, and give the
// default environment's bits in every caller environment, keeping its control bits and its flags.
#include <vxkit/binary/atan2_hypot.hpp>
#include <vxkit/binary/power.hpp>
#include <vxkit/scalar.h>
#include <vxkit/unary/trig_hyperbolic.hpp>

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/counts.hpp"
#include "support/fp_environment.hpp"
#include "support/table_entries.hpp"

namespace {

using vxtest::kDiv;
using vxtest::kInv;
using vxtest::kOvf;
using vxtest::kUnf;
using vxtest::ul;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Stand for the smallest subnormal and the largest finite value of the precision under test.
constexpr double kSub = 0x1p-1074;
constexpr double kMax = DBL_MAX;

template <class T>
T arg(double v) {
    // Exact comparison is enough because the table uses these very constants. Without the mapping,
    // single precision would turn the smallest double subnormal into 0, and the largest double
    // does not fit in a float at all.
    if (v == kSub) return std::numeric_limits<T>::denorm_min();
    if (v == kMax) return std::numeric_limits<T>::max();
    return T(v);
}

// Past the widest block, so blocks and tail both run.
constexpr ul kCount = 2 * vxtest::kWidestBlock + 3;

// n scalars starting `offset` scalars past a 16-byte boundary.
template <class T>
struct Buffer {
    // The 16 spare elements leave room for the alignment skip, at most 3 floats or 1 double, and
    // for the small offsets used here.
    Buffer(ul n, ul offset, T fill) : storage(n + 16, fill) {
        const auto address = reinterpret_cast<std::uintptr_t>(storage.data());
        // The outer remainder turns a skip of 16 into 0 when the storage is already aligned. An
        // address 8 past a boundary gives (16 - 8) % 16 = 8 bytes, one double or two floats,
        // before the offset is added.
        start = ((16 - address % 16) % 16) / sizeof(T) + offset;
    }
    T* data() { return storage.data() + start; }
    std::vector<T> storage;
    // An index derived from the address of this object's own storage. A copied Buffer has storage
    // elsewhere, so its alignment would no longer be known.
    ul start;
};

// The one-value functions of the unary operations, where C has them.
struct OneValue {
    // Must match the name of the operation's table row, since a case looks up both forms by this
    // one string.
    const char* op;
    double (*d)(double);
    float (*f)(float);
};
// Also the source of the one-value calls in callsOutsideTheTable, so a function added here is
// covered by the NaN and environment tests too.
const OneValue kOneValue[] = {
    {"Sqrt", vxDoubleScalarSqrt, vxSingleScalarSqrt},   {"Exp", vxDoubleScalarExp, vxSingleScalarExp},
    {"Log", vxDoubleScalarLog, vxSingleScalarLog},      {"Log10", vxDoubleScalarLog10, vxSingleScalarLog10},
    {"Sin", vxDoubleScalarSin, vxSingleScalarSin},      {"Cos", vxDoubleScalarCos, vxSingleScalarCos},
    {"Tan", vxDoubleScalarTan, vxSingleScalarTan},      {"Sinh", vxDoubleScalarSinh, vxSingleScalarSinh},
    {"Cosh", vxDoubleScalarCosh, vxSingleScalarCosh},   {"Tanh", vxDoubleScalarTanh, vxSingleScalarTanh},
    {"Asin", vxDoubleScalarAsin, vxSingleScalarAsin},   {"Acos", vxDoubleScalarAcos, vxSingleScalarAcos},
    {"Atan", vxDoubleScalarAtan, vxSingleScalarAtan},   {"Asinh", vxDoubleScalarAsinh, vxSingleScalarAsinh},
    {"Acosh", vxDoubleScalarAcosh, vxSingleScalarAcosh}, {"Atanh", vxDoubleScalarAtanh, vxSingleScalarAtanh},
};

template <class T>
std::function<T(T)> oneValue(const std::string& op) {
    for (const OneValue& f : kOneValue) {
        if (op == f.op) {
            // The size of T selects the column, so the single-precision tests run the float
            // function and not the double one with a conversion around it.
            if constexpr (sizeof(T) == 8) {
                return f.d;
            } else {
                return f.f;
            }
        }
    }
    // Operations without a one-value function, such as Expm1, give an empty function, which the
    // caller must test before calling.
    return {};
}

// The rows whose interleaved real-to-complex entry is the real kernel with a +0 imaginary part.
bool rcIsReal(const std::string& op) {
    // For these names the test expects the real-to-complex entry to raise exactly the flags of the
    // real case.
    for (const char* name : {"Exp", "Sin", "Cos", "Tan", "Sinh", "Cosh", "Tanh"}) {
        if (op == name) return true;
    }
    return false;
}

template <class T>
vxtest::TableEntry<T> unaryRow(const std::string& op) {
    // Joins the four tables so that a case can name any unary operation without saying which table
    // holds it.
    std::vector<vxtest::TableEntry<T>> rows;
    for (auto table : {vxtest::sqrtExpLogTable<T>(), vxtest::trigHyperbolicTable<T>(), vxtest::degreeTable<T>(),
                       vxtest::inverseTable<T>()}) {
        rows.insert(rows.end(), table.begin(), table.end());
    }
    return vxtest::tableRow(rows, op);
}

struct UnaryCase {
    const char* op;
    // Given in double and passed through arg, which replaces kSub and kMax by the limits of the
    // precision under test.
    double x;
    // A combination of the four checked flags; 0 means that none of them may be raised. AsecD at 0
    // lists two: 1/0 divides by zero, and the arccosine of the resulting infinity is invalid.
    int flags;
};

// The special cases. The reciprocal and degree forms raise what their rule raises as computed: 1/x
// divides by zero at +-0 and the base function raises its own flags at 1/x.
const UnaryCase kUnaryCases[] = {
    {"Sqrt", -1, kInv},     {"Sqrt", -kInf, kInv},   {"Sqrt", -0.0, 0},      {"Sqrt", kInf, 0},
    {"Sqrt", kNaN, 0},      {"Sqrt", kSub, 0},
    {"Exp", 1000, kOvf},    {"Exp", -1000, kUnf},    {"Exp", kInf, 0},       {"Exp", -kInf, 0},
    {"Exp", kNaN, 0},       {"Exp", 0, 0},           {"Exp", kSub, 0},       {"Exp", -740, kUnf},
    {"Expm1", 1000, kOvf},  {"Expm1", -1000, 0},     {"Expm1", -kInf, 0},    {"Expm1", kNaN, 0},
    {"Expm1", kSub, kUnf},
    {"Log", 0, kDiv},       {"Log", -0.0, kDiv},     {"Log", -1, kInv},      {"Log", -kInf, kInv},
    {"Log", kInf, 0},       {"Log", kNaN, 0},        {"Log", 1, 0},          {"Log", kSub, 0},
    {"Log2", 0, kDiv},      {"Log2", -2, kInv},      {"Log2", kInf, 0},      {"Log2", kNaN, 0},
    {"Log10", -0.0, kDiv},  {"Log10", -kInf, kInv},  {"Log10", kNaN, 0},
    {"Log1p", -1, kDiv},    {"Log1p", -2, kInv},     {"Log1p", -kInf, kInv}, {"Log1p", kInf, 0},
    {"Log1p", kNaN, 0},     {"Log1p", kSub, kUnf},
    {"Sin", kInf, kInv},    {"Sin", -kInf, kInv},    {"Sin", kNaN, 0},       {"Sin", -0.0, 0},
    {"Sin", kSub, kUnf},    {"Sin", 1e22, 0},
    {"Cos", -kInf, kInv},   {"Cos", kNaN, 0},        {"Cos", kSub, 0},
    {"Tan", kInf, kInv},    {"Tan", kNaN, 0},        {"Tan", kSub, kUnf},
    {"Sec", kInf, kInv},    {"Sec", kNaN, 0},        {"Csc", 0, kDiv},       {"Csc", kNaN, 0},
    {"Cot", -0.0, kDiv},    {"Cot", -kInf, kInv},
    {"Sinh", 1000, kOvf},   {"Sinh", -1000, kOvf},   {"Sinh", -kInf, 0},     {"Sinh", kNaN, 0},
    {"Sinh", kSub, kUnf},
    {"Cosh", 1000, kOvf},   {"Cosh", -1000, kOvf},   {"Cosh", -kInf, 0},     {"Cosh", kNaN, 0},
    {"Tanh", 1000, 0},      {"Tanh", -kInf, 0},      {"Tanh", kNaN, 0},      {"Tanh", kSub, kUnf},
    {"Sech", 1000, kOvf},   {"Sech", kInf, 0},       {"Csch", 0, kDiv},      {"Csch", 1000, kOvf},
    {"Coth", -0.0, kDiv},   {"Coth", kNaN, 0},
    {"SinD", kInf, kInv},   {"SinD", kNaN, 0},       {"SinD", 180, 0},       {"CosD", -kInf, kInv},
    {"TanD", 90, kDiv},     {"TanD", -270, kDiv},    {"TanD", 180, 0},       {"TanD", kInf, kInv},
    {"CscD", 180, kDiv},    {"SecD", 90, kDiv},      {"CotD", 0, kDiv},      {"CotD", 90, kDiv},
    {"Asin", 2, kInv},      {"Asin", -kInf, kInv},   {"Asin", kNaN, 0},      {"Asin", 1, 0},
    {"Asin", kSub, kUnf},
    {"Acos", -2, kInv},     {"Acos", kInf, kInv},    {"Acos", kNaN, 0},      {"Acos", -1, 0},
    {"Atan", kInf, 0},      {"Atan", kNaN, 0},       {"Atan", kSub, kUnf},
    {"Asec", 0.5, kInv},    {"Asec", kInf, 0},       {"Acsc", -0.5, kInv},   {"Acot", 0, kDiv},
    {"AsinD", 2, kInv},     {"AcosD", kInf, kInv},   {"AtanD", -kInf, 0},    {"AcotD", -0.0, kDiv},
    {"AsecD", 0, kDiv | kInv}, {"AcscD", kNaN, 0},
    {"Asinh", kInf, 0},     {"Asinh", kNaN, 0},      {"Asinh", kSub, kUnf},
    {"Acosh", 0.5, kInv},   {"Acosh", -kInf, kInv},  {"Acosh", kInf, 0},     {"Acosh", kNaN, 0},
    {"Acosh", 1, 0},
    {"Atanh", 1, kDiv},     {"Atanh", -1, kDiv},     {"Atanh", 2, kInv},     {"Atanh", kNaN, 0},
    {"Atanh", kSub, kUnf},
    {"Asech", 0, kDiv},     {"Asech", 2, kInv},      {"Acsch", 0, kDiv},     {"Acsch", kInf, 0},
    {"Acoth", 1, kDiv},     {"Acoth", 0.5, kInv},    {"Acoth", kNaN, 0},
    // Normal results near 0 or 1 whose intermediate terms would underflow in single precision.
    {"Expm1", 1e-30, 0},    {"Cosh", 1e-30, 0},      {"Cosh", kSub, 0},      {"Tanh", 1e-13, 0},
    {"Acos", 1e-13, 0},     {"Tan", 1e-8, 0},        {"Atan", 1e10, 0},      {"Acot", 1e-10, 0},
    {"SinD", 1e-6, 0},
};

// Holds no state; it exists to run each test below once for double and once for float.
template <class T>
class RealFlags : public ::testing::Test {};
typedef ::testing::Types<double, float> Precisions;
TYPED_TEST_SUITE(RealFlags, Precisions);

TYPED_TEST(RealFlags, SpecialCasesRaiseTheirFlags) {
    typedef TypeParam T;
    for (const UnaryCase& c : kUnaryCases) {
        // One table serves both precisions, so the listed flags have to hold for either.
        // Exp(1000), for instance, overflows in double as well as in float.
        const T x = arg<T>(c.x);
        // std::to_string prints six decimals, so the tiny arguments appear as 0.000000 in a
        // failure message.
        const std::string what = std::string(c.op) + "(" + std::to_string(c.x) + ")";
        // Skips the one-value check where the lookup returned an empty function.
        if (const auto f = oneValue<T>(c.op)) {
            EXPECT_EQ(vxtest::flagNames(vxtest::raisedBy([&] { f(x); })), vxtest::flagNames(c.flags))
                << what << " one-value";
        }
        const vxtest::TableEntry<T> row = unaryRow<T>(c.op);
        // Every element holds the same x. The single element and the long run therefore have the
        // same expected flags, although they can take different paths through the entry.
        for (ul n : {ul(1), kCount}) {
            // Offset 0 starts on a 16-byte boundary; offset 1 starts one scalar later, which is 8
            // bytes for double and 4 for float.
            for (ul offset : {ul(0), ul(1)}) {
                const std::string where = what + " n " + std::to_string(n) + " offset " + std::to_string(offset);
                Buffer<T> src(n, offset, x), dst(n, offset, T(0));
                ul left = 0;
                // Only the call itself runs inside raisedBy; the buffers are filled beforehand.
                const int raised = vxtest::raisedBy([&] { left = row.real(dst.data(), src.data(), 1, 1, n); });
                // A real call that stops at the first element computes nothing.
                EXPECT_TRUE(left == 0 || left == n) << where;
                // For Asin(2) the real entry stops with left == n and must raise nothing, while
                // the one-value function above raises invalid. For Exp(1000) left is 0 and
                // overflow is expected from both.
                EXPECT_EQ(vxtest::flagNames(raised), vxtest::flagNames(left == 0 ? c.flags : 0)) << where << " real";
                // Rows with a domain can stop. Their split entry with a null imaginary destination
                // is the same real request, so it is compared with what the real entry raised,
                // whether or not it stopped.
                if (row.domain != nullptr) {  // the real-only request of the split entry
                    const int split = vxtest::raisedBy([&] { row.split(dst.data(), nullptr, src.data(), nullptr, 1, 1, n); });
                    EXPECT_EQ(vxtest::flagNames(split), vxtest::flagNames(raised)) << where << " split real-only";
                }
                if (rcIsReal(c.op)) {
                    // Twice the length for the pairs, and twice the offset so that the start moves
                    // by a whole pair. For double that is 16 bytes, so the destination stays on a
                    // 16-byte boundary while the source does not.
                    Buffer<T> pairs(2 * n, 2 * offset, T(0));
                    const int rc = vxtest::raisedBy([&] { row.rc(pairs.data(), src.data(), 1, 1, n); });
                    // Compared with the listed flags directly, since the operations named in
                    // rcIsReal are expected to compute every element.
                    EXPECT_EQ(vxtest::flagNames(rc), vxtest::flagNames(c.flags)) << where << " rc";
                }
            }
        }
    }
}

// The two-argument functions: the one-value function and the real entry.
struct BinaryCase {
    const char* op;
    // In the order of the call: the ordinate first for Atan2, the base first for Power.
    double a, b;
    int flags;
};
// The overflow and underflow cases are far enough out to hold in both precisions: 10^1000 is
// beyond the largest double and float, and 10^-1000 is below the smallest subnormal of either.
const BinaryCase kBinaryCases[] = {
    {"Atan2", 0, 0, 0},          {"Atan2", -0.0, -1, 0},      {"Atan2", kNaN, 1, 0},        {"Atan2", 1, 0, 0},
    {"Atan2", kInf, -kInf, 0},   {"Atan2", kSub, 1, kUnf},
    {"Hypot", kMax, kMax, kOvf}, {"Hypot", kInf, kNaN, 0},    {"Hypot", 0, -0.0, 0},        {"Hypot", kSub, kSub, kUnf},
    {"Power", 0, -1, kDiv},      {"Power", -0.0, -3, kDiv},   {"Power", 0, -0.5, kDiv},     {"Power", -1, 0.5, kInv},
    {"Power", -8, 1.0 / 3, kInv}, {"Power", 10, 1000, kOvf},  {"Power", 10, -1000, kUnf},   {"Power", 2, 1e10, kOvf},
    {"Power", 0.5, 1e10, kUnf},  {"Power", kMax, 2, kOvf},    {"Power", 1, kInf, kInv},     {"Power", -1, -kInf, kInv},
    {"Power", kNaN, 0, 0},       {"Power", 2, kNaN, 0},       {"Power", -2, kInf, 0},       {"Power", kInf, -2, 0},
    {"Power", 0, 0.5, 0},        {"Power", -kInf, 3, 0},
};

struct TwoArgumentOneValue {
    const char* op;
    double (*d)(double, double);
    float (*f)(float, float);
};
// Every name used in kBinaryCases must appear here, because the test calls the looked-up function
// without checking that it is set.
const TwoArgumentOneValue kTwoArgumentOneValue[] = {
    {"Atan2", vxDoubleScalarAtan2, vxSingleScalarAtan2},
    {"Hypot", vxDoubleScalarHypot, vxSingleScalarHypot},
    {"Power", vxDoubleScalarPower, vxSingleScalarPower},
};

template <class T>
struct BinaryForms {
    std::function<T(T, T)> oneValue;
    // Takes the destination and both operands, then one stride for each of the three, then the
    // count.
    void (*real)(T*, T*, T*, ul, ul, ul, ul);
};
template <class T>
BinaryForms<T> binaryForms(const std::string& op) {
    // The exact pointer type is needed to choose an overload: Hypot with the same template
    // arguments also has a split complex form taking five pointers.
    typedef void (*Entry)(T*, T*, T*, ul, ul, ul, ul);
    const Entry atan2 = &vx::Atan2<T, T, T>, hypot = &vx::Hypot<T, T, T>, power = &vx::Power<T, T, T>;
    // Any name other than Atan2 and Hypot selects Power, so callers may pass only the three known
    // names. The one-value function starts empty and is filled in by the loop.
    BinaryForms<T> forms{{}, op == "Atan2" ? atan2 : op == "Hypot" ? hypot : power};
    for (const TwoArgumentOneValue& f : kTwoArgumentOneValue) {
        if (op != f.op) continue;
        if constexpr (sizeof(T) == 8) {
            forms.oneValue = f.d;
        } else {
            forms.oneValue = f.f;
        }
    }
    return forms;
}

TYPED_TEST(RealFlags, TwoArgumentSpecialCasesRaiseTheirFlags) {
    typedef TypeParam T;
    for (const BinaryCase& c : kBinaryCases) {
        const T a = arg<T>(c.a), b = arg<T>(c.b);
        const std::string what = std::string(c.op) + "(" + std::to_string(c.a) + ", " + std::to_string(c.b) + ")";
        const BinaryForms<T> forms = binaryForms<T>(c.op);
        // The discarded result does not matter here; only the flags raised by the call are
        // compared.
        EXPECT_EQ(vxtest::flagNames(vxtest::raisedBy([&] { forms.oneValue(a, b); })), vxtest::flagNames(c.flags))
            << what << " one-value";
        for (ul n : {ul(1), kCount}) {
            for (ul offset : {ul(0), ul(1)}) {
                // Both operands and the destination share one offset, so all three are aligned
                // together or misaligned together.
                Buffer<T> sa(n, offset, a), sb(n, offset, b), dst(n, offset, T(0));
                const int raised = vxtest::raisedBy([&] { forms.real(dst.data(), sa.data(), sb.data(), 1, 1, 1, n); });
                // None of these functions stops early, so the listed flags apply to the array call
                // without a condition.
                EXPECT_EQ(vxtest::flagNames(raised), vxtest::flagNames(c.flags))
                    << what << " n " << n << " offset " << offset;
            }
        }
    }
}

// The calls outside the unary table, each over an argument vector x (a second operand reversed,
// imaginary parts +0), giving every result scalar as bytes.
template <class T>
using Call = std::function<std::vector<unsigned char>(const std::vector<T>&)>;

template <class T>
std::vector<unsigned char> bytesOf(const std::vector<T>& v) {
    // Comparing bytes distinguishes -0 from +0 and lets a NaN equal an identical NaN, neither of
    // which a comparison of floating-point values would do.
    std::vector<unsigned char> b(v.size() * sizeof(T));
    std::memcpy(b.data(), v.data(), b.size());
    return b;
}

template <class T>
Call<T> elementWise(std::function<T(T)> f) {
    // The function is captured by value because the returned call outlives the parameter f.
    return [f](const std::vector<T>& x) {
        std::vector<T> y(x.size());
        for (ul i = 0; i < x.size(); ++i) y[i] = f(x[i]);
        return bytesOf(y);
    };
}
template <class T>
Call<T> elementWise2(std::function<T(T, T)> f) {
    return [f](const std::vector<T>& x) {
        std::vector<T> y(x.size());
        // Pairs each element with its mirror image: three elements give (x0, x2), (x1, x1), (x2,
        // x0). Special values thus meet ordinary ones in both operand positions.
        for (ul i = 0; i < x.size(); ++i) y[i] = f(x[i], x[x.size() - 1 - i]);
        return bytesOf(y);
    };
}
template <class T>
Call<T> binaryEntry(void (*f)(T*, T*, T*, ul, ul, ul, ul)) {
    return [f](const std::vector<T>& x) {
        // The same mirrored pairing as in elementWise2, stored as a reversed copy. The operands
        // are copied because the entries take non-const pointers.
        std::vector<T> a = x, b(x.rbegin(), x.rend()), y(x.size());
        f(y.data(), a.data(), b.data(), 1, 1, 1, x.size());
        return bytesOf(y);
    };
}
// Complex operands (re, +0) for the split Hypot, pairs for the interleaved one.
template <class T>
std::vector<unsigned char> complexHypot(const std::vector<T>& x, bool interleaved) {
    const ul n = x.size();
    // pa and pb start as all +0, so the interleaved branch only has to fill in the real parts at
    // the even positions.
    std::vector<T> zero(n, T(0)), b(x.rbegin(), x.rend()), y(n), pa(2 * n, T(0)), pb(2 * n, T(0));
    std::vector<T> a = x;
    if (interleaved) {
        for (ul i = 0; i < n; ++i) {
            pa[2 * i] = a[i];
            pb[2 * i] = b[i];
        }
        vx::ComplexInterleavedHypot<T, T, T>(y.data(), pa.data(), pb.data(), 1, 1, 1, n);
    } else {
        std::vector<T> zb = zero;
        // Each operand is passed as a real array followed by its imaginary array, both imaginary
        // arrays holding +0.
        vx::Hypot<T, T, T>(y.data(), a.data(), zero.data(), b.data(), zb.data(), 1, 1, 1, n);
    }
    return bytesOf(y);
}
template <class T>
std::vector<unsigned char> sinCosOf(const std::vector<T>& x, int shape) {
    const ul n = x.size();
    // Sized for the interleaved shape, which writes pairs. The plain real shape fills only the
    // first n elements; the rest keep their initial zeros, so the returned bytes are still the
    // same from call to call.
    std::vector<T> src = x, s(2 * n), c(2 * n);
    if (shape == 0) {
        vx::SinCos<T>(s.data(), c.data(), src.data(), 1, 1, 1, n);
    } else if (shape == 1) {
        vx::ComplexInterleavedSinCosRC<T>(s.data(), c.data(), src.data(), 1, 1, 1, n);
    } else {
        std::vector<T> im(n, T(0)), sIm(n), cIm(n);
        vx::SinCos<T>(s.data(), sIm.data(), c.data(), cIm.data(), src.data(), im.data(), 1, 1, 1, n);
    }
    // The sine bytes come first and the cosine bytes follow, so one comparison covers both
    // outputs.
    std::vector<unsigned char> b = bytesOf(s), bc = bytesOf(c);
    b.insert(b.end(), bc.begin(), bc.end());
    return b;
}

template <class T>
std::vector<std::pair<std::string, Call<T>>> callsOutsideTheTable() {
    std::vector<std::pair<std::string, Call<T>>> calls;
    for (const OneValue& f : kOneValue) {
        // The lookup cannot come back empty, because the name is taken from the table that
        // oneValue searches.
        calls.push_back({std::string(f.op) + " one-value", elementWise<T>(oneValue<T>(f.op))});
    }
    for (const char* op : {"Atan2", "Hypot", "Power"}) {
        calls.push_back({std::string(op) + " one-value", elementWise2<T>(binaryForms<T>(op).oneValue)});
    }
    calls.push_back({"SinCos one-value", [](const std::vector<T>& x) {
                         // The two results for element i are stored side by side, at 2i and 2i +
                         // 1.
                         std::vector<T> sc(2 * x.size());
                         for (ul i = 0; i < x.size(); ++i) {
                             if constexpr (sizeof(T) == 8) {
                                 vxDoubleScalarSinCos(x[i], &sc[2 * i], &sc[2 * i + 1]);
                             } else {
                                 vxSingleScalarSinCos(x[i], &sc[2 * i], &sc[2 * i + 1]);
                             }
                         }
                         return bytesOf(sc);
                     }});
    // The number selects the branch in sinCosOf: 0 for real, 1 for interleaved real-to-complex,
    // and any other value for split complex.
    calls.push_back({"SinCos real", [](const std::vector<T>& x) { return sinCosOf(x, 0); }});
    calls.push_back({"SinCos rc", [](const std::vector<T>& x) { return sinCosOf(x, 1); }});
    calls.push_back({"SinCos split", [](const std::vector<T>& x) { return sinCosOf(x, 2); }});
    calls.push_back({"Atan2 real", binaryEntry<T>(&vx::Atan2<T, T, T>)});
    calls.push_back({"Atan2D real", binaryEntry<T>(&vx::Atan2D<T, T, T>)});
    calls.push_back({"Atan2 rc", [](const std::vector<T>& x) {
                         // The destination has room for 2n scalars because each result is a
                         // complex pair.
                         std::vector<T> a = x, b(x.rbegin(), x.rend()), y(2 * x.size());
                         vx::ComplexInterleavedAtan2RC<T, T, T>(y.data(), a.data(), b.data(), 1, 1, 1, x.size());
                         return bytesOf(y);
                     }});
    calls.push_back({"Hypot real", binaryEntry<T>(binaryForms<T>("Hypot").real)});
    calls.push_back({"Hypot split", [](const std::vector<T>& x) { return complexHypot(x, false); }});
    calls.push_back({"Hypot interleaved", [](const std::vector<T>& x) { return complexHypot(x, true); }});
    return calls;
}

// The special values, the kernels' thresholds and many binades.
template <class T>
std::vector<T> sampleArguments() {
    typedef std::numeric_limits<T> L;
    std::vector<T> v = {T(0),     T(-0.0),         T(1),           T(-1),        T(0.5),       T(2),
                        T(0.37),  T(100),          T(-100),        T(700),       T(-745),      T(88.7),
                        T(-104),  T(1e6),          T(1e22),        T(45),        T(90),        T(-270),
                        T(0.999), T(1e-8),         L::infinity(),  -L::infinity(), L::denorm_min(), -L::min() / 3,
                        L::max(), -L::max(),       T(1) + L::epsilon(), L::quiet_NaN()};
    // Fills up to kCount with alternating signs and rising exponents from -45 to 44, starting over
    // after 90 values: 1.61 * 2^-45, then -1.37 * 2^-44. All of these are normal numbers in float
    // too.
    for (int i = 0; v.size() < kCount; ++i) v.push_back(std::ldexp(T(i % 2 ? -1.37 : 1.61), i % 90 - 45));
    return v;
}

// The sample arguments with the special values spread among the others, so that lane blocks mix them.
template <class T>
std::vector<T> mixedArguments() {
    std::vector<T> v = sampleArguments<T>();
    // Swaps indices 0, 7, 14, ... with the last, the second last, the third last and so on. This
    // only reorders the vector, so the values are those of sampleArguments.
    for (ul i = 0, j = 0; i < v.size(); i += 7, ++j) std::swap(v[i], v[v.size() - 1 - j]);
    return v;
}

// An array call raises the union of what its elements raise one at a time (through the scalar loop),
// whatever the lane blocks compute in the lanes they discard.
TYPED_TEST(RealFlags, AnArrayRaisesTheFlagsOfItsElements) {
    typedef TypeParam T;
    std::vector<vxtest::TableEntry<T>> rows;
    for (auto table : {vxtest::sqrtExpLogTable<T>(), vxtest::trigHyperbolicTable<T>(), vxtest::degreeTable<T>(),
                       vxtest::inverseTable<T>()}) {
        rows.insert(rows.end(), table.begin(), table.end());
    }
    for (const auto& row : rows) {
        std::vector<T> x;  // the elements a real call computes: those inside the real domain
        int expected = 0;
        // The expected flags are measured rather than listed, because they depend on the
        // precision: exp(700) is finite in double and overflows in float.
        for (T v : mixedArguments<T>()) {
            T y;
            ul left = 0;
            const int raised = vxtest::raisedBy([&] { left = row.real(&y, &v, 1, 1, 1); });
            // A stopped element would end the array call early and keep the elements after it from
            // being computed, so it is left out of x.
            if (left != 0) continue;
            x.push_back(v);
            // Collects the union of the flags, since an array call reports one combined set for
            // all its elements.
            expected |= raised;
        }
        for (ul offset : {ul(0), ul(1)}) {
            Buffer<T> src(x.size(), offset, T(0)), dst(x.size(), offset, T(0));
            std::copy(x.begin(), x.end(), src.data());
            const int raised = vxtest::raisedBy([&] { row.real(dst.data(), src.data(), 1, 1, x.size()); });
            // Equality works in both directions: a flag raised only by a discarded lane fails, and
            // so does a flag that a block lost.
            EXPECT_EQ(vxtest::flagNames(raised), vxtest::flagNames(expected)) << row.name << " offset " << offset;
        }
    }
    // The reversed copy pairs the values as the other two-operand tests do. These functions have
    // no stop to allow for, so every pair takes part.
    const std::vector<T> a = mixedArguments<T>(), b(a.rbegin(), a.rend());
    for (const char* op : {"Atan2", "Hypot", "Power"}) {
        const BinaryForms<T> forms = binaryForms<T>(op);
        int expected = 0;
        for (ul i = 0; i < a.size(); ++i) {
            T y;
            // Copied into locals because the entry takes non-const pointers and a is const.
            T ai = a[i], bi = b[i];
            expected |= vxtest::raisedBy([&] { forms.real(&y, &ai, &bi, 1, 1, 1, 1); });
        }
        for (ul offset : {ul(0), ul(1)}) {
            Buffer<T> sa(a.size(), offset, T(0)), sb(a.size(), offset, T(0)), dst(a.size(), offset, T(0));
            std::copy(a.begin(), a.end(), sa.data());
            std::copy(b.begin(), b.end(), sb.data());
            const int raised =
                vxtest::raisedBy([&] { forms.real(dst.data(), sa.data(), sb.data(), 1, 1, 1, a.size()); });
            EXPECT_EQ(vxtest::flagNames(raised), vxtest::flagNames(expected)) << op << " offset " << offset;
        }
    }
}

TYPED_TEST(RealFlags, CallsOutsideTheTableRaiseNothingForAQuietNaN) {
    typedef TypeParam T;
    // kCount elements make the array calls run through both blocks and tail with nothing but quiet
    // NaNs.
    const std::vector<T> nans(kCount, std::numeric_limits<T>::quiet_NaN());
    for (const auto& [name, call] : callsOutsideTheTable<T>()) {
        EXPECT_EQ(vxtest::flagNames(vxtest::raisedBy([&] { call(nans); })), "none") << name;
    }
}

TYPED_TEST(RealFlags, CallsOutsideTheTableComputeInTheDefaultEnvironment) {
    typedef TypeParam T;
    const std::vector<T> x = sampleArguments<T>();
    for (const auto& [name, call] : callsOutsideTheTable<T>()) {
        // Computed before any caller environment is entered, so it holds the default environment's
        // results.
        const std::vector<unsigned char> expected = call(x);
        for (const vxtest::CallerEnvironment& e : vxtest::kCallerEnvironments) {
            ASSERT_TRUE(vxtest::inEnvironment(e, [&] {
                // All checked flags are set beforehand, so a call that cleared them, or restored
                // an empty set on return, would be caught below.
                std::feraiseexcept(vxtest::kCheckedFlags);
                // Read inside the environment, since the reference is the caller's own control
                // setting and not the default one.
                const unsigned control = vxtest::mxcsrControl();
                // The comparison is by bytes, so a different rounding, a flushed subnormal or a
                // changed zero sign counts as a failure.
                EXPECT_EQ(call(x), expected) << name << " " << e.name;
                EXPECT_EQ(vxtest::mxcsrControl(), control) << name << " " << e.name << ": control bits changed";
                EXPECT_EQ(std::fetestexcept(vxtest::kCheckedFlags), vxtest::kCheckedFlags)
                    << name << " " << e.name << ": the caller's flags are kept";
                // Removes the flags raised on purpose above before the environment is left.
                std::feclearexcept(FE_ALL_EXCEPT);
            }));
        }
    }
}

}  // namespace
