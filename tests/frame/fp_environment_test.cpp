// The floating-point environment of the unary table's entries: a quiet NaN raises nothing, every
// caller environment gives the default environment's bits, and a call leaves the caller's control
// bits as they were and the caller's flags set.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frame/fp_environment.hpp"
#include "support/counts.hpp"
#include "support/fp_environment.hpp"
#include "support/table_entries.hpp"

namespace {

using vxtest::ul;

// Collects the rows of four function tables, which the typed tests walk in both precisions. A
// Shape turns one call form of a row into a run over fresh buffers that returns the whole result
// as bytes, so results can be compared exactly whatever they are. The typed tests try each present
// shape at both start offsets and gather failures into a list that is reported once at the end.
// The remaining tests call Exp, Sqrt and the raise functions directly to look at control bits and
// flags.
template <class T>
std::vector<vxtest::TableEntry<T>> everyRow() {
    std::vector<vxtest::TableEntry<T>> rows;
    for (auto table : {vxtest::sqrtExpLogTable<T>(), vxtest::trigHyperbolicTable<T>(), vxtest::degreeTable<T>(),
                       vxtest::inverseTable<T>()}) {
        rows.insert(rows.end(), table.begin(), table.end());
    }
    return rows;
}

// Past the widest block, so blocks and tail both run, at an aligned and a misaligned start.
constexpr ul kCount = 2 * vxtest::kWidestBlock + 3;
// Counted in scalars: 1 is 8 bytes past the boundary for double and 4 for float.
constexpr ul kOffsets[] = {0, 1};

// Arguments over the special values, subnormals, the thresholds of the kernels and many binades.
template <class T>
std::vector<T> sampleArguments() {
    typedef std::numeric_limits<T> L;
    std::vector<T> v = {T(0),  T(-0.0), T(1),     T(-1),         T(0.5),       T(-0.5),       T(2),
                        T(10), T(100),  T(-100),  T(700),        T(710),       T(-745),       T(88.7),
                        T(90), T(-104), T(0.37),  T(2.35619449), T(1e6),       T(1e22),       T(-1e22),
                        L::infinity(),  -L::infinity(), L::denorm_min(),  -L::denorm_min(), L::min() / 3,
                        -L::min() / 7,  L::min(), L::max(),    -L::max(),    T(1) + L::epsilon(), T(1) - L::epsilon() / 2,
                        T(45),  T(90),  T(180),   T(-270),       T(1e-8),      T(-3e-9),      T(0.999),
                        T(1.001), T(-0.75), T(3), T(20), T(-20)};
    // A fixed seed gives the same arguments in each run, so a reported difference can be
    // reproduced.
    unsigned long state = 12345;
    while (v.size() < kCount) {
        state = state * 6364136223846793005ul + 1442695040888963407ul;
        // The top 53 bits give a fraction in [0, 1), the bits from 3 up an exponent from -40 to
        // 39, and bit 2 the sign, so magnitudes stay below 2^39.
        const double mag = std::ldexp(double(state >> 11) / double(1ul << 53), int((state >> 3) % 80) - 40);
        v.push_back(T((state & 4) ? -mag : mag));
    }
    // Cuts the list when the fixed values alone exceed kCount; otherwise the size is already
    // right.
    v.resize(kCount);
    return v;
}

// One shape of a row's entries, over argument buffers, giving every destination scalar (and a
// real entry's return value) as bytes.
template <class T>
struct Shape {
    const char* name;
    std::vector<unsigned char> (*run)(const vxtest::TableEntry<T>&, const std::vector<T>&, ul offset);
    // Has to be true before run is called, because a row need not offer every shape.
    bool (*present)(const vxtest::TableEntry<T>&);
};

template <class T>
std::vector<unsigned char> bytesOf(const std::vector<T>& v, ul returned) {
    // The scalars come first and the returned count after them, so a different stopping point
    // shows even when the written values agree. Bytes also keep the sign of zero and the NaN
    // payload.
    std::vector<unsigned char> b(v.size() * sizeof(T) + sizeof returned);
    std::memcpy(b.data(), v.data(), v.size() * sizeof(T));
    std::memcpy(b.data() + v.size() * sizeof(T), &returned, sizeof returned);
    return b;
}

// Buffers of n + 16 scalars whose data start `offset` scalars past a 16-byte boundary.
template <class T>
struct Buffer {
    // alignedStart reads the address of storage, so storage has to stay declared before start. The
    // extra scalars leave room for the alignment shift and the offset. A copied Buffer would have
    // storage at another address and could lose the alignment.
    explicit Buffer(ul n, ul offset) : storage(n + 16 + 16 / sizeof(T)), start(alignedStart() + offset), n(n) {}
    T* data() { return storage.data() + start; }
    std::vector<T> values() const { return {storage.begin() + start, storage.begin() + start + n}; }
    ul alignedStart() const {
        const auto address = reinterpret_cast<std::uintptr_t>(storage.data());
        // An address 8 past a boundary leaves 8 bytes to skip, 1 double or 2 floats; the outer %
        // 16 turns 16 into 0 for an aligned address.
        return ((16 - address % 16) % 16) / sizeof(T);
    }
    std::vector<T> storage;
    ul start, n;
};

template <class T>
std::vector<unsigned char> runReal(const vxtest::TableEntry<T>& row, const std::vector<T>& x, ul offset) {
    // Both buffers start at zero, so elements after an early stop compare equal from run to run.
    Buffer<T> src(x.size(), offset), dst(x.size(), offset);
    std::copy(x.begin(), x.end(), src.data());
    const ul stop = row.real(dst.data(), src.data(), 1, 1, x.size());
    return bytesOf(dst.values(), stop);
}

template <class T>
std::vector<unsigned char> runSplit(const vxtest::TableEntry<T>& row, const std::vector<T>& x, ul offset) {
    Buffer<T> re(x.size(), offset), im(x.size(), offset), dRe(x.size(), offset), dIm(x.size(), offset);
    for (ul i = 0; i < x.size(); ++i) {
        re.data()[i] = x[i];
        // Imaginary parts are the real ones in reverse order, which gives varied pairs without a
        // second argument list.
        im.data()[i] = x[x.size() - 1 - i];
    }
    const ul stop = row.split(dRe.data(), dIm.data(), re.data(), im.data(), 1, 1, x.size());
    std::vector<T> both = dRe.values(), imag = dIm.values();
    both.insert(both.end(), imag.begin(), imag.end());
    return bytesOf(both, stop);
}

template <class T>
std::vector<unsigned char> runPairs(const vxtest::PairEntry<T>& entry, const std::vector<T>& x, ul offset) {
    Buffer<T> src(2 * x.size(), offset), dst(2 * x.size(), offset);
    for (ul i = 0; i < x.size(); ++i) {
        src.data()[2 * i] = x[i];
        src.data()[2 * i + 1] = x[x.size() - 1 - i];
    }
    entry(dst.data(), src.data(), 1, 1, x.size());
    // Zero fills the count slot, as this form compares only the written pairs.
    return bytesOf(dst.values(), 0);
}

template <class T>
std::vector<Shape<T>> shapes() {
    // The lambdas capture nothing, which lets them convert to the plain function pointers in
    // Shape.
    return {
        {"real", &runReal<T>, [](const vxtest::TableEntry<T>& r) { return bool(r.real); }},
        {"split", &runSplit<T>, [](const vxtest::TableEntry<T>& r) { return bool(r.split); }},
        {"interleaved",
         [](const vxtest::TableEntry<T>& r, const std::vector<T>& x, ul o) { return runPairs(r.interleaved, x, o); },
         [](const vxtest::TableEntry<T>& r) { return bool(r.interleaved); }},
        {"rc", [](const vxtest::TableEntry<T>& r, const std::vector<T>& x, ul o) { return runPairs(r.rc, x, o); },
         [](const vxtest::TableEntry<T>& r) { return bool(r.rc); }},
    };
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines) s += line + "\n";
    return s;
}

