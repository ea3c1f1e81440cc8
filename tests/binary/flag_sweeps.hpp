// Array entries and one-value functions seen alike by the floating-point environment tests: each
// call takes its operands as doubles (converted to its own types), runs in one stride layout and
// gives every destination element as bytes. On top of that, the three checks every family's entries
// take: a quiet NaN operand raises nothing, a table of operands raises exactly its flags, and every
// caller environment gives the default environment's bits and keeps the caller's control and flags.
#ifndef VXKIT_TESTS_BINARY_FLAG_SWEEPS_HPP
#define VXKIT_TESTS_BINARY_FLAG_SWEEPS_HPP

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "support/counts.hpp"
#include "support/fp_environment.hpp"

namespace vxtest::sweeps {

typedef unsigned long ul;
typedef std::vector<unsigned char> Bytes;

// Past the widest block at an aligned or a misaligned start, one element, a broadcast operand, or
// every stride 2.
enum class Layout { Aligned, Misaligned, BroadcastA, BroadcastB, Strided };
constexpr Layout kBinaryLayouts[] = {Layout::Aligned, Layout::Misaligned, Layout::BroadcastA, Layout::BroadcastB,
                                     Layout::Strided};
constexpr Layout kUnaryLayouts[] = {Layout::Aligned, Layout::Misaligned, Layout::BroadcastA, Layout::Strided};
constexpr Layout kScalarLayouts[] = {Layout::Aligned};
constexpr ul kCounts[] = {1, 2 * kWidestBlock + 3};

inline const char* layoutName(Layout l) {
    switch (l) {
        case Layout::Aligned: return "aligned";
        case Layout::Misaligned: return "misaligned";
        case Layout::BroadcastA: return "first broadcast";
        case Layout::BroadcastB: return "second broadcast";
        case Layout::Strided: return "stride 2";
    }
    return "";
}

struct Strides {
    ul d, a, b, offset;
};
inline Strides stridesOf(Layout l) {
    switch (l) {
        case Layout::Misaligned: return {1, 1, 1, 1};
        case Layout::BroadcastA: return {1, 0, 1, 0};
        case Layout::BroadcastB: return {1, 1, 0, 0};
        case Layout::Strided: return {2, 2, 2, 0};
        default: return {1, 1, 1, 0};
    }
}

// A value of T from a double. The extremes of double stand for those of T; integer types saturate,
// and a NaN gives 0.
template <class T>
T cast(double v) {
    typedef std::numeric_limits<double> D;
    typedef std::numeric_limits<T> L;
    if constexpr (std::is_floating_point_v<T>) {
        // Converting an extreme itself would raise overflow or underflow outside the call.
        const T sign = std::signbit(v) ? T(-1) : T(1);
        if (std::fabs(v) == D::max()) return sign * L::max();
        if (std::fabs(v) == D::min()) return sign * L::min();
        if (std::fabs(v) == D::denorm_min()) return sign * L::denorm_min();
        return T(v);
    } else {
        if (std::isnan(v)) return T(0);
        if (!std::isless(v, double(L::max()))) return L::max();
        if (!std::isgreater(v, double(L::min()))) return L::min();
        return T(v);
    }
}

// The test's own conversions of operands run in the default environment and leave the status
// register as it was, so that they neither depend on the caller environment nor raise flags.
class SetupEnvironment {
public:
    SetupEnvironment() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ & ~0xE040u & ~0x3Fu); }
    ~SetupEnvironment() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
};

// n elements of `width` scalars at a stride of elements, starting `offset` scalars past a 16-byte
// boundary; stride 0 holds one element.
template <class T>
struct Strided {
    Strided(ul n, ul stride, ul offset, ul width = 1)
        : storage(new T[(n * (stride ? stride : 1) + 1) * width + 32 / sizeof(T) + 1]()),
          stride(stride),
          width(width),
          n(n) {
        const auto address = reinterpret_cast<std::uintptr_t>(storage.get());
        start = ((16 - address % 16) % 16) / sizeof(T) + offset;
    }
    T* data() { return storage.get() + start; }
    T& at(ul i, ul part = 0) { return data()[i * stride * width + part]; }
    void fill(const std::vector<double>& re, const std::vector<double>* im = nullptr) {
        const SetupEnvironment setup;
        for (ul i = 0; i < (stride ? n : 1); ++i) {
            at(i) = cast<T>(re[i]);
            if (width == 2) at(i, 1) = cast<T>(im ? (*im)[i] : re[n - 1 - i]);
        }
    }
    Bytes bytes() {
        Bytes b;
        for (ul i = 0; i < (stride ? n : 1); ++i) {
            for (ul p = 0; p < width; ++p) {
                const auto* c = reinterpret_cast<const unsigned char*>(&at(i, p));
                b.insert(b.end(), c, c + sizeof(T));
            }
        }
        return b;
    }
    std::unique_ptr<T[]> storage;
    ul start, stride, width, n;
};

