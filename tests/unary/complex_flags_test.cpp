// The exception flags of the complex operations. A table of special cases, each run through the
// one-value function and every array shape (one element, and a block-and-tail count at an aligned
// and a misaligned start); then, for the entries outside the unary table (Times, Rdivide, Power
// and the one-value functions), a quiet NaN raises nothing and every caller environment gives the
// default environment's bits, leaving the caller's control bits and flags as they were.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/counts.hpp"
#include "support/fp_environment.hpp"
#include "support/guarded.hpp"
#include "support/table_entries.hpp"
#include "vxkit/binary/complex_arith.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/complex_scalar.h"
#include "vxkit/unary/sign_rounding.hpp"

namespace {

using vxtest::kDiv;
using vxtest::kInv;
using vxtest::kOvf;
using vxtest::ul;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Operands that stand for a value of the precision: its largest finite value, its smallest
// subnormal, and an argument just past the overflow of cosh and sinh (710.6, single 89.6), whose
// cosh times cos(pi/4) is finite.
constexpr double kBig = 1e300;
constexpr double kSub = 1e-310;
constexpr double kPastCosh = 1e250;

template <class T>
T operand(double v) {
    typedef std::numeric_limits<T> L;
    if (std::fabs(v) == kBig) return std::copysign(L::max(), T(v));
    if (std::fabs(v) == kSub) return std::copysign(L::denorm_min(), T(v));
    if (std::fabs(v) == kPastCosh) return std::copysign(std::is_same_v<T, double> ? T(710.6) : T(89.6), T(v));
    return T(v);
}

constexpr ul kCount = 2 * vxtest::kWidestBlock + 3;

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines) s += line + "\n";
    return s;
}

std::string pair(double x, double y) {
    char s[64];
    std::snprintf(s, sizeof s, "(%g, %g)", x, y);
    return s;
}

// A value of a complex buffer: n elements at `offset` scalars past a 16-byte boundary, split into
// real and imaginary buffers or interleaved.
template <class T>
struct Operand {
    Operand(ul n, ul offset, bool interleaved)
        : re(n, 1, offset * sizeof(T), interleaved ? 2 : 1), im(n, 1, offset * sizeof(T)), interleaved(interleaved) {}
    void fill(ul i, T x, T y) {
        if (interleaved) {
            re.set(i, x, 0);
            re.set(i, y, 1);
        } else {
            re.set(i, x);
            im.set(i, y);
        }
    }
    std::vector<unsigned char> bytes(ul n) const {
        std::vector<unsigned char> b;
        for (ul i = 0; i < n; ++i) {
            for (ul j = 0; j < (interleaved ? 2u : 1u); ++j) append(b, re.get(i, j));
            if (!interleaved) append(b, im.get(i));
        }
        return b;
    }
    static void append(std::vector<unsigned char>& b, T v) {
        unsigned char c[sizeof(T)];
        std::memcpy(c, &v, sizeof(T));
        b.insert(b.end(), c, c + sizeof(T));
    }
    vxtest::Guarded<T> re, im;
    bool interleaved;
};

// ---- Unary operations ----

template <class T>
using OneValue = void (*)(T, T, T*, T*);

template <class T>
struct UnaryOp {
    std::string name;
    OneValue<T> scalar;  // null where there is no one-value function
    vxtest::SplitEntry<T> split;
    vxtest::PairEntry<T> interleaved, rc;
};

#define VXTEST_ONE_VALUE(Name)                                                                  \
    template <class T>                                                                          \
    OneValue<T> oneValue##Name() {                                                              \
        if constexpr (std::is_same_v<T, double>) return &vxDoubleComplexScalar##Name;          \
        else return &vxSingleComplexScalar##Name;                                               \
    }
VXTEST_ONE_VALUE(Exp)
VXTEST_ONE_VALUE(Log)
VXTEST_ONE_VALUE(Sqrt)
VXTEST_ONE_VALUE(Sign)
VXTEST_ONE_VALUE(Sin)
VXTEST_ONE_VALUE(Cos)
VXTEST_ONE_VALUE(Tan)
VXTEST_ONE_VALUE(Tanh)
VXTEST_ONE_VALUE(Sinh)
VXTEST_ONE_VALUE(Cosh)
VXTEST_ONE_VALUE(Asin)
VXTEST_ONE_VALUE(Acos)
VXTEST_ONE_VALUE(Acosh)
VXTEST_ONE_VALUE(Atan)
VXTEST_ONE_VALUE(Asinh)
#undef VXTEST_ONE_VALUE

