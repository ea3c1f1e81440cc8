/* The C header compiles as C, and the plain-named exports link and run from C. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "vxkit/vxkit.h"

int main(void) {
    int dots = 0;
    const char* p;
    for (p = libvxkit_version; *p; ++p) dots += *p == '.';
    if (dots != 3) {
        printf("libvxkit_version \"%s\" is not four-part\n", libvxkit_version);
        return 1;
    }
    if (strlen(libvxkit_build_date) < 10) {
        printf("libvxkit_build_date \"%s\" is too short\n", libvxkit_build_date);
        return 1;
    }
    {
        /* Complex results come back through the pointers, real part first. */
        double re = 0.0, im = 1.0;
        float sre = 0.0f, sim = 1.0f;
        vxDoubleComplexScalarSign(3.0, 4.0, &re, &im);
        if (re != 0.6 || im != 0.8) {
            printf("vxDoubleComplexScalarSign(3, 4) = (%.17g, %.17g)\n", re, im);
            return 1;
        }
        vxSingleComplexScalarExp(0.0f, 0.0f, &sre, &sim);
        if (sre != 1.0f || sim != 0.0f) {
            printf("vxSingleComplexScalarExp(0, 0) = (%.9g, %.9g)\n", sre, sim);
            return 1;
        }
        if (vxDoubleComplexScalarAbs(-3.0, 4.0) != 5.0 || !vxSingleComplexScalarIsNaN(1.0f, NAN)) {
            printf("vxDoubleComplexScalarAbs or vxSingleComplexScalarIsNaN is wrong\n");
            return 1;
        }
    }
    return 0;
}
