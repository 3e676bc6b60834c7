/*
 * Defines the store's global element arrays and the globals that have a start-up value, and the
 * calls that put them back to that value. The slot lookups turn a number read from a record into a
 * pointer, or into none. Each nuovo_*_in call clears one slot of a record array together with the
 * arrays indexed by the same slot number. azzera_elementi_documento clears every element array
 * between documents. ripristina_store_iniziale calls it first, then also clears the tables no
 * document fills and the globals with an initial value.
 */
#include "model/store.h"

std::array<punto, 300> punti_1;
std::array<punto, 300> punti_2;
// Value-initialised, so every plate starts not dragged; azzera_elementi_documento fills it with
// false again.
std::array<bool, 300> piastra_trascinata{};
u8 posizioni_cella_salvate = 0;
piastra piastra_appoggio_1;
// ripristina_store_iniziale sets this start-up value again, so a change to this initialiser needs
// the same change there.
std::string direzione_vista = "3d";
std::array<std::array<std::string, 20>, 1024> tabella_stringhe_1024_20;
std::array<cilindro3D, max_cilindri_3d> cilindri_3d;
std::array<std::string, 300> elenco_stringhe_300_a;
piastra piastra_appoggio_2;
std::array<piastra, max_piastre> piastre;
std::array<float, max_piastre> valori_piastre{};

// Slot 0 and numbers at or past the bound give nullptr. For example, 0 gives none, 299 gives
// &cilindri_3d[299] and 300 gives none. The caller tests for null before any use.
cilindro3D* parte_3d_slot(int slot) {
    return slot >= 1 && slot < max_cilindri_3d ? &cilindri_3d[static_cast<std::size_t>(slot)] : nullptr;
}
// Same rule against max_piastre: the pointer is non-null only for slots 1 to 299.
piastra* piastra_slot(int slot) {
    return slot >= 1 && slot < max_piastre ? &piastre[static_cast<std::size_t>(slot)] : nullptr;
}
std::array<std::string, 1000> elenco_stringhe_1000;
std::array<logico, max_logici> logici;
std::array<labella, max_cilindri> etichette_nome_cilindro;
std::array<labella, max_valvole> etichette_nome_valvola;
std::array<labella, max_cilindri> etichette_primo_finecorsa;
std::array<labella, max_cilindri> etichette_secondo_finecorsa;
std::array<labella, max_valvole> etichette_primo_solenoide;
std::array<labella, max_valvole> etichette_secondo_solenoide;
std::array<labella, max_testi> testi;
std::string lingua_corrente = "Inglese";
std::array<sorgente, max_sorgenti> sorgenti;
std::array<giunzione, max_giunzioni> giunzioni;
std::array<simbolo, max_simboli> simboli;
std::array<std::string, 100> elenco_stringhe_100_b;
std::array<linea, max_linee> linee;
std::array<tracciato, max_linee> tracciati;
std::array<elenco_giunzioni, max_linee> giunzioni_su_linea;
std::array<elenco_collegamenti, max_collegamenti_linea> collegamenti_linea_2;
double fattore_zoom_3d = 1.0;
int modo_snap = 0;

std::string prefisso_interno = "123_321";
std::array<labella, max_logici> etichette_logici;
std::array<modulo_seq, max_logici> tabelle_seq;
std::array<std::string, max_logici> fasi_temporizzatori;

std::array<valvola, max_valvole> valvole;

std::array<programma, max_programmi> programmi;
std::array<chiamata, max_chiamate> chiamate;
std::array<pulsante, max_pulsanti> pulsanti;
std::array<labella, max_pulsanti> etichette_nome_pulsanti;
std::array<labella, max_pulsanti> etichette_indirizzo_pulsanti;
std::array<labella, max_lampade> etichette_nome_lampade;
std::array<labella, max_lampade> etichette_indirizzo_lampade;
std::array<lampada, max_lampade> lampade;
std::string modo_programma;

std::array<robot, max_robot> elenco_robot;

std::array<pezzo, max_pezzi> pezzi;
std::array<coppia_testi, max_ordine_disegno_3d> ordine_disegno_3d;
std::array<coppia_testi, 100> ordine_robot_3d;
std::array<alimentatore, max_alimentatori> alimentatori;
std::array<scaricatore, max_scaricatori> scaricatori;

std::array<traspo, capacita_trasportatori> trasportatori_lineari;
std::array<traspo, capacita_trasportatori> trasportatori_rotativi;
// Each row holds celle_per_trasportatore + 1 = 21 ints, so cells 1 to 20 index it directly and
// index 0 goes unused. Zero-initialised means every cell starts free.
std::array<std::array<int, celle_per_trasportatore + 1>, max_trasportatori_lineari>
    celle_trasportatori_lineari{};
std::array<std::array<int, celle_per_trasportatore + 1>, max_trasportatori_rotativi>
    celle_trasportatori_rotativi{};

std::array<cilindro, max_cilindri> cilindri;

std::array<labella, capacita_etichette_motori> etichette_testo_motori;
std::array<labella, capacita_etichette_motori> etichette_contatto_motori;
std::array<labella, capacita_etichette_motori> etichette_indirizzo_motori;
std::array<motore, capacita_motori> motori;

namespace {
// Assigned from one default record: the slots' strings keep their buffers, so the reset of a full
// document allocates and frees nothing.
template <typename A> void reset_all(A& array) {
    static const typename A::value_type vuoto{};
    for (auto& slot : array)
        slot = vuoto;
}
} // namespace