template <class T>
Strided<T> source(const std::vector<double>& v, ul stride, ul offset, ul width = 1,
                  const std::vector<double>* im = nullptr) {
    Strided<T> s(v.size(), stride, offset, width);
    s.fill(v, im);
    return s;
}

template <class T>
void append(Bytes& to, const T& value) {
    const auto* c = reinterpret_cast<const unsigned char*>(&value);
    to.insert(to.end(), c, c + sizeof(T));
}

// One entry or one-value function: op names the operation (the table's rows name it), and the
// layouts it runs in.
struct Call {
    std::string name, op;
    bool sameType;
    std::vector<Layout> layouts;
    std::function<Bytes(const std::vector<double>& a, const std::vector<double>& b, Layout)> run;
};

template <class T>
std::string typeName() {
    if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_signed_v<T>) return "int" + std::to_string(8 * sizeof(T));
    else return "uint" + std::to_string(8 * sizeof(T));
}
template <class... T>
std::string typeList() {
    std::string s;
    ((s += (s.empty() ? "" : ",") + typeName<T>()), ...);
    return "<" + s + ">";
}

// dst[i] = f(a[i], b[i]) over real data.
template <class T0, class T1, class T2>
Call binary(const std::string& op, void (*f)(T0*, T1*, T2*, ul, ul, ul, ul)) {
    constexpr bool same = std::is_same_v<T0, T1> && std::is_same_v<T1, T2>;
    return {op + typeList<T0, T1, T2>(), op, same, {std::begin(kBinaryLayouts), std::end(kBinaryLayouts)},
            [f](const std::vector<double>& a, const std::vector<double>& b, Layout l) {
                const Strides s = stridesOf(l);
                Strided<T1> x = source<T1>(a, s.a, s.offset);
                Strided<T2> y = source<T2>(b, s.b, s.offset);
                Strided<T0> d(a.size(), s.d, s.offset);
                f(d.data(), x.data(), y.data(), s.d, s.a, s.b, a.size());
                return d.bytes();
            }};
}

// Split complex operands (a, b) and (b, a), or real second operands where bImag is false.
template <class T0, class T1, class T2>
Call split(const std::string& op, unsigned long (*f)(T0*, T0*, T1*, T1*, T2*, T2*, ul, ul, ul, ul), bool bImag = true) {
    constexpr bool same = std::is_same_v<T0, T1> && std::is_same_v<T1, T2>;
    return {op + " split" + (bImag ? "" : " real b") + typeList<T0, T1, T2>(), op, same,
            {std::begin(kBinaryLayouts), std::end(kBinaryLayouts)},
            [f, bImag](const std::vector<double>& a, const std::vector<double>& b, Layout l) {
                const Strides s = stridesOf(l);
                Strided<T1> xr = source<T1>(a, s.a, s.offset), xi = source<T1>(b, s.a, s.offset);
                Strided<T2> yr = source<T2>(b, s.b, s.offset), yi = source<T2>(a, s.b, s.offset);
                Strided<T0> dr(a.size(), s.d, s.offset), di(a.size(), s.d, s.offset);
                const ul stop = f(dr.data(), di.data(), xr.data(), xi.data(), yr.data(), bImag ? yi.data() : nullptr,
                                  s.d, s.a, s.b, a.size());
                Bytes out = dr.bytes(), im = di.bytes();
                out.insert(out.end(), im.begin(), im.end());
                append(out, stop);
                return out;
            }};
}

// Real operands into an interleaved complex destination.
template <class T0, class T1, class T2>
Call realToComplex(const std::string& op, void (*f)(T0*, T1*, T2*, ul, ul, ul, ul)) {
    constexpr bool same = std::is_same_v<T0, T1> && std::is_same_v<T1, T2>;
    return {op + " rc" + typeList<T0, T1, T2>(), op, same, {std::begin(kBinaryLayouts), std::end(kBinaryLayouts)},
            [f](const std::vector<double>& a, const std::vector<double>& b, Layout l) {
                const Strides s = stridesOf(l);
                Strided<T1> x = source<T1>(a, s.a, s.offset);
                Strided<T2> y = source<T2>(b, s.b, s.offset);
                Strided<T0> d(a.size(), s.d, s.offset, 2);
                f(d.data(), x.data(), y.data(), s.d, s.a, s.b, a.size());
                return d.bytes();
            }};
}

