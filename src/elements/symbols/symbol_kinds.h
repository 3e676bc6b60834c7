#pragma once
// The pneumatic symbol kinds the dialogs offer: their tags, categories, radio buttons, captions
// and preview pictures.
#include <string>
#include <vector>

enum class Categoria { flusso, pressione, compressione, accessori };

struct TipoSimbolo {
    const char* tipo; // the tag stored in the record
    Categoria categoria;
    const char* radio; // its radio button in the dialogs
    const char* inglese;
    const char* italiano;
    const char* figure[4]; // picture names for "su", "giu", "des", "sin"
};

// The 30 kinds, each category in the order of its radios.
const std::vector<TipoSimbolo>& tipi_simbolo();
const TipoSimbolo* cerca_tipo_simbolo(const std::string& tipo);

// Picture name of a kind in an orientation ("" for an unknown kind or tag).
std::string nome_figura(const std::string& tipo, const std::string& orientamento);
// The compression station's pictures are 120 x 60, the others 60 x 60.
bool figura_larga(const std::string& tipo);

extern const char* const orientamenti[4]; // "su", "giu", "des", "sin"