template <class T>
std::vector<UnaryOp<T>> unaryOps() {
    std::vector<vxtest::TableEntry<T>> rows;
    for (auto table : {vxtest::sqrtExpLogTable<T>(), vxtest::trigHyperbolicTable<T>(), vxtest::degreeTable<T>(),
                       vxtest::inverseTable<T>()}) {
        rows.insert(rows.end(), table.begin(), table.end());
    }
    const auto fromTable = [&](const char* name, OneValue<T> scalar) {
        const vxtest::TableEntry<T> row = vxtest::tableRow(rows, name);
        return UnaryOp<T>{name, scalar, row.split, row.interleaved, row.rc};
    };
    return {
        fromTable("Exp", oneValueExp<T>()),     fromTable("Log", oneValueLog<T>()),
        fromTable("Sqrt", oneValueSqrt<T>()),   fromTable("Sin", oneValueSin<T>()),
        fromTable("Cos", oneValueCos<T>()),     fromTable("Tan", oneValueTan<T>()),
        fromTable("Tanh", oneValueTanh<T>()),   fromTable("Sinh", oneValueSinh<T>()),
        fromTable("Cosh", oneValueCosh<T>()),   fromTable("Asin", oneValueAsin<T>()),
        fromTable("Acos", oneValueAcos<T>()),   fromTable("Acosh", oneValueAcosh<T>()),
        fromTable("Atan", oneValueAtan<T>()),   fromTable("Asinh", oneValueAsinh<T>()),
        fromTable("Atanh", nullptr),            fromTable("Log1p", nullptr),
        fromTable("Expm1", nullptr),            fromTable("Coth", nullptr),
        fromTable("TanD", nullptr),             fromTable("CotD", nullptr),
        fromTable("Sech", nullptr),
        UnaryOp<T>{"Sign", oneValueSign<T>(),
                   vxtest::SplitEntry<T>(static_cast<ul (*)(T*, T*, T*, T*, ul, ul, ul)>(&vx::Sign<T>)),
                   vxtest::PairEntry<T>(static_cast<void (*)(T*, T*, ul, ul, ul)>(&vx::ComplexInterleavedSign<T>)), {}},
    };
}

// Every way of computing op at (x, y): the one-value function, and each array shape over one
// element and over kCount equal elements, aligned and misaligned. The real-source shape runs where
// y is +0.
template <class T>
std::vector<std::pair<std::string, std::function<void()>>> unaryPaths(const UnaryOp<T>& op, T x, T y) {
    std::vector<std::pair<std::string, std::function<void()>>> paths;
    if (op.scalar) {
        paths.push_back({"one-value", [&op, x, y] {
                             T re, im;
                             op.scalar(x, y, &re, &im);
                         }});
    }
    for (ul n : {ul(1), kCount}) {
        for (ul offset : {ul(0), ul(1)}) {
            const std::string where = " n=" + std::to_string(n) + " offset " + std::to_string(offset);
            paths.push_back({"split" + where, [&op, x, y, n, offset] {
                                 Operand<T> src(n, offset, false), dst(n, offset, false);
                                 for (ul i = 0; i < n; ++i) src.fill(i, x, y);
                                 op.split(dst.re.data(), dst.im.data(), src.re.data(), src.im.data(), 1, 1, n);
                             }});
            if (op.interleaved) {
                paths.push_back({"interleaved" + where, [&op, x, y, n, offset] {
                                     Operand<T> src(n, offset, true), dst(n, offset, true);
                                     for (ul i = 0; i < n; ++i) src.fill(i, x, y);
                                     op.interleaved(dst.re.data(), src.re.data(), 1, 1, n);
                                 }});
            }
            if (op.rc && y == T(0) && !std::signbit(y)) {
                paths.push_back({"rc" + where, [&op, x, n, offset] {
                                     vxtest::Guarded<T> src(n, 1, offset * sizeof(T)), dst(n, 1, offset * sizeof(T), 2);
                                     for (ul i = 0; i < n; ++i) src.set(i, x);
                                     op.rc(dst.data(), src.data(), 1, 1, n);
                                 }});
            }
        }
    }
    return paths;
}

