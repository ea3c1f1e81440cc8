// Library-internal members of the degree family: the conversions between degrees and radians, sind and
// cosd by precision, and the degree tangent of one real value. Not exported; the complex degree
// kernels and the element-wise degree operations call them directly.
#ifndef VXKIT_KERNELS_REAL_DEGREE_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_DEGREE_INTERNAL_HPP

#include "kernels/real/bits.hpp"
#include "vxkit/kernels/degree.hpp"

namespace sk_scalar::detail {

// d degrees in radians: (d*pi)/180 with pi of the precision, multiplication first.
inline double degreesToRadians(double d) {
    constexpr double kPi = bits::fromBits(0x400921FB54442D18);  // 3.141592653589793
    const double p = d * kPi;
    return p / 180.0;
}
inline float degreesToRadians(float d) {
    constexpr float kPiF = bits::fromBits32(0x40490FDB);  // 3.14159274
    const float p = d * kPiF;
    return p / 180.0f;
}

// r radians in degrees: (r*180)/pi, one multiplication by 180 and then one division by pi.
inline double radiansToDegrees(double r) {
    constexpr double kPi = bits::fromBits(0x400921FB54442D18);  // 3.141592653589793
    const double p = r * 180.0;
    return p / kPi;
}
inline float radiansToDegrees(float r) {
    constexpr float kPiF = bits::fromBits32(0x40490FDB);  // 3.14159274
    const float p = r * 180.0f;
    return p / kPiF;
}

inline double sindKernel(double x) { return skFdlibm_sind(x); }
inline float sindKernel(float x) { return skSingleLibm_sind(x); }
inline double cosdKernel(double x) { return skFdlibm_cosd(x); }
inline float cosdKernel(float x) { return skSingleLibm_cosd(x); }

// tan of x degrees. Exact at multiples of 45: tand(45) = 1, tand(135) = -1, tand(+-90) = +-Inf,
// tand(180) = -0, tand(-180) = +0, multiples of 360 the signed zero of the reduction. Otherwise the
// tangent kernel of the reduced angle (-1/tan for an odd quadrant). Inf and NaN -> default NaN.
double tandKernel(double x);
float tandKernel(float x);

}  // namespace sk_scalar::detail

#endif
