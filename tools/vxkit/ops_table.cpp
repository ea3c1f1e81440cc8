// The unary operations of the library's operation table (square root, exponentials and logarithms,
// trigonometric and hyperbolic functions in radians and degrees, inverse functions), in double and
// single through the array entries. Real operands go to the real entry; where a maybe-complex one
// stops at an element outside its real domain, the call is repeated through the split entry and
// the results are complex. Complex operands go to the split entry; with --interleaved, the
// operations that have interleaved entries run them (real operands the RC entries).
#include <vxkit/unary/degree.hpp>
#include <vxkit/unary/inverse.hpp>
#include <vxkit/unary/sqrt_exp_log.hpp>
#include <vxkit/unary/trig_hyperbolic.hpp>

#include "evaluate_array.hpp"
#include "frame/operation_table.hpp"

namespace vxcli {

namespace {

#define VXCLI_RESULT_loop void
#define VXCLI_RESULT_maybe unsigned long
#define VXCLI_RESULT_maybeTemp unsigned long
#define VXCLI_RESULT_maybeLocal unsigned long

#define VXCLI_SPLIT_loop(Name, T) &vx::Name<T>
#define VXCLI_SPLIT_maybe(Name, T) &vx::Name<T>
#define VXCLI_SPLIT_maybeTemp(Name, T) &vx::Name<T>
#define VXCLI_SPLIT_loopConst(Name, T) &constSources<T, &vx::Name<T>>
#define VXCLI_SPLIT_maybeLocalConst(Name, T) &constSources<T, &vx::Name<T>>
#define VXCLI_SPLIT_customConst(Name, T) &constSources<T, &vx::Name<T>>

#define VXCLI_ARRAY(Name, T, real, split) &evaluateUnary<T, VXCLI_RESULT_##real, &vx::Name<T>, VXCLI_SPLIT_##split(Name, T)>
#define VXCLI_EVALUATE_none(Name, T, real, split) VXCLI_ARRAY(Name, T, real, split)
#define VXCLI_EVALUATE_inter(Name, T, real, split)    \
    {VXCLI_ARRAY(Name, T, real, split),               \
     &evaluateInterleavedOrRCUnary<T, &vx::ComplexInterleaved##Name<T>, &vx::ComplexInterleaved##Name##RC<T>>}

#define VXCLI_ROW(Name, T, type, real, split, inter, domain, what) \
    {commandName(#Name), 1, Type::type, true, tableSummary(what, domain), VXCLI_EVALUATE_##inter(Name, T, real, split)}
#define VXCLI_ROWS(Name, real, split, inter, rc, ftor, lanes, domain, rule, what) \
    VXCLI_ROW(Name, double, Double, real, split, inter, domain, what),      \
        VXCLI_ROW(Name, float, Single, real, split, inter, domain, what),

const Registrar rows{{VXKIT_UNARY_OPERATIONS(VXCLI_ROWS)}};

}  // namespace

}  // namespace vxcli