struct UnaryCase {
    const char* op;
    double x, y;
    int flags;
};

// The special operands with the flags each operation raises there. Where C specifies the function,
// its rules for complex values: limits at infinities and exact results raise nothing, invalid
// where a part is NaN for non-NaN operands, divide-by-zero for an exact infinity from finite
// operands, overflow where a finite part overflows.
const UnaryCase kUnaryCases[] = {
    // e^z: the angle of an infinite im has no sine; e^-Inf scales every angle to 0; a NaN angle
    // needs no e^x.
    {"Exp", 0, 0, 0},          {"Exp", -inf, inf, 0},     {"Exp", -inf, nan, 0},   {"Exp", nan, 0, 0},
    {"Exp", inf, nan, 0},      {"Exp", 1, inf, kInv},     {"Exp", inf, inf, kInv}, {"Exp", inf, 1, 0},
    {"Exp", 1000, 1, kOvf},    {"Exp", kBig, nan, 0},
    // Logarithms: log 0 = -Inf; a modulus that overflows or is subnormal is rescaled, not raised.
    {"Log", 0, 0, kDiv},       {"Log", -0.0, -0.0, kDiv}, {"Log", -inf, 1, 0},     {"Log", inf, nan, 0},
    {"Log", nan, inf, 0},      {"Log", kBig, kBig, 0},    {"Log", kSub, kSub, 0},  {"Log", -1, 0, 0},
    {"Log1p", -1, 0, kDiv},    {"Log1p", 0.5, kBig, 0},   {"Log1p", -inf, nan, 0},
    {"Expm1", -inf, inf, 0},   {"Expm1", 1, inf, kInv},
    // Square root: nothing for any operand; the rescaled modulus of extreme parts raises nothing.
    {"Sqrt", -4, 0, 0},        {"Sqrt", -inf, 1, 0},      {"Sqrt", inf, nan, 0},   {"Sqrt", nan, -inf, 0},
    {"Sqrt", kBig, kBig, 0},   {"Sqrt", kSub, kSub, 0},   {"Sqrt", -0.0, 0, 0},
    // z/|z|: infinite parts give Inf/Inf, the default NaN.
    {"Sign", kBig, kBig, 0},   {"Sign", kSub, -kSub, 0},  {"Sign", 0, 0, 0},       {"Sign", inf, 1, kInv},
    {"Sign", nan, 1, 0},
    // Trigonometric and hyperbolic: an infinite real angle has no sine; tan and tanh reach +-i and
    // +-1 at an infinite part whatever the other; a cosh past its overflow times a cosine can be
    // finite.
    {"Sin", inf, 1, kInv},     {"Sin", 1, inf, 0},        {"Sin", 1, 720, kOvf},   {"Sin", 0, nan, 0},
    {"Sin", 0.785398, kPastCosh, 0}, {"Sin", nan, kBig, 0},
    {"Cos", inf, 0, kInv},     {"Cos", 0, inf, 0},        {"Cos", nan, 0, 0},
    {"Tan", inf, inf, 0},      {"Tan", nan, -inf, 0},     {"Tan", inf, 1, kInv},   {"Tan", 0, inf, 0},
    {"Tanh", inf, inf, 0},     {"Tanh", -inf, nan, 0},    {"Tanh", 1, inf, kInv},
    {"Sinh", inf, 1, 0},       {"Sinh", 0, inf, kInv},    {"Sinh", inf, inf, kInv}, {"Sinh", kBig, nan, 0},
    {"Cosh", -inf, 2, 0},      {"Cosh", 1, inf, kInv},    {"Cosh", 720, 1, kOvf},  {"Cosh", -kPastCosh, 0.785398, 0},
    {"Coth", 0, 0, kDiv},      {"Coth", inf, nan, 0},     {"Sech", kBig, nan, 0},
    // The degree tangent takes its poles to i*coth; an infinite angle has no tangent.
    {"TanD", 90, 1, 0},        {"TanD", -270, -2, 0},     {"CotD", 90, 1, 0},      {"TanD", inf, 1, kInv},
    // Inverse functions: their limits at infinite parts are exact, and the cuts beyond +-1 are
    // finite.
    {"Asin", 0, inf, 0},       {"Asin", inf, 0, 0},       {"Asin", -inf, -inf, 0}, {"Asin", nan, inf, 0},
    {"Asin", 2, 0, 0},         {"Asin", -2, -0.0, 0},
    {"Acos", -2, 0, 0},        {"Acos", inf, nan, 0},     {"Acos", -inf, inf, 0},  {"Acos", 2, 0, 0},
    {"Acosh", -1, 0, 0},       {"Acosh", -inf, inf, 0},   {"Acosh", 0.5, 0, 0},
    {"Asinh", 0, 2, 0},        {"Asinh", inf, inf, 0},    {"Asinh", nan, inf, 0},
    {"Atan", 0, 1, kDiv},      {"Atan", inf, nan, 0},     {"Atan", 0, 2, 0},
    {"Atanh", 1, 0, kDiv},     {"Atanh", -1, -0.0, kDiv}, {"Atanh", inf, 1, 0},    {"Atanh", nan, nan, 0},
    {"Atanh", 2, 0, 0},
};

