#pragma once
// Small helpers the page applies share.
#include <string>

#include "model/store.h"

// A slot index inside the array's bound (slot 0 never used).
template <typename A> bool nel_campo(const A& array, int i) {
    return i >= 1 && i < static_cast<int>(array.size());
}

// Clears the selection of every family before a page writes its element.
void azzera_selezione_pagina();
// Reports message n (when n is not 0) and says whether it was a refusal.
bool rifiutato(int n);
