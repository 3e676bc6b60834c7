// libFuzzer target of the document line readers: the input is a document text; its lines are
// walked as a loader walks them and every data line goes through the check pass and then, when
// it passes, through the reader that writes. Nothing may crash or reach past an array.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/reader.h"
#include "document/reader_common.h"
#include "model/store.h"
#include "platform/text_list.h"

namespace {

bool tag_documento(const std::string& t) {
    static const char* tags[] = {"linee", "segmenti", "cilindri", "giunzioni", "sorgenti", "commenti", "valvole",
                                 "porte", "simboli", "programmi", "chiamate", "pulsanti", "lampade", "regione",
                                 "europa_come", "bordo_etichette", "connetto_globale", "morsetti_come",
                                 "griglia_come", "bucato_come", "alimenti", "scarichi", "tra_lin", "tra_rot"};
    for (const char* tag : tags)
        if (t == tag) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int eseguiti = 0;
    if (++eseguiti % 64 == 0) ripristina_store_iniziale();
    if (size == 0) return 0;
    // The first byte picks the format and whether the document is imported.
    const uint8_t scelta = data[0];
    modo_importa = (scelta & 4) ? 1 : 0;
    TextList righe;
    righe.set_text(decode_file_bytes(std::string(reinterpret_cast<const char*>(data + 1), size - 1)));
    std::string tag;
    for (const std::string& riga : righe.lines()) {
        if (tag_documento(riga)) {
            tag = riga;
            continue;
        }
        switch (scelta % 3) {
        case 0: read_pn2_line(riga, tag); break;
        case 1: read_pn0_line(riga, tag); break;
        default: read_pn8_line(riga, tag); break;
        }
    }
    modo_importa = 0;
    return 0;
}
