// report_errors: ulp errors against MPFR (real) or MPC (complex) of glibc's function, computed here,
// and of any number of result arrays computed elsewhere (libvxkit, numpy) over the same arguments.
//
//   report_errors real|complex FUNC double|single ARGS OUT [RESULT...]
//   report_errors values FUNC double|single ARGS OUT        glibc's results only, for hashing
//
// Files are raw native arrays of the precision. ARGS holds the arguments plane by plane (a[n], then
// b[n] for a two-argument function; re[n], im[n] for a complex one, then the exponent's parts for
// power); a RESULT holds n values (real) or re[n], im[n] (complex). OUT receives doubles, one plane of
// n per column: real: glibc, then each RESULT; complex: for glibc and each RESULT the error of Re (ulp
// of the exact Re), of Im, and of the larger part in ulps of |w|. glibc's plane is NaN where glibc has
// no such function. An error of -1 means both are NaN (not counted); +Inf a wrong special value.
#include <complex>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <mpc.h>
#include <mpfr.h>

#include "ulp.hpp"

namespace {

using vxacc::Format;

using Ref1 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using Ref2 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// The library's rules where they differ from the usual definitions: atan2 of two zeros is +0; mod
// floors its quotient with one rounded addition, and mod(x, 0) is x.
int refAtan2(mpfr_ptr r, mpfr_srcptr y, mpfr_srcptr x, mpfr_rnd_t rnd) {
    if (mpfr_zero_p(y) && mpfr_zero_p(x)) return mpfr_set_zero(r, 1), 0;
    return mpfr_atan2(r, y, x, rnd);
}
int refMod(mpfr_ptr r, mpfr_srcptr x, mpfr_srcptr y, mpfr_rnd_t rnd) {
    if (mpfr_zero_p(y)) return mpfr_set(r, x, rnd);
    mpfr_fmod(r, x, y, rnd);
    if (mpfr_regular_p(r) && mpfr_signbit(r) != mpfr_signbit(y)) return mpfr_add(r, r, y, rnd);
    return 0;
}

// Functions of angles in degrees, and the reciprocal forms, formed at 256 bits before the last step.
using RefU = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);
template <RefU F>
int degrees(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    return F(r, x, 360, rnd);
}
template <Ref1 F>
int reciprocalOf(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    MPFR_DECL_INIT(t, 256);
    F(t, x, MPFR_RNDN);
    return mpfr_ui_div(r, 1, t, rnd);
}
template <Ref1 F>
int ofReciprocal(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    MPFR_DECL_INIT(t, 256);
    mpfr_ui_div(t, 1, x, MPFR_RNDN);
    return F(r, t, rnd);
}
int refAtan2d(mpfr_ptr r, mpfr_srcptr y, mpfr_srcptr x, mpfr_rnd_t rnd) {
    if (mpfr_zero_p(y) && mpfr_zero_p(x)) return mpfr_set_zero(r, 1), 0;
    return mpfr_atan2u(r, y, x, 360, rnd);
}

struct RealFn {
    const char* name;
    Ref1 ref1;
    Ref2 ref2;
    double (*d1)(double);
    float (*f1)(float);
    double (*d2)(double, double);
    float (*f2)(float, float);
};

