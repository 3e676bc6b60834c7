/*
 * Stores a single opener; installing again replaces it, and calls forward to it.
 */
#include "editor/plc_search_opener.h"

namespace {
std::function<void()> opener;
}

void apri_controllo_plc() {
    if (opener) opener();
}

void installa_controllo_plc(std::function<void()> apri) { opener = std::move(apri); }
