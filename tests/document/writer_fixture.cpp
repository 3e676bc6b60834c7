/*
 * Helpers shared by the writer tests, used in order. prepara_foglio_vuoto empties the store, the
 * lists and the undo and redo copies, and sets default settings. carica_esempio_documento fills
 * one cylinder, one valve, one line with its trace and one junction. scrivi_documento_intero
 * writes everything into the global copia.attrezzatura and returns it, and righe_sezione and campi
 * then take that text apart by section tag and by comma.
 */
#include "writer_fixture.h"

#include <set>

#include "sheet/globals.h"
#include "model/store.h"
#include "test_support.h"

void prepara_foglio_vuoto() {
    reset_store();
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    solo_selezione = 0;
    copia.attrezzatura.clear();
    copia.attrezzatura_selezione.clear();
    Azavorra.attrezzatura.clear();
    Azavorra.redo.clear();
    archivio2.lineare.clear();
    livello_zoom = 3;
    // These are the values the first settings case expects back, so a test that changes no setting
    // gets the European lines.
    regione = "Europa";
    simbolo_cilindro_iso = 0;
    etichettatura_contatti = "letterale";
    etichette_riquadrate = "no";
    norma_porte = "iso";
    numerazione_morsetti = "no";
    griglia_riferimento = "no";
    righe_griglia_riferimento = 0;
    colonne_griglia_riferimento = 0;
}

void carica_esempio_documento() {
    cilindro& a = cilindri[1];
    a.set_nome("A");
    a.set_x(10);
    a.set_y(20);
    a.set_tipo("doppio");
    a.set_stato_stelo("fuori"); // never written: the rod is saved "dentro"
    a.set_orientamento("ori_des_vie_sopra");
    a.set_primo_finecorsa("a0");
    a.set_secondo_finecorsa("a1");
    a.set_velocita(10);
    auto etichetta = [](labella& l, int x, int y, const std::string& contenuto) {
        l.set_presente(1);
        l.set_x(x);
        l.set_y(y);
        l.set_contenuto(contenuto);
    };
    etichetta(etichette_nome_cilindro[1], 12, 18, "nome");
    etichetta(etichette_primo_finecorsa[1], 8, 24, "nome");
    etichetta(etichette_secondo_finecorsa[1], 14, 24, "nome");

    valvola& v = valvole[1];
    v.set_nome("V1");
    v.set_x(10);
    v.set_y(30);
    v.set_tipo("A");
    v.set_posizione("NO");
    v.set_orientamento("ori_nor");
    v.set_comando_sinistro("LEVA");
    v.set_comando_destro("MOLLA");
    v.set_numero_vie(3);
    v.set_numero_posizioni(2);
    v.set_etichetta_sinistra("nome");
    v.set_etichetta_destra("nome");
    etichetta(etichette_nome_valvola[1], 6, 31, "nome");

    // The line runs vertically from (10,24) to (10,29), its trace repeats those two ends as
    // vertices, and the junction at (10,27) lies on it.
    linea& l = linee[1];
    l.set_presente(1);
    l.set_x_minimo(10);
    l.set_y_minimo(24);
    l.set_x_massimo(10);
    l.set_y_massimo(29);
    l.set_tratto("solid");
    l.set_snap(1);
    tracciato& t = tracciati[1];
    t.set_numero_vertici(2);
    t.set_x(1, 10);
    t.set_y(1, 24);
    t.set_x(2, 10);
    t.set_y(2, 29);

    giunzione& g = giunzioni[1];
    g.set_presente(1);
    g.set_x(10);
    g.set_y(27);
    g.set_snap(1);
}

const TextList& scrivi_documento_intero() {
    // The returned reference is the global list itself, so the next call clears and overwrites it.
    copia.attrezzatura.clear();
    write_all_sections(0);
    return copia.attrezzatura;
}

// Any line equal to a known tag ends the current section, and only the first section with that tag
// is read. Tracing "regione", "Europa,,", "bucato_come" with tag "regione" gives {"Europa,,"}; a
// missing tag gives an empty result.
std::vector<std::string> righe_sezione(const TextList& lista, const std::string& tag) {
    static const std::set<std::string> tags = {
        "cilindri",    "valvole",     "linee",           "segmenti",         "programmi",     "sorgenti",
        "giunzioni",   "commenti",    "porte",           "simboli",          "chiamate",      "pulsanti",
        "lampade",     "alimenti",    "scarichi",        "tra_lin",          "tra_rot",       "regione",
        "bucato_come", "europa_come", "bordo_etichette", "connetto_globale", "morsetti_come", "griglia_come"};
    std::vector<std::string> out;
    bool dentro = false;
    for (const auto& riga : lista.lines()) {
        if (tags.count(riga)) {
            if (dentro) break;
            dentro = riga == tag;
            continue;
        }
        if (dentro) out.push_back(riga);
    }
    return out;
}

// Starting with one empty field means "" gives {""}, and a trailing comma adds an empty last
// field: "no,0,0," gives {"no", "0", "0", ""}.
std::vector<std::string> campi(const std::string& riga) {
    std::vector<std::string> out(1);
    for (char c : riga) {
        if (c == ',')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}