#define VX_R1(n) {#n, mpfr_##n, nullptr, ::n, ::n##f, nullptr, nullptr}
#define VX_R2(n, ref) {#n, nullptr, ref, nullptr, nullptr, ::n, ::n##f}
#define VX_ONLY(n, ref) {#n, ref, nullptr, nullptr, nullptr, nullptr, nullptr}
const RealFn kReal[] = {
    VX_R1(exp),  VX_R1(expm1), VX_R1(log),   VX_R1(log1p), VX_R1(log10), VX_R1(log2),
    VX_R1(sqrt), VX_R1(sin),   VX_R1(cos),   VX_R1(tan),   VX_R1(asin),  VX_R1(acos),
    VX_R1(atan), VX_R1(sinh),  VX_R1(cosh),  VX_R1(tanh),  VX_R1(asinh), VX_R1(acosh),
    VX_R1(atanh),
    VX_ONLY(sind, degrees<mpfr_sinu>), VX_ONLY(cosd, degrees<mpfr_cosu>),
    VX_R2(pow, mpfr_pow), VX_R2(atan2, refAtan2), VX_R2(hypot, mpfr_hypot), VX_R2(fmod, mpfr_fmod),
    {"mod", nullptr, refMod, nullptr, nullptr, nullptr, nullptr},
    {"pow2", mpfr_exp2, nullptr, ::exp2, ::exp2f, nullptr, nullptr},
    // libvxkit's own functions, without a glibc counterpart.
    VX_ONLY(sec, mpfr_sec), VX_ONLY(csc, mpfr_csc), VX_ONLY(cot, mpfr_cot), VX_ONLY(sech, mpfr_sech),
    VX_ONLY(csch, mpfr_csch), VX_ONLY(coth, mpfr_coth), VX_ONLY(tand, degrees<mpfr_tanu>),
    VX_ONLY(cotd, reciprocalOf<degrees<mpfr_tanu>>), VX_ONLY(secd, reciprocalOf<degrees<mpfr_cosu>>),
    VX_ONLY(cscd, reciprocalOf<degrees<mpfr_sinu>>), VX_ONLY(asind, degrees<mpfr_asinu>),
    VX_ONLY(acosd, degrees<mpfr_acosu>), VX_ONLY(atand, degrees<mpfr_atanu>),
    {"atan2d", nullptr, refAtan2d, nullptr, nullptr, nullptr, nullptr},
    VX_ONLY(acot, ofReciprocal<mpfr_atan>), VX_ONLY(asec, ofReciprocal<mpfr_acos>),
    VX_ONLY(acsc, ofReciprocal<mpfr_asin>), VX_ONLY(asech, ofReciprocal<mpfr_acosh>),
    VX_ONLY(acsch, ofReciprocal<mpfr_asinh>), VX_ONLY(acoth, ofReciprocal<mpfr_atanh>),
    VX_ONLY(acotd, ofReciprocal<degrees<mpfr_atanu>>), VX_ONLY(asecd, ofReciprocal<degrees<mpfr_acosu>>),
    VX_ONLY(acscd, ofReciprocal<degrees<mpfr_asinu>>),
};
#undef VX_R1
#undef VX_R2
#undef VX_ONLY

using Cd = std::complex<double>;
using Cf = std::complex<float>;
using Cref1 = int (*)(mpc_ptr, mpc_srcptr, mpc_rnd_t);
using Cref2 = int (*)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t);

// std:: complex functions of libstdc++ call glibc's cexp, clogf, ...
#define VX_C1(n) {#n, mpc_##n, nullptr, [](Cd z) { return std::n(z); }, [](Cf z) { return std::n(z); }, nullptr, nullptr}
struct ComplexFn {
    const char* name;
    Cref1 ref1;
    Cref2 ref2;
    Cd (*d1)(Cd);
    Cf (*f1)(Cf);
    Cd (*d2)(Cd, Cd);
    Cf (*f2)(Cf, Cf);
};
const ComplexFn kComplex[] = {
    VX_C1(sqrt), VX_C1(exp),  VX_C1(log),  VX_C1(sin),  VX_C1(cos),   VX_C1(tan),   VX_C1(sinh),
    VX_C1(cosh), VX_C1(tanh), VX_C1(asin), VX_C1(acos), VX_C1(atan),  VX_C1(asinh), VX_C1(acosh),
    {"pow", nullptr, mpc_pow, nullptr, nullptr, [](Cd z, Cd w) { return std::pow(z, w); },
     [](Cf z, Cf w) { return std::pow(z, w); }},
};
#undef VX_C1

template <class T>
std::vector<T> readArray(const char* path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::string("cannot read ") + path;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (count && bytes.size() != count * sizeof(T)) throw std::string(path) + " has the wrong size";
    std::vector<T> v(bytes.size() / sizeof(T));
    std::memcpy(v.data(), bytes.data(), bytes.size());
    return v;
}

void writeArray(const char* path, const std::vector<double>& v) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f || std::fwrite(v.data(), sizeof(double), v.size(), f) != v.size() || std::fclose(f) != 0) {
        throw std::string("cannot write ") + path;
    }
}