namespace {
// Clears one slot the way reset_all clears them all, then hands back that record. The slot is used
// as an index with no check, so the caller keeps it within the array.
template <typename A> typename A::value_type& afresh(A& array, int slot) {
    static const typename A::value_type vuoto{};
    auto& r = array[static_cast<std::size_t>(slot)];
    r = vuoto;
    return r;
}
} // namespace

// The three label arrays and velocita_cilindri are indexed by the cylinder's own slot, so they are
// cleared at the same index. The record is cleared last, and its reference is what the call
// returns.
cilindro& nuovo_cilindro_in(int slot) {
    afresh(etichette_nome_cilindro, slot);
    afresh(etichette_primo_finecorsa, slot);
    afresh(etichette_secondo_finecorsa, slot);
    velocita_cilindri[static_cast<std::size_t>(slot)] = 0.0f;
    return afresh(cilindri, slot);
}

// The name label and both solenoid labels live at the valve's slot in their own arrays and start
// blank with it.
valvola& nuova_valvola_in(int slot) {
    afresh(etichette_nome_valvola, slot);
    afresh(etichette_primo_solenoide, slot);
    afresh(etichette_secondo_solenoide, slot);
    return afresh(valvole, slot);
}

// A line's vertices and its list of joints sit at the line's own slot in tracciati and
// giunzioni_su_linea, and are cleared with it.
linea& nuova_linea_in(int slot) {
    afresh(tracciati, slot);
    afresh(giunzioni_su_linea, slot);
    return afresh(linee, slot);
}

giunzione& nuova_giunzione_in(int slot) {
    return afresh(giunzioni, slot);
}

sorgente& nuova_sorgente_in(int slot) {
    return afresh(sorgenti, slot);
}

simbolo& nuovo_simbolo_in(int slot) {
    return afresh(simboli, slot);
}

labella& nuovo_testo_in(int slot) {
    return afresh(testi, slot);
}

// Leaves tabella_stringhe_1024_20, elenco_stringhe_1000 and the globals with an initial value as
// they are; only ripristina_store_iniziale puts those back.
void azzera_elementi_documento() {
    reset_all(punti_1);
    reset_all(punti_2);
    piastra_trascinata.fill(false);
    posizioni_cella_salvate = 0;
    // The two single plate records are not arrays, so each is assigned a fresh default instead.
    piastra_appoggio_1 = piastra{};
    piastra_appoggio_2 = piastra{};
    reset_all(cilindri_3d);
    reset_all(elenco_stringhe_300_a);
    reset_all(piastre);
    valori_piastre.fill(0.0f);
    reset_all(logici);
    reset_all(etichette_nome_cilindro);
    reset_all(etichette_nome_valvola);
    reset_all(etichette_primo_finecorsa);
    reset_all(etichette_secondo_finecorsa);
    reset_all(etichette_primo_solenoide);
    reset_all(etichette_secondo_solenoide);
    reset_all(testi);
    reset_all(sorgenti);
    reset_all(giunzioni);
    reset_all(simboli);
    reset_all(elenco_stringhe_100_b);
    reset_all(linee);
    reset_all(tracciati);
    reset_all(giunzioni_su_linea);
    reset_all(collegamenti_linea_2);
    reset_all(etichette_logici);
    reset_all(tabelle_seq);
    reset_all(fasi_temporizzatori);
    reset_all(valvole);
    reset_all(programmi);
    reset_all(chiamate);
    reset_all(pulsanti);
    reset_all(etichette_nome_pulsanti);
    reset_all(etichette_indirizzo_pulsanti);
    reset_all(etichette_nome_lampade);
    reset_all(etichette_indirizzo_lampade);
    reset_all(lampade);
    reset_all(elenco_robot);
    reset_all(pezzi);
    reset_all(ordine_disegno_3d);
    reset_all(ordine_robot_3d);
    reset_all(alimentatori);
    reset_all(scaricatori);
    reset_all(trasportatori_lineari);
    reset_all(trasportatori_rotativi);
    // Every row, index 0 included, is set to 0, which marks all cells of every conveyor free.
    for (auto& grid : celle_trasportatori_lineari)
        grid.fill(0);
    for (auto& grid : celle_trasportatori_rotativi)
        grid.fill(0);
    reset_all(cilindri);
    // Plain value arrays are filled with zero directly, alongside the record arrays they pair
    // with.
    velocita_cilindri.fill(0.0f);
    numeri_timer_occupati.fill(0);
    reset_all(etichette_testo_motori);
    reset_all(etichette_contatto_motori);
    reset_all(etichette_indirizzo_motori);
    reset_all(motori);
}

void ripristina_store_iniziale() {
    // The element arrays go first, then the rest. Afterwards every value matches the initialisers
    // of the definitions above.
    azzera_elementi_documento();
    // Tables no document fills.
    for (auto& row : tabella_stringhe_1024_20)
        reset_all(row);
    reset_all(elenco_stringhe_1000);
    modo_programma.clear();
    // These strings and numbers repeat the initialisers above, so a change to one needs the same
    // change here.
    lingua_corrente = "Inglese";
    direzione_vista = "3d";
    prefisso_interno = "123_321";
    fattore_zoom_3d = 1.0;
    modo_snap = 0;
}
