/* The one export macro: everything the library exports is declared with it. */
#ifndef VXKIT_EXPORT_H
#define VXKIT_EXPORT_H

#define VXKIT_API __attribute__((visibility("default")))

#endif