struct Scratch {
    mpfr_t a, b, out, unit, part, s;
    mpc_t za, zb, zout;
    Scratch() {
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
        mpfr_inits2(vxacc::kRefPrecision, a, b, out, unit, part, static_cast<mpfr_ptr>(nullptr));
        mpfr_init2(s, 2 * vxacc::kRefPrecision + 64);
        mpc_init2(za, vxacc::kRefPrecision);
        mpc_init2(zb, vxacc::kRefPrecision);
        mpc_init2(zout, vxacc::kRefPrecision);
    }
};

template <class T>
void realColumns(const RealFn& fn, const Format& f, const std::vector<T>& args, const std::vector<std::vector<T>>& results,
                std::size_t n, std::vector<double>& out) {
    const bool binary = fn.ref2 != nullptr;
    Scratch m;
    const std::size_t cols = 1 + results.size();
    out.assign(cols * n, NAN);
    for (std::size_t i = 0; i < n; ++i) {
        const T x = args[i], y = binary ? args[n + i] : T(0);
        mpfr_set_d(m.a, x, MPFR_RNDN);
        mpfr_set_d(m.b, y, MPFR_RNDN);
        if (binary) {
            fn.ref2(m.out, m.a, m.b, MPFR_RNDN);
        } else {
            fn.ref1(m.out, m.a, MPFR_RNDN);
        }
        double g = NAN;
        bool haveGlibc = true;
        if constexpr (sizeof(T) == 8) {
            haveGlibc = binary ? fn.d2 != nullptr : fn.d1 != nullptr;
            if (haveGlibc) g = binary ? fn.d2(x, y) : fn.d1(x);
        } else {
            haveGlibc = binary ? fn.f2 != nullptr : fn.f1 != nullptr;
            if (haveGlibc) g = binary ? fn.f2(x, y) : fn.f1(x);
        }
        if (haveGlibc) out[i] = vxacc::judge(f, m.out, g, false, m.s);
        for (std::size_t k = 0; k < results.size(); ++k) {
            out[(k + 1) * n + i] = vxacc::judge(f, m.out, results[k][i], false, m.s);
        }
    }
}

// Errors of one complex result (re, im) against the exact value in m.zout: Re and Im, each in ulps
// of that exact part, and the larger part error in ulps of |w|. A NaN part where the exact part is a
// number (or the other way round) is a wrong special value; NaN parts on both sides are not counted.
// An infinite part is judged as in the real case: no error where the exact part rounds to it.
void complexErrors(const Format& f, Scratch& m, double re, double im, double* e) {
    const mpfr_srcptr exact[2] = {mpc_realref(m.zout), mpc_imagref(m.zout)};
    const double part[2] = {re, im};
    mpc_abs(m.unit, m.zout, MPFR_RNDN);
    double norm = vxacc::kSkip;
    for (int k = 0; k < 2; ++k) {
        const bool resultNaN = std::isnan(part[k]), exactNaN = mpfr_nan_p(exact[k]) != 0;
        if (resultNaN && exactNaN) {
            e[k] = vxacc::kSkip;
            continue;
        }
        if (resultNaN || exactNaN) {
            e[k] = norm = INFINITY;
            continue;
        }
        mpfr_set_d(m.part, part[k], MPFR_RNDN);
        e[k] = vxacc::ulpErrorIn(f, exact[k], m.part, exact[k], m.s);
        const double inUnit = mpfr_number_p(m.unit) ? vxacc::ulpErrorIn(f, exact[k], m.part, m.unit, m.s) : e[k];
        norm = std::fmax(norm, inUnit);
    }
    e[2] = norm;
}

