// Throws both integer exceptions from the shared library and catches them here, by their own type
// and as std::exception: the type information must be the library's exported one.
#include <cstdio>
#include <exception>

#include "vxkit/integer/bitwise.hpp"
#include "vxkit/integer/power.hpp"
#include "vxkit/integer_scalar.h"

namespace {

int failures = 0;

// A failure is printed and counted but does not stop the run, so the later checks still report.
void check(bool ok, const char* what) {
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

// Passes only if f throws something a handler for E accepts. A call that returns normally leaves
// caught false, and catch (...) swallows a foreign type, so both count as failures instead of
// ending the program.
template <class E, class F>
void caughtAsOwnType(F f, const char* what) {
    bool caught = false;
    try {
        f();
    } catch (const E&) {
        caught = true;
    } catch (...) {
    }
    check(caught, what);
}

}  // namespace

int main() {
    // The negative exponent sits in the middle of three elements, between the valid 2 and 3.
    auto power = [] {
        signed char base[3] = {3, 3, 3}, expo[3] = {2, -1, 3}, out[3] = {0, 0, 0};
        vx::IntVectorPower<signed char>(out, base, expo, 1, 1, 1, 3);
    };
    auto fractional = [] {
        int base = 2, out = 0;
        double x = 2.5;
        vx::IntVectorPower<int>(&out, &base, &x, 1, 1, 0, 1);
    };
    caughtAsOwnType<vx::scalarPowerError>(power, "scalarPowerError by its type");
    caughtAsOwnType<std::exception>(power, "scalarPowerError as std::exception");
    caughtAsOwnType<vx::scalarPowerError>(fractional, "scalarPowerError for a fractional exponent");
    // Raises the error directly, without a power computation.
    caughtAsOwnType<vx::scalarPowerError>([] { vx::IntScalarPowerErrorMsg(); }, "IntScalarPowerErrorMsg");
    caughtAsOwnType<vx::bitcmpRangeError>([] { vxBitcmpError(); }, "bitcmpRangeError by its type");
    caughtAsOwnType<std::exception>([] { vxBitcmpError(); }, "bitcmpRangeError as std::exception");
    // Neither is the other.
    bool crossed = false;
    // Handlers are tried in order, so the specific type must come before std::exception, which
    // would otherwise take a scalarPowerError first and leave crossed false.
    try {
        vxBitcmpError();
    } catch (const vx::scalarPowerError&) {
        crossed = true;
    } catch (const std::exception&) {
    }
    check(!crossed, "bitcmpRangeError is not a scalarPowerError");
    std::printf("%d passed, %d failed\n", 8 - failures, failures);
    return failures == 0 ? 0 : 1;
}