template <class T>
class FpEnvironmentTable : public ::testing::Test {};
typedef ::testing::Types<double, float> Precisions;
TYPED_TEST_SUITE(FpEnvironmentTable, Precisions);

TYPED_TEST(FpEnvironmentTable, QuietNaNRaisesNothing) {
    typedef TypeParam T;
    // Shapes that build an imaginary part from the same list get NaN there too.
    const std::vector<T> nans(kCount, std::numeric_limits<T>::quiet_NaN());
    std::vector<std::string> raising;
    for (const auto& row : everyRow<T>()) {
        for (const Shape<T>& shape : shapes<T>()) {
            if (!shape.present(row)) continue;
            for (ul offset : kOffsets) {
                const int raised = vxtest::raisedBy([&] { shape.run(row, nans, offset); });
                if (raised != 0) {
                    raising.push_back(std::string(row.name) + " " + shape.name + " offset " + std::to_string(offset) +
                                      ": " + vxtest::flagNames(raised));
                }
            }
        }
    }
    EXPECT_TRUE(raising.empty()) << joined(raising);
}

TYPED_TEST(FpEnvironmentTable, EveryCallerEnvironmentGivesTheDefaultBits) {
    typedef TypeParam T;
    const std::vector<T> x = sampleArguments<T>();
    std::vector<std::string> differing;
    for (const auto& row : everyRow<T>()) {
        for (const Shape<T>& shape : shapes<T>()) {
            if (!shape.present(row)) continue;
            for (ul offset : kOffsets) {
                // The reference is taken outside inEnvironment and for the same offset, so only
                // the caller environment differs.
                const std::vector<unsigned char> expected = shape.run(row, x, offset);
                for (const vxtest::CallerEnvironment& e : vxtest::kCallerEnvironments) {
                    std::vector<unsigned char> got;
                    unsigned controlBefore = 0, controlAfter = 0;
                    ASSERT_TRUE(vxtest::inEnvironment(e, [&] {
                        // Control bits are read right around the call, while the caller
                        // environment is in force.
                        controlBefore = vxtest::mxcsrControl();
                        got = shape.run(row, x, offset);
                        controlAfter = vxtest::mxcsrControl();
                    }));
                    const std::string where = std::string(row.name) + " " + shape.name + " offset " +
                                              std::to_string(offset) + " " + e.name;
                    if (got != expected) differing.push_back(where);
                    if (controlAfter != controlBefore) differing.push_back(where + ": control bits changed");
                }
            }
        }
    }
    EXPECT_TRUE(differing.empty()) << joined(differing);
}