template <class T>
void complexColumns(const ComplexFn& fn, const Format& f, const std::vector<T>& args,
                   const std::vector<std::vector<T>>& results, std::size_t n, std::vector<double>& out) {
    using C = std::complex<T>;
    const bool binary = fn.ref2 != nullptr;
    Scratch m;
    const std::size_t cols = 3 * (1 + results.size());
    out.assign(cols * n, NAN);
    for (std::size_t i = 0; i < n; ++i) {
        const C z(args[i], args[n + i]);
        const C w = binary ? C(args[2 * n + i], args[3 * n + i]) : C(0);
        mpc_set_d_d(m.za, z.real(), z.imag(), MPC_RNDNN);
        mpc_set_d_d(m.zb, w.real(), w.imag(), MPC_RNDNN);
        if (binary) {
            fn.ref2(m.zout, m.za, m.zb, MPC_RNDNN);
        } else {
            fn.ref1(m.zout, m.za, MPC_RNDNN);
        }
        C g;
        if constexpr (sizeof(T) == 8) {
            g = binary ? fn.d2(z, w) : fn.d1(z);
        } else {
            g = binary ? fn.f2(z, w) : fn.f1(z);
        }
        double e[3];
        complexErrors(f, m, g.real(), g.imag(), e);
        for (int c = 0; c < 3; ++c) out[c * n + i] = e[c];
        for (std::size_t k = 0; k < results.size(); ++k) {
            complexErrors(f, m, results[k][i], results[k][n + i], e);
            for (int c = 0; c < 3; ++c) out[(3 * (k + 1) + c) * n + i] = e[c];
        }
    }
}

// glibc's results as doubles, for the reproducibility hashes.
template <class T>
void glibcValues(const RealFn& fn, const std::vector<T>& args, std::size_t n, std::vector<double>& out) {
    const bool binary = fn.ref2 != nullptr;
    out.assign(n, NAN);
    for (std::size_t i = 0; i < n; ++i) {
        const T x = args[i], y = binary ? args[n + i] : T(0);
        if constexpr (sizeof(T) == 8) {
            if (binary ? fn.d2 != nullptr : fn.d1 != nullptr) out[i] = binary ? fn.d2(x, y) : fn.d1(x);
        } else {
            if (binary ? fn.f2 != nullptr : fn.f1 != nullptr) out[i] = binary ? fn.f2(x, y) : fn.f1(x);
        }
    }
}

template <class Table>
const Table* find(const Table* begin, const Table* end, const std::string& name) {
    for (const Table* p = begin; p != end; ++p) {
        if (name == p->name) return p;
    }
    throw "no function named '" + name + "'";
}

template <class T>
void run(const std::string& mode, const std::string& name, const Format& f, int argc, char** argv) {
    std::vector<double> out;
    if (mode == "complex") {
        const ComplexFn* fn = find(std::begin(kComplex), std::end(kComplex), name);
        const std::vector<T> args = readArray<T>(argv[4], 0);
        const std::size_t n = args.size() / (fn->ref2 ? 4 : 2);
        std::vector<std::vector<T>> results;
        for (int i = 6; i < argc; ++i) results.push_back(readArray<T>(argv[i], 2 * n));
        complexColumns(*fn, f, args, results, n, out);
    } else {
        const RealFn* fn = find(std::begin(kReal), std::end(kReal), name);
        const std::vector<T> args = readArray<T>(argv[4], 0);
        const std::size_t n = args.size() / (fn->ref2 ? 2 : 1);
        if (mode == "values") {
            glibcValues(*fn, args, n, out);
        } else {
            std::vector<std::vector<T>> results;
            for (int i = 6; i < argc; ++i) results.push_back(readArray<T>(argv[i], n));
            realColumns(*fn, f, args, results, n, out);
        }
    }
    writeArray(argv[5], out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string precision = argc > 3 ? argv[3] : "";
    if (argc < 6 || (mode != "real" && mode != "complex" && mode != "values") ||
        (precision != "double" && precision != "single")) {
        std::fputs("usage: report_errors real|complex|values FUNC double|single ARGS OUT [RESULT...]\n", stderr);
        return 2;
    }
    try {
        if (precision == "double") {
            run<double>(mode, argv[2], vxacc::kDouble, argc, argv);
        } else {
            run<float>(mode, argv[2], vxacc::kSingle, argc, argv);
        }
    } catch (const std::string& e) {
        std::fprintf(stderr, "report_errors: %s\n", e.c_str());
        return 1;
    }
    return 0;
}