// dst[i] = f(x[i]): D and S scalars per destination and source element (2 for interleaved data).
template <ul D, ul S, class TD, class TS, class R>
Call unary(const std::string& op, R (*f)(TD*, TS*, ul, ul, ul)) {
    const std::string shape = S == 2 ? (D == 2 ? " interleaved" : " interleaved to real") : (D == 2 ? " rc" : "");
    return {op + shape + typeList<TS>(), op, true, {std::begin(kUnaryLayouts), std::end(kUnaryLayouts)},
            [f](const std::vector<double>& a, const std::vector<double>& b, Layout l) {
                const Strides s = stridesOf(l);
                Strided<TS> x = source<TS>(a, s.a, s.offset, S, &b);
                Strided<TD> d(a.size(), s.d, s.offset, D);
                f(d.data(), x.data(), s.d, s.a, a.size());
                return d.bytes();
            }};
}

// Split complex source (a, b) into a split destination, or into a real one.
template <class TD, class T>
Call splitUnary(const std::string& op, unsigned long (*f)(TD*, TD*, T*, T*, ul, ul, ul)) {
    return {op + " split" + typeList<T>(), op, true, {std::begin(kUnaryLayouts), std::end(kUnaryLayouts)},
            [f](const std::vector<double>& a, const std::vector<double>& b, Layout l) {
                const Strides s = stridesOf(l);
                Strided<T> re = source<T>(a, s.a, s.offset), im = source<T>(b, s.a, s.offset);
                Strided<TD> dr(a.size(), s.d, s.offset), di(a.size(), s.d, s.offset);
                const ul stop = f(dr.data(), di.data(), re.data(), im.data(), s.d, s.a, a.size());
                Bytes out = dr.bytes(), imag = di.bytes();
                out.insert(out.end(), imag.begin(), imag.end());
                append(out, stop);
                return out;
            }};
}
template <class TD, class T>
Call splitToReal(const std::string& op, void (*f)(TD*, T*, T*, ul, ul, ul)) {
    return {op + " split to real" + typeList<T>(), op, true, {std::begin(kUnaryLayouts), std::end(kUnaryLayouts)},
            [f](const std::vector<double>& a, const std::vector<double>& b, Layout l) {
                const Strides s = stridesOf(l);
                Strided<T> re = source<T>(a, s.a, s.offset), im = source<T>(b, s.a, s.offset);
                Strided<TD> d(a.size(), s.d, s.offset);
                f(d.data(), re.data(), im.data(), s.d, s.a, a.size());
                return d.bytes();
            }};
}

template <class R, class A>
R callOn(R (*f)(A), double a, double) {
    A x;
    {
        const SetupEnvironment setup;
        x = cast<A>(a);
    }
    return f(x);
}
template <class R, class A, class B>
R callOn(R (*f)(A, B), double a, double b) {
    A x;
    B y;
    {
        const SetupEnvironment setup;
        x = cast<A>(a);
        y = cast<B>(b);
    }
    return f(x, y);
}

// A one-value function of one or two operands, element by element.
template <class R, class... A>
Call scalar(const std::string& op, const char* name, R (*f)(A...)) {
    return {name, op, true, {std::begin(kScalarLayouts), std::end(kScalarLayouts)},
            [f](const std::vector<double>& a, const std::vector<double>& b, Layout) {
                Bytes out;
                for (ul i = 0; i < a.size(); ++i) append(out, callOn(f, a[i], b[i]));
                return out;
            }};
}

inline std::vector<double> filled(ul n, double v) { return std::vector<double>(n, v); }

inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines) s += line + "\n";
    return s;
}

inline std::string shown(double a, double b) {
    char s[64];
    std::snprintf(s, sizeof s, "(%.17g, %.17g)", a, b);
    return s;
}

inline std::string where(const Call& c, Layout l, ul n) {
    return c.name + " " + layoutName(l) + " n=" + std::to_string(n);
}

