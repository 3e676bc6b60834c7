// The reader of the older ".pn0" documents: the same sections with their own layouts.
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"

// Dispatches on the exact tag, and each tag reaches at most one branch. There are no settings keys
// and no tra_rot, tra_lin, scarichi or alimenti branches, so lines with those tags are skipped.
void leggi_riga_pn0_verificata(const std::string& riga, const std::string& tag) {
    const campi_riga c(riga);
    // Passed only to the readers whose field layout depends on the format.
    constexpr formato_documento f = formato_documento::pn0;
    if (tag == "lampade")
        leggi_sezione_lampade(c, f);
    else if (tag == "pulsanti")
        leggi_sezione_pulsanti(c, f);
    else if (tag == "chiamate")
        leggi_sezione_chiamate(c);
    else if (tag == "programmi")
        leggi_sezione_programmi(c);
    else if (tag == "regione")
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

// A check pass with lettura_solo_verifica set, then a writing pass. An errore_lettura from the
// first pass stops before anything is written.
void leggi_riga_pn0(std::string riga, std::string tag) {
    senza_errori([&] {
        lettura_solo_verifica = true;
        leggi_riga_pn0_verificata(riga, tag);
        lettura_solo_verifica = false;
        leggi_riga_pn0_verificata(riga, tag);
    });
    lettura_solo_verifica = false;
}
