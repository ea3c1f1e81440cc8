// The guarded product of cosh or sinh with a bounded factor in the complex sine, cosine, sinh, cosh
// and degree sine and cosine: where cosh or sinh of a finite argument overflows, a part whose exact
// value is representable stays finite and within a few ulps of it; the rules on zeros, infinities
// and NaN are those of the plain product. Elsewhere the kernels keep the bits of the plain product
// (the compositions in trig_test.cpp and hyperbolic_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kernels/complex/complex_checks.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "support/bits.hpp"
#include "support/golden.hpp"
#include "vxkit/kernels/complex/trig.hpp"

namespace {

using namespace sk_scalar::detail;
using vxtest::ComplexCase;
using vxtest::hex;

// Past the overflow of cosh: e^|v|/2 exceeds the largest finite value 2.3 times over (single 2.5).
template <class T>
constexpr T kPast = std::is_same_v<T, float> ? T(91) : T(712);

template <class T>
std::vector<ComplexCase<T>> guardCases() {
    const T inf = std::numeric_limits<T>::infinity(), nan = std::numeric_limits<T>::quiet_NaN();
    const T v = kPast<T>;
    const T vd = T(v * T(57.29577951308232));  // the same angle in degrees
    return {
        {"sin", locComplexSin<T>, T(1), inf, inf, inf, "an infinite y keeps the plain product"},
        {"sin", locComplexSin<T>, nan, v, nan, nan, "a NaN factor stays NaN"},
        {"sin", locComplexSin<T>, T(1), nan, nan, nan, "a NaN y"},
        {"sin", locComplexSin<T>, T(1), -v, inf, -inf, "a part beyond the range still overflows, signed"},
        {"cos", locComplexCos<T>, T(2), v, -inf, -inf, "the signs of cosh y cos x and -(sinh y sin x)"},
        {"sind", locComplexSinD<T>, T(180), vd, 0, -inf, "the exact zero of sind(180) survives"},
        {"sind", locComplexSinD<T>, T(-360), -vd, -T(0), -inf, "also with its sign"},
        {"cosd", locComplexCosD<T>, T(90), vd, 0, -inf, "the exact zero of cosd(90) survives"},
        {"cosd", locComplexCosD<T>, T(-90), -vd, 0, -inf, "-(sinh t * sind x) for t < 0, x = -90"},
        {"sinh", complexSinhKernel<T>, -v, T(2), inf, inf, "sinh x cos y, both factors negative, overflows"},
        {"cosh", complexCoshKernel<T>, inf, T(1), inf, inf, "an infinite x keeps the plain product"},
    };
}

TEST(HyperbolicProduct, RulesOfThePlainProductDouble) { vxtest::checkComplexCases(guardCases<double>()); }
TEST(HyperbolicProduct, RulesOfThePlainProductSingle) { vxtest::checkComplexCases(guardCases<float>()); }

// ---- against exact values ----

struct Reference {
    std::string function;
    char precision;
    double x, y, reHead, reTail, imHead, imTail;
    int line;
};

double fromBits(std::uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

std::vector<Reference> loadReferences() {
    const std::string path = vxtest::dataPath("hyperbolic_product_reference.txt");
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    std::vector<Reference> refs;
    int lineNo = 0;
    for (std::string text; std::getline(in, text);) {
        ++lineNo;
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        Reference r;
        r.line = lineNo;
        std::uint64_t w[6];
        fields >> r.function >> r.precision >> std::hex;
        for (std::uint64_t& b : w) fields >> b;
        r.x = fromBits(w[0]);
        r.y = fromBits(w[1]);
        r.reHead = fromBits(w[2]);
        r.reTail = fromBits(w[3]);
        r.imHead = fromBits(w[4]);
        r.imTail = fromBits(w[5]);
        refs.push_back(r);
    }
    return refs;
}

// Error of a part in ulps of the precision at the exact value head + tail. An exact value that
// rounds to an infinity must give that infinity (error 0, otherwise +Inf); an infinite result for a
// representable exact value counts as 2^emax, one ulp past the largest finite value.
template <class T>
long double partError(T got, double head, double tail) {
    const long double exact = static_cast<long double>(head) + static_cast<long double>(tail);
    const int digits = std::numeric_limits<T>::digits;
    const int emax = std::numeric_limits<T>::max_exponent;
    const long double top = std::ldexp(1.0L, emax) - std::ldexp(1.0L, emax - digits - 1);  // rounds to Inf
    if (std::fabs(exact) >= top) return got == std::copysign(std::numeric_limits<T>::infinity(), T(head)) ? 0.0L : HUGE_VALL;
    if (std::isnan(got)) return HUGE_VALL;
    const long double value = std::isinf(got) ? std::copysign(std::ldexp(1.0L, emax), got) : got;
    const int e = std::max(std::ilogbl(exact), std::numeric_limits<T>::min_exponent - 1);
    const long double ulp = exact == 0 ? std::ldexp(1.0L, std::numeric_limits<T>::min_exponent - digits)
                                       : std::ldexp(1.0L, e - digits + 1);
    return std::fabs(value - exact) / ulp;
}

// The bound per function, in ulps of each exact part, over the reference arguments: cosh or sinh
// overflowed for a finite argument and at least one part is representable. The radian forms add
// the errors of e^(|v|/2), applied twice, to those of the real sine and cosine; the degree forms
// also carry the rounding of t = (y*pi)/180, magnified by |t| ~ 710 (single 89) in e^t.
template <class T>
vxtest::ComplexKernel<T> kernelNamed(const std::string& name) {
    if (name == "sin") return locComplexSin<T>;
    if (name == "cos") return locComplexCos<T>;
    if (name == "sind") return locComplexSinD<T>;
    if (name == "cosd") return locComplexCosD<T>;
    if (name == "sinh") return complexSinhKernel<T>;
    if (name == "cosh") return complexCoshKernel<T>;
    return nullptr;
}

// Largest error of either part per function, checked against its bound; SinCos gives the bits of
// Sin and Cos also here.
template <class T>
void checkAgainstReferences(char precision, const std::map<std::string, double>& bounds) {
    std::map<std::string, long double> worst;
    std::map<std::string, int> count;
    for (const Reference& r : loadReferences()) {
        if (r.precision != precision) continue;
        const vxtest::ComplexKernel<T> f = kernelNamed<T>(r.function);
        ASSERT_NE(f, nullptr) << "line " << r.line << ": unknown function " << r.function;
        const T x = T(r.x), y = T(r.y);
        T re, im;
        f(x, y, re, im);
        const long double e = std::max(partError(re, r.reHead, r.reTail), partError(im, r.imHead, r.imTail));
        const auto bound = bounds.find(r.function);
        ASSERT_NE(bound, bounds.end()) << r.function;
        EXPECT_LE(e, bound->second) << r.function << "(" << hex(x) << ", " << hex(y) << ") = (" << hex(re) << ", "
                                    << hex(im) << "), line " << r.line;
        worst[r.function] = std::max(worst[r.function], e);
        ++count[r.function];
        if (r.function == "sin" || r.function == "cos") {
            T sr, si, cr, ci;
            locComplexSinCos(x, y, sr, si, cr, ci);
            const bool sine = r.function == "sin";
            EXPECT_TRUE(vxtest::sameBits(sine ? sr : cr, re) && vxtest::sameBits(sine ? si : ci, im))
                << "SinCos(" << hex(x) << ", " << hex(y) << ")";
        }
    }
    for (const auto& [name, e] : worst) {
        std::printf("[ measured ] %s %c: %d arguments, largest part error %.3Lf ulp\n", name.c_str(), precision,
                    count[name], e);
    }
    EXPECT_EQ(count.size(), bounds.size());
}

TEST(HyperbolicProduct, WithinBoundsOfExactValuesDouble) {
    checkAgainstReferences<double>('d', {{"sin", 3}, {"cos", 3}, {"sinh", 3}, {"cosh", 3}, {"sind", 1000}, {"cosd", 1000}});
}
TEST(HyperbolicProduct, WithinBoundsOfExactValuesSingle) {
    checkAgainstReferences<float>('f', {{"sin", 3}, {"cos", 3}, {"sinh", 3}, {"cosh", 3}, {"sind", 200}, {"cosd", 200}});
}

}  // namespace
