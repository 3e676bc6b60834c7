// The line readers of the three document formats (".pn2", the undo and redo snapshots, and the
// older ".pn0" and ".pn8"): one branch per section. The older formats lay some sections out
// differently (the section readers take the format); ".pn8" has no PLC sections, and only ".pn2"
// has the settings and work-cell sections.
#include "document/load_services.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"

namespace {

// The settings tags, each handed to leggi_impostazione with the tag itself; the dispatcher asks
// for them only in a ".pn2" line.
bool impostazione(std::string_view tag) {
    return tag == "bucato_come" || tag == "europa_come" || tag == "bordo_etichette" ||
           tag == "connetto_globale" || tag == "morsetti_come" || tag == "griglia_come";
}

// Reads one data line through the branch of its tag. A tag no branch knows, or one the format
// lacks (a PLC tag in ".pn8", a settings or work-cell tag outside ".pn2"), reads nothing. The
// section readers shown return after their checks while lettura_solo_verifica is set, so one call
// either checks or writes.
void leggi_riga_formato(const std::string& riga, const std::string& tag, formato_documento f) {
    const campi_riga c(riga);
    const bool con_plc = f != formato_documento::pn8;
    const bool recente = f == formato_documento::pn2;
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
    else if (tag == "regione")
        leggi_regione(c);
    else if (con_plc && tag == "lampade")
        leggi_sezione_lampade(c, f);
    else if (con_plc && tag == "pulsanti")
        leggi_sezione_pulsanti(c, f);
    else if (con_plc && tag == "chiamate")
        leggi_sezione_chiamate(c);
    else if (con_plc && tag == "programmi")
        leggi_sezione_programmi(c);
    else if (recente && impostazione(tag))
        leggi_impostazione(tag, c);
    else if (recente && tag == "tra_rot")
        leggi_sezione_tra_rot(c);
    else if (recente && tag == "tra_lin")
        leggi_sezione_tra_lin(c);
    else if (recente && tag == "scarichi")
        leggi_sezione_scarichi(c);
    else if (recente && tag == "alimenti")
        leggi_sezione_alimenti(c);
    // Runs after every ".pn2" line, whether a branch matched or not, but only in the writing pass.
    if (recente && !lettura_solo_verifica) servizi_documento().aggiorna_segni_menu();
}

// Reads a line twice: first with lettura_solo_verifica set, where a refused field throws before
// anything is stored, then again to write. A throw in the first pass skips the second, so a
// damaged line changes nothing.
void leggi_riga_controllata(const std::string& riga, const std::string& tag, formato_documento f) {
    senza_errori([&] {
        // Check first so that a damaged line writes nothing.
        lettura_solo_verifica = true;
        leggi_riga_formato(riga, tag, f);
        lettura_solo_verifica = false;
        leggi_riga_formato(riga, tag, f);
    });
    // Cleared again once senza_errori returns, because a throw in the check pass skips the reset
    // inside; a flag left set would make every later line check only.
    lettura_solo_verifica = false;
}

} // namespace

// The verified variants read in one pass, without the check pass or senza_errori: a refusal
// reaches the caller, and the flag's current value decides whether the line is written.
void leggi_riga_pn2_verificata(const std::string& riga, const std::string& tag) {
    leggi_riga_formato(riga, tag, formato_documento::pn2);
}
void leggi_riga_pn0_verificata(const std::string& riga, const std::string& tag) {
    leggi_riga_formato(riga, tag, formato_documento::pn0);
}
void leggi_riga_pn8_verificata(const std::string& riga, const std::string& tag) {
    leggi_riga_formato(riga, tag, formato_documento::pn8);
}

void leggi_riga_pn2(std::string riga, std::string tag) {
    leggi_riga_controllata(riga, tag, formato_documento::pn2);
}
void leggi_riga_pn0(std::string riga, std::string tag) {
    leggi_riga_controllata(riga, tag, formato_documento::pn0);
}
void leggi_riga_pn8(std::string riga, std::string tag) {
    leggi_riga_controllata(riga, tag, formato_documento::pn8);
}
