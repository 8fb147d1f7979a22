// The one file that is compiled anew for each release of the host.

#include "host/class_desc.h"

ULONG LibVersion() {
    constexpr ULONG kSdkRevision = 0;
    return HOST_RELEASE << 16 | HOST_API << 8 | kSdkRevision;
}
