/*
 * Answers the version defined at build time, or 0.0.0 without one.
 */
#include "platform/engine/AppVersion.h"

#ifndef BELOTE_VERSION
#define BELOTE_VERSION "0.0.0"
#endif

namespace platform {

std::string AppVersionName() {
    return BELOTE_VERSION;
}

}  // namespace platform
