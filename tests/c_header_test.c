/* The C header compiles as C, and the plain-named exports link and run from C. */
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
    return 0;
}