TEST(FpEnvironment, TheCallKeepsTheCallersControlAndFlags) {
    // 3e-310 is subnormal for double and exp(1000) overflows to infinity, so the inputs reach
    // cases where rounding or flushing modes could show.
    const double x[4] = {0.37, 1000.0, -2.0, 3e-310};
    double inDefault[4], y[4];
    vx::Exp<double>(inDefault, const_cast<double*>(x), 1, 1, 4);
    for (const vxtest::CallerEnvironment& e : vxtest::kCallerEnvironments) {
        ASSERT_TRUE(vxtest::inEnvironment(e, [&] {
            // Starting with only underflow set, a call that cleared the caller's flags would be
            // noticed below.
            std::feclearexcept(FE_ALL_EXCEPT);
            std::feraiseexcept(FE_UNDERFLOW);
            const unsigned control = vxtest::mxcsrControl();
            vx::Exp<double>(y, const_cast<double*>(x), 1, 1, 4);
            EXPECT_EQ(vxtest::mxcsrControl(), control) << e.name;
            EXPECT_TRUE(std::fetestexcept(FE_UNDERFLOW)) << e.name << ": the caller's flag is kept";
            // Drops the flags that Exp raised before the lambda ends.
            std::feclearexcept(FE_ALL_EXCEPT);
        }));
        EXPECT_EQ(0, std::memcmp(y, inDefault, sizeof y)) << e.name;
        // An exact call raises nothing in any of these environments (flush-to-zero alone would
        // raise underflow: docs/api.md).
        const double squares[4] = {4.0, 0.25, 0.0, 1e300 * 1e300};
        // The roots 2, 0.5, 0 and infinity are exact. The product that forms the infinite input is
        // evaluated before raisedBy starts, so its overflow is not counted.
        double roots[4];
        int raised = -1;
        ASSERT_TRUE(vxtest::inEnvironment(e, [&] {
            raised = vxtest::raisedBy([&] { vx::Sqrt<double>(roots, const_cast<double*>(squares), 1, 1, 4); });
        }));
        EXPECT_EQ(raised, 0) << e.name << ": " << vxtest::flagNames(raised);
    }
}

TEST(FpEnvironment, RaiseSetsOnlyTheNamedFlags) {
    const struct {
        void (*raise)();
        int flags;
    } cases[] = {{&vx::fp::raiseInvalid, FE_INVALID},
                 {&vx::fp::raiseDivideByZero, FE_DIVBYZERO},
                 {&vx::fp::raiseOverflow, FE_OVERFLOW},
                 {&vx::fp::raiseUnderflow, FE_UNDERFLOW}};
    // Compares for equality, so an extra reported flag fails just as a missing one does.
    for (const auto& c : cases) EXPECT_EQ(vxtest::raisedBy(c.raise), c.flags);
}

}  // namespace
