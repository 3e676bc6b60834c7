/*
 * Reads one document line in any of the three formats. Each leggi_riga_* runs its dispatcher twice
 * over the same line: first with lettura_solo_verifica set, then with it cleared. senza_errori
 * swallows the errore_lettura that a bad field raises, so a line refused in the first pass never
 * reaches the second. Each dispatcher wraps the line in campi_riga and picks one section reader by
 * exact tag, and a tag it does not know is ignored. The ".pn2" dispatcher also takes the settings
 * keys and four more sections. The shared flag is left false when a call returns.
 */
#include "document/load_services.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"

namespace {

// Only errore_lettura is caught here; any other exception leaves the lambda and the caller.
template <typename F> void senza_errori(F&& leggi) {
    try {
        leggi();
    } catch (const errore_lettura&) {
        // The line is checked whole before anything is written, so nothing of it was stored.
    }
}

// The six settings keys all go to leggi_impostazione, which receives the tag itself to tell them
// apart.
bool impostazione(std::string_view tag) {
    return tag == "bucato_come" || tag == "europa_come" || tag == "bordo_etichette" ||
           tag == "connetto_globale" || tag == "morsetti_come" || tag == "griglia_come";
}

} // namespace

// Each tag matches at most one branch, so the order of the tests does not change the result; `f`
// goes only to the readers whose layout differs by format.
void leggi_riga_pn2_verificata(const std::string& riga, const std::string& tag) {
    const campi_riga c(riga);
    constexpr formato_documento f = formato_documento::pn2;
    if (tag == "cilindri")
        leggi_sezione_cilindri(c, f);
    else if (tag == "valvole")
        leggi_sezione_valvole(c, f);
    else if (tag == "linee")
        leggi_sezione_linee(c);
    else if (tag == "segmenti")
        leggi_sezione_segmenti(c);
    else if (tag == "sorgenti")
        leggi_sezione_sorgenti(c, f);
    else if (tag == "giunzioni")
        leggi_sezione_giunzioni(c);
    else if (tag == "porte")
        leggi_sezione_porte(c, f);
    else if (tag == "commenti")
        leggi_sezione_commenti(c, f);
    else if (tag == "simboli")
        leggi_sezione_simboli(c, f);
    else if (tag == "lampade")
        leggi_sezione_lampade(c, f);
    else if (tag == "pulsanti")
        leggi_sezione_pulsanti(c, f);
    else if (tag == "chiamate")
        leggi_sezione_chiamate(c);
    else if (tag == "programmi")
        leggi_sezione_programmi(c);
    else if (tag == "regione")
        leggi_regione(c);
    else if (impostazione(tag))
        leggi_impostazione(tag, c);
    else if (tag == "tra_rot")
        leggi_sezione_tra_rot(c);
    else if (tag == "tra_lin")
        leggi_sezione_tra_lin(c);
    else if (tag == "scarichi")
        leggi_sezione_scarichi(c);
    else if (tag == "alimenti")
        leggi_sezione_alimenti(c);
    // Runs only in the writing pass, and it also runs when no branch matched the tag.
    if (!lettura_solo_verifica) servizi_documento().aggiorna_segni_menu();
}

// Knows no settings keys and none of tra_rot, tra_lin, scarichi or alimenti, so those lines are
// skipped.
void leggi_riga_pn0_verificata(const std::string& riga, const std::string& tag) {
    const campi_riga c(riga);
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

// Lamps, buttons, calls and programs are not read in this format; such lines are skipped.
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

void leggi_riga_pn2(std::string riga, std::string tag) {
    senza_errori([&] {
        // Check first so that a damaged line writes nothing.
        lettura_solo_verifica = true;
        leggi_riga_pn2_verificata(riga, tag);
        lettura_solo_verifica = false;
        leggi_riga_pn2_verificata(riga, tag);
    });
    // Needed because a throw in the first pass skips the clearing at 179, and the flag would stay
    // set for the next line.
    lettura_solo_verifica = false;
}

void leggi_riga_pn0(std::string riga, std::string tag) {
    senza_errori([&] {
        // The same two passes as leggi_riga_pn2, with the ".pn0" dispatcher.
        lettura_solo_verifica = true;
        leggi_riga_pn0_verificata(riga, tag);
        lettura_solo_verifica = false;
        leggi_riga_pn0_verificata(riga, tag);
    });
    lettura_solo_verifica = false;
}

void leggi_riga_pn8(std::string riga, std::string tag) {
    senza_errori([&] {
        // The same two passes as leggi_riga_pn2, with the ".pn8" dispatcher.
        lettura_solo_verifica = true;
        leggi_riga_pn8_verificata(riga, tag);
        lettura_solo_verifica = false;
        leggi_riga_pn8_verificata(riga, tag);
    });
    lettura_solo_verifica = false;
}
