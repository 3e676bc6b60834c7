// The reader of the older ".pn8" documents: circuit sections only, without PLC addresses.
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"

// Only circuit sections are read; tags for lamps, buttons, calls or programs match no branch and
// are skipped.
void leggi_riga_pn8_verificata(const std::string& riga, const std::string& tag) {
    const campi_riga c(riga);
    constexpr formato_documento f = formato_documento::pn8;
    if (tag == "regione")
        leggi_regione(c);
    else if (tag == "cilindri")
        leggi_sezione_cilindri(c, f);
    else if (tag == "valvole")
        leggi_sezione_valvole(c, f);
    else if (tag == "linee")
        leggi_sezione_linee(c);
    else if (tag == "segmenti")
        leggi_sezione_segmenti(c);
    else if (tag == "sorgenti")
        leggi_sezione_sorgenti(c, f);
    else if (tag == "porte")
        leggi_sezione_porte(c, f);
    else if (tag == "commenti")
        leggi_sezione_commenti(c, f);
    else if (tag == "giunzioni")
        leggi_sezione_giunzioni(c);
    else if (tag == "simboli")
        leggi_sezione_simboli(c, f);
}

// A check pass with the flag set, then a writing pass; a read error in the first pass ends the
// call before any writing.
void leggi_riga_pn8(std::string riga, std::string tag) {
    senza_errori([&] {
        lettura_solo_verifica = true;
        leggi_riga_pn8_verificata(riga, tag);
        lettura_solo_verifica = false;
        leggi_riga_pn8_verificata(riga, tag);
    });
    // Clears the flag that a throw in the first pass leaves set.
    lettura_solo_verifica = false;
}
