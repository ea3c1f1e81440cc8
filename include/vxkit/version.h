/* Version strings fixed at build time. */
#ifndef VXKIT_VERSION_H
#define VXKIT_VERSION_H

#include "vxkit/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* "major.minor.patch.build" */
extern VXKIT_API const char* const libvxkit_version;
/* "Mon d yyyy", for example "Dec 30 2026" */
extern VXKIT_API const char* const libvxkit_build_date;

#ifdef __cplusplus
}
#endif

#endif