// Every call, in every layout and count, with a quiet NaN as each operand in turn and as both (the
// other one 1.5): nothing raised.
inline void expectQuietNaNRaisesNothing(const std::vector<Call>& calls) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double operands[][2] = {{nan, nan}, {nan, 1.5}, {1.5, nan}};
    std::vector<std::string> raising;
    for (const Call& c : calls) {
        for (Layout l : c.layouts) {
            for (ul n : kCounts) {
                for (const auto& ab : operands) {
                    const int raised = raisedBy([&] { c.run(filled(n, ab[0]), filled(n, ab[1]), l); });
                    if (raised != 0) {
                        raising.push_back(where(c, l, n) + " " + shown(ab[0], ab[1]) + ": " + flagNames(raised));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(raising.empty()) << joined(raising);
}

// One row of a family's flag table: the operation, its operands, the flags it raises; sameTypeOnly
// where the operands are extremes that the mixed-type instances convert differently.
struct FlagRow {
    const char* op;
    double a, b;
    int flags;
    bool sameTypeOnly;
};

inline void expectFlagTable(const std::vector<Call>& calls, const std::vector<FlagRow>& rows) {
    std::vector<std::string> wrong;
    for (const FlagRow& row : rows) {
        bool ran = false;
        for (const Call& c : calls) {
            if (c.op != row.op || (row.sameTypeOnly && !c.sameType)) continue;
            ran = true;
            for (Layout l : c.layouts) {
                for (ul n : kCounts) {
                    const int raised = raisedBy([&] { c.run(filled(n, row.a), filled(n, row.b), l); });
                    if (raised != row.flags) {
                        wrong.push_back(where(c, l, n) + " " + shown(row.a, row.b) + ": " + flagNames(raised) + ", expected " + flagNames(row.flags));
                    }
                }
            }
        }
        EXPECT_TRUE(ran) << row.op;
    }
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// Every call in every caller environment: the default environment's bits, the caller's control bits
// unchanged and the caller's flags still set.
inline void expectDefaultBitsInEveryEnvironment(const std::vector<Call>& calls, const std::vector<double>& a,
                                                const std::vector<double>& b) {
    std::vector<std::string> wrong;
    for (const Call& c : calls) {
        for (Layout l : c.layouts) {
            const Bytes expected = c.run(a, b, l);
            for (const CallerEnvironment& e : kCallerEnvironments) {
                Bytes got;
                unsigned before = 0, after = 0;
                int kept = 0;
                EXPECT_TRUE(inEnvironment(e, [&] {
                    std::feraiseexcept(kCheckedFlags);
                    before = mxcsrControl();
                    got = c.run(a, b, l);
                    after = mxcsrControl();
                    kept = std::fetestexcept(kCheckedFlags);
                    std::feclearexcept(FE_ALL_EXCEPT);
                }));
                const std::string at = where(c, l, a.size()) + " " + e.name;
                if (got != expected) wrong.push_back(at + ": other bits");
                if (after != before) wrong.push_back(at + ": control bits changed");
                if (kept != kCheckedFlags) wrong.push_back(at + ": the caller's flags cleared");
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

// Operand pairs whose results depend on the rounding mode, flush-to-zero or denormals-are-zero
// (inexact sums and quotients, subnormal operands and results, halves), then values over many
// binades, both signs, padded to n.
inline void sampleOperands(ul n, std::vector<double>& a, std::vector<double>& b) {
    typedef std::numeric_limits<double> L;
    const double sub = 3e-310, tiny = L::min();
    a = {0.1,  0.37, 1.0,  1.0, 2.5,  -2.5, sub, -sub,  tiny * 1.5, 1e-160, 7.0, -7.0, 1e300, 0.0, -0.0,
         L::infinity(), 3e9, -3e9, 255.5, -128.5, 65535.4, 1e19, -1e19, 5.0, 100.0, 0.5, 1e-310, 2.0, 4e9};
    b = {0.2,  3.0,  1.0 + L::epsilon(), 3.0, 0.5, 2.0, 2.0, 3.0, tiny, 1e-160, sub, 0.1, 1e-10, 1.0, 3.0,
         2.0, 7.5, -2.5, 3.0, 2.0, 1.5, 3.0, 7.0, sub, 0.3, 0.0, 1e300, -0.0, 3.5};
    unsigned long state = 977;
    while (a.size() < n) {
        state = state * 6364136223846793005ul + 1442695040888963407ul;
        const double m = std::ldexp(double(state >> 11) / double(1ul << 53), int((state >> 3) % 140) - 70);
        a.push_back((state & 4) ? -m : m);
        b.push_back((state & 8) ? m * 0.3 : -m * 7.1);
    }
    a.resize(n);
    b.resize(n);
}

}  // namespace vxtest::sweeps

#endif
