#include "cell/conveyor_drive.h"

#include "model/store.h"

int attuatore_di_trasporto(const std::string& nome) {
    if (nome.empty()) return 0;
    // The last slot is not searched.
    for (int j = 1; j < max_cilindri - 1; ++j)
        if (cilindri[static_cast<size_t>(j)].get_nome() == nome) return j;
    return 0;
}

bool attuatore_senza_attesa(int j) {
    return j >= 1 && j < max_cilindri && soglia_passi[static_cast<size_t>(j)] == 0;
}

double fase_del_passo(int adesso, int prima, double fase) {
    if (adesso == prima) return fase;
    // Only the steps within the stroke count; a jump or a value off the stroke restarts.
    const bool nella_corsa = prima >= 0 && prima <= 7 && adesso >= 0 && adesso <= 7;
    if (nella_corsa && adesso == prima + 1) return adesso;
    if (nella_corsa && adesso == prima - 1) return 8 - prima;
    return 0;
}