template <class T>
class ComplexFlags : public ::testing::Test {};
typedef ::testing::Types<double, float> Precisions;
TYPED_TEST_SUITE(ComplexFlags, Precisions);

TYPED_TEST(ComplexFlags, UnarySpecialCasesRaiseTheirFlagsOnEveryPath) {
    typedef TypeParam T;
    const std::vector<UnaryOp<T>> ops = unaryOps<T>();
    std::vector<std::string> wrong;
    for (const UnaryCase& c : kUnaryCases) {
        const UnaryOp<T>* op = nullptr;
        for (const UnaryOp<T>& o : ops) {
            if (o.name == c.op) op = &o;
        }
        ASSERT_NE(op, nullptr) << c.op;
        for (const auto& path : unaryPaths(*op, operand<T>(c.x), operand<T>(c.y))) {
            const int raised = vxtest::raisedBy(path.second);
            if (raised != c.flags) {
                wrong.push_back(std::string(c.op) + pair(c.x, c.y) + " " + path.first + ": raised " +
                                vxtest::flagNames(raised) + ", expected " + vxtest::flagNames(c.flags));
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// ---- Binary operations ----

template <class T>
using SplitBinary = ul (*)(T*, T*, T*, T*, T*, T*, ul, ul, ul, ul);
template <class T>
using PairBinary = void (*)(T*, T*, T*, ul, ul, ul, ul);

template <class T>
struct BinaryOp {
    std::string name;
    void (*scalar)(T, T, T, T, T*, T*);  // Power only
    SplitBinary<T> split;
    PairBinary<T> interleaved, rc;
};

template <class T>
std::vector<BinaryOp<T>> binaryOps() {
    void (*power)(T, T, T, T, T*, T*);
    if constexpr (std::is_same_v<T, double>) {
        power = &vxDoubleComplexScalarPower;
    } else {
        power = &vxSingleComplexScalarPower;
    }
    return {
        {"Times", nullptr, &vx::Times<T, T, T>, &vx::ComplexInterleavedTimes<T, T, T>, nullptr},
        {"Rdivide", nullptr, &vx::Rdivide<T, T, T>, &vx::ComplexInterleavedRdivide<T, T, T>, nullptr},
        {"Power", power, static_cast<SplitBinary<T>>(&vx::Power<T, T, T>), &vx::ComplexInterleavedPower<T, T, T>,
         &vx::ComplexInterleavedPowerRC<T, T, T>},
    };
}

// One binary call over n elements of a and b (b broadcast when strideB is 0), giving the
// destination's bytes.
struct BinaryShape {
    const char* name;
    bool interleaved, realSources;
    ul strideB;
};
const BinaryShape kBinaryShapes[] = {
    {"split", false, false, 1}, {"split broadcast", false, false, 0}, {"interleaved", true, false, 1},
    {"interleaved broadcast", true, false, 0}, {"rc", true, true, 1}};

template <class T>
bool shapePresent(const BinaryOp<T>& op, const BinaryShape& s) {
    return s.realSources ? op.rc != nullptr : s.interleaved ? op.interleaved != nullptr : op.split != nullptr;
}

// Element i of a is a[i % a.size()], of b b[i % b.size()]; parts as (re, im) pairs.
template <class T>
std::vector<unsigned char> runBinary(const BinaryOp<T>& op, const BinaryShape& s,
                                     const std::vector<std::pair<T, T>>& a, const std::vector<std::pair<T, T>>& b,
                                     ul n, ul offset) {
    const ul nb = s.strideB == 0 ? 1 : n;
    if (s.realSources) {
        vxtest::Guarded<T> ga(n, 1, offset * sizeof(T)), gb(nb, 1, offset * sizeof(T));
        Operand<T> dst(n, offset, true);
        for (ul i = 0; i < n; ++i) ga.set(i, a[i % a.size()].first);
        for (ul i = 0; i < nb; ++i) gb.set(i, b[i % b.size()].first);
        op.rc(dst.re.data(), ga.data(), gb.data(), 1, 1, s.strideB, n);
        return dst.bytes(n);
    }
    Operand<T> ga(n, offset, s.interleaved), gb(nb, offset, s.interleaved), dst(n, offset, s.interleaved);
    for (ul i = 0; i < n; ++i) ga.fill(i, a[i % a.size()].first, a[i % a.size()].second);
    for (ul i = 0; i < nb; ++i) gb.fill(i, b[i % b.size()].first, b[i % b.size()].second);
    if (s.interleaved) {
        op.interleaved(dst.re.data(), ga.re.data(), gb.re.data(), 1, 1, s.strideB, n);
    } else {
        const ul stop = op.split(dst.re.data(), dst.im.data(), ga.re.data(), ga.im.data(), gb.re.data(),
                                 gb.im.data(), 1, 1, s.strideB, n);
        std::vector<unsigned char> bytes = dst.bytes(n);
        const unsigned char* s = reinterpret_cast<const unsigned char*>(&stop);
        bytes.insert(bytes.end(), s, s + sizeof stop);
        return bytes;
    }
    return dst.bytes(n);
}

struct BinaryCase {
    const char* op;
    double ar, ai, br, bi;
    int flags;
};

// The textbook product and Smith's quotient raise what their real operations raise: 0*Inf is
// invalid, x/0 divides by zero; a NaN or infinite part otherwise raises nothing. Power: the real
// power on the real line, 0^w with an infinite imaginary exponent the default NaN.
const BinaryCase kBinaryCases[] = {
    {"Times", inf, 0, 0, 0, kInv},       {"Times", nan, 1, 2, -1, 0},         {"Times", inf, 1, 2, 1, 0},
    {"Times", kBig, kBig, 2, 0, kOvf},   {"Times", 1, 1, nan, 0, 0},          {"Times", 0, -0.0, inf, 0, kInv},
    {"Rdivide", 1, 0, 0, 0, kDiv},       {"Rdivide", 0, 0, 0, 0, kInv},       {"Rdivide", 0, 1, 0, 0, kDiv},       {"Rdivide", nan, 1, 1, 1, 0},
    {"Rdivide", 1, 1, inf, inf, 0},      {"Rdivide", 1, 2, 0, inf, 0},        {"Rdivide", 2, 1, nan, nan, 0},
    {"Power", 0, 0, -1, 0, kDiv},        {"Power", 0, 0, 1, inf, kInv},       {"Power", nan, 0, 0, 0, 0},
    {"Power", -8, 0, 0.5, 0, 0},         {"Power", 2, 0, nan, 0, 0},          {"Power", 1, 1, 2, 0, 0},
    {"Power", kBig, 0, 2, 0, kOvf},
};

TYPED_TEST(ComplexFlags, BinarySpecialCasesRaiseTheirFlagsOnEveryPath) {
    typedef TypeParam T;
    std::vector<std::string> wrong;
    for (const BinaryOp<T>& op : binaryOps<T>()) {
        for (const BinaryCase& c : kBinaryCases) {
            if (op.name != c.op) continue;
            const T ar = operand<T>(c.ar), ai = operand<T>(c.ai), br = operand<T>(c.br), bi = operand<T>(c.bi);
            std::vector<std::pair<std::string, std::function<void()>>> paths;
            if (op.scalar) {
                paths.push_back({"one-value", [&] {
                                     T re, im;
                                     op.scalar(ar, ai, br, bi, &re, &im);
                                 }});
            }
            for (const BinaryShape& s : kBinaryShapes) {
                if (!shapePresent(op, s) || (s.realSources && (ai != T(0) || bi != T(0)))) continue;
                for (ul n : {ul(1), kCount}) {
                    for (ul offset : {ul(0), ul(1)}) {
                        paths.push_back({std::string(s.name) + " n=" + std::to_string(n) + " offset " +
                                             std::to_string(offset),
                                         [&, n, offset] { runBinary<T>(op, s, {{ar, ai}}, {{br, bi}}, n, offset); }});
                    }
                }
            }
            for (const auto& path : paths) {
                const int raised = vxtest::raisedBy(path.second);
                if (raised != c.flags) {
                    wrong.push_back(op.name + pair(c.ar, c.ai) + pair(c.br, c.bi) + " " + path.first + ": raised " +
                                    vxtest::flagNames(raised) + ", expected " + vxtest::flagNames(c.flags));
                }
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// ---- The entries outside the unary table ----

// Complex values with at least one NaN part, the other parts finite, nonzero and small, so that
// the operation itself raises nothing.
template <class T>
std::vector<std::pair<T, T>> withNaN() {
    const T values[] = {T(nan), T(1), T(-2.5), T(0.5)};
    std::vector<std::pair<T, T>> v;
    for (T x : values) {
        for (T y : values) {
            if (std::isnan(x) || std::isnan(y)) v.push_back({x, y});
        }
    }
    return v;
}

// Values over the magnitudes, subnormals included, and the special ones.
template <class T>
std::vector<std::pair<T, T>> sampleValues() {
    typedef std::numeric_limits<T> L;
    const T parts[] = {T(0.37), T(-2.5), T(1e-3), T(7.5), T(-0.9), T(0), L::denorm_min() * 3, L::min() / 3,
                       T(1e6), T(-40), T(1), T(0.5), L::infinity(), T(100)};
    std::vector<std::pair<T, T>> v;
    for (T x : parts) {
        for (T y : parts) v.push_back({x, y});
    }
    return v;
}

// All values against all: a against b shifted so that each pair meets.
template <class T>
std::vector<std::pair<T, T>> shifted(const std::vector<std::pair<T, T>>& v, ul by) {
    std::vector<std::pair<T, T>> s(v.size());
    for (ul i = 0; i < v.size(); ++i) s[i] = v[(i * by + 7) % v.size()];
    return s;
}

// The one-value functions as calls over a list of values, giving every result's bytes.
template <class T>
std::vector<std::pair<std::string, std::function<std::vector<unsigned char>(const std::vector<std::pair<T, T>>&)>>>
oneValueCalls() {
    std::vector<std::pair<std::string, std::function<std::vector<unsigned char>(const std::vector<std::pair<T, T>>&)>>>
        calls;
    for (const UnaryOp<T>& op : unaryOps<T>()) {
        if (!op.scalar) continue;
        const OneValue<T> f = op.scalar;
        calls.push_back({op.name, [f](const std::vector<std::pair<T, T>>& v) {
                             std::vector<unsigned char> b;
                             for (const auto& z : v) {
                                 T re, im;
                                 f(z.first, z.second, &re, &im);
                                 Operand<T>::append(b, re);
                                 Operand<T>::append(b, im);
                             }
                             return b;
                         }});
    }
    const auto power = binaryOps<T>().back().scalar;
    calls.push_back({"Power", [power](const std::vector<std::pair<T, T>>& v) {
                         std::vector<unsigned char> b;
                         const std::vector<std::pair<T, T>> w = shifted(v, 5);
                         for (ul i = 0; i < v.size(); ++i) {
                             T re, im;
                             power(v[i].first, v[i].second, w[i].first, w[i].second, &re, &im);
                             Operand<T>::append(b, re);
                             Operand<T>::append(b, im);
                         }
                         return b;
                     }});
    calls.push_back({"SinCos, Abs, Hypot", [](const std::vector<std::pair<T, T>>& v) {
                         std::vector<unsigned char> b;
                         for (const auto& z : v) {
                             T r[4];
                             if constexpr (std::is_same_v<T, double>) {
                                 vxDoubleComplexScalarSinCos(z.first, z.second, &r[0], &r[1], &r[2], &r[3]);
                                 Operand<T>::append(b, vxDoubleComplexScalarAbs(z.first, z.second));
                                 Operand<T>::append(b, vxDoubleComplexScalarHypot(z.first, z.second, z.second, 2));
                             } else {
                                 vxSingleComplexScalarSinCos(z.first, z.second, &r[0], &r[1], &r[2], &r[3]);
                                 Operand<T>::append(b, vxSingleComplexScalarAbs(z.first, z.second));
                                 Operand<T>::append(b, vxSingleComplexScalarHypot(z.first, z.second, z.second, 2));
                             }
                             for (T part : r) Operand<T>::append(b, part);
                         }
                         return b;
                     }});
    return calls;
}

TYPED_TEST(ComplexFlags, AQuietNaNRaisesNothingOutsideTheUnaryTable) {
    typedef TypeParam T;
    const std::vector<std::pair<T, T>> a = withNaN<T>();
    std::vector<std::string> raising;
    for (const auto& call : oneValueCalls<T>()) {
        const int raised = vxtest::raisedBy([&] { call.second(a); });
        if (raised != 0) raising.push_back(call.first + " one-value: " + vxtest::flagNames(raised));
    }
    // Each a meets each b, with the NaN in a, in b or in both.
    const std::vector<std::pair<T, T>> finite = {{T(1), T(-2.5)}, {T(0.5), T(1)}, {T(-2.5), T(0.5)}};
    for (const BinaryOp<T>& op : binaryOps<T>()) {
        for (const BinaryShape& s : kBinaryShapes) {
            if (!shapePresent(op, s)) continue;
            for (ul offset : {ul(0), ul(1)}) {
                for (const auto& xy : {std::make_pair(a, finite), std::make_pair(finite, a), std::make_pair(a, a)}) {
                    const int raised =
                        vxtest::raisedBy([&] { runBinary<T>(op, s, xy.first, shifted(xy.second, 3), kCount, offset); });
                    if (raised != 0) {
                        raising.push_back(op.name + " " + s.name + " offset " + std::to_string(offset) + ": " +
                                          vxtest::flagNames(raised));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(raising.empty()) << joined(raising);
}

TYPED_TEST(ComplexFlags, EveryCallerEnvironmentGivesTheDefaultBitsOutsideTheUnaryTable) {
    typedef TypeParam T;
    const std::vector<std::pair<T, T>> a = sampleValues<T>(), b = shifted(a, 11);
    std::vector<std::pair<std::string, std::function<std::vector<unsigned char>()>>> calls;
    for (const auto& call : oneValueCalls<T>()) {
        calls.push_back({call.first + " one-value", [call, &a] { return call.second(a); }});
    }
    for (const BinaryOp<T>& op : binaryOps<T>()) {
        for (const BinaryShape& s : kBinaryShapes) {
            if (!shapePresent(op, s)) continue;
            for (ul offset : {ul(0), ul(1)}) {
                calls.push_back({op.name + " " + s.name + " offset " + std::to_string(offset),
                                 [op, &s, &a, &b, offset] { return runBinary<T>(op, s, a, b, a.size(), offset); }});
            }
        }
    }
    std::vector<std::string> differing;
    for (const auto& call : calls) {
        const std::vector<unsigned char> expected = call.second();
        for (const vxtest::CallerEnvironment& e : vxtest::kCallerEnvironments) {
            std::vector<unsigned char> got;
            unsigned controlBefore = 0, controlAfter = 0;
            bool flagKept = false;
            ASSERT_TRUE(vxtest::inEnvironment(e, [&] {
                std::feraiseexcept(FE_DIVBYZERO);
                controlBefore = vxtest::mxcsrControl();
                got = call.second();
                controlAfter = vxtest::mxcsrControl();
                flagKept = std::fetestexcept(FE_DIVBYZERO) != 0;
                std::feclearexcept(FE_ALL_EXCEPT);
            }));
            const std::string where = call.first + " " + e.name;
            if (got != expected) differing.push_back(where + ": other bits");
            if (controlAfter != controlBefore) differing.push_back(where + ": control bits changed");
            if (!flagKept) differing.push_back(where + ": the caller's flag was cleared");
        }
    }
    EXPECT_TRUE(differing.empty()) << joined(differing);
}

}  // namespace
