/*
 * Returns the version text that the build defines; without it, compiling fails.
 */
#include "app/version.h"

#ifndef QUORVANE_VERSION
#error "QUORVANE_VERSION comes from the build"
#endif

std::string versione_programma() {
    return QUORVANE_VERSION;
}
