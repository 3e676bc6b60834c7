/*
 * Defines the shared records that a press on the sheet leaves behind, and the routines that clear
 * or query them. QV_DRAG_LIST is an X-macro that names each drag kind once. It is expanded to
 * define each kind's flag and slot pair, to test the flags and to clear them, so those three
 * cannot drift apart. The robot flags sit outside the list because both share one slot index.
 * azzera_stato_puntamento clears the drags, edit requests, rubber band, line and junction state in
 * one call.
 */
#include "editor/picking_records.h"

#include "editor/insert_commands.h"

// Both hold 0 until a press hits an element, and azzera_stato_puntamento returns them to 0.
u8 elemento_trovato = 0;
u8 gia_selezionato = 0;

// The header declares the same kinds through its own QV_DRAG lines. A kind added here must also be
// declared there to be reachable from other files; its flag and index names follow from its name.
#define QV_DRAG_LIST(X)                                                                                      \
    X(cilindro)                                                                                              \
    X(valvola)                                                                                               \
    X(linea)                                                                                                 \
    X(sorgente)                                                                                              \
    X(giunzione)                                                                                             \
    X(simbolo)                                                                                               \
    X(testo)                                                                                                 \
    X(logico)                                                                                                \
    X(memoria)                                                                                               \
    X(sequenziatore)                                                                                         \
    X(contatore)                                                                                             \
    X(temporizzatore)                                                                                        \
    X(programma)                                                                                             \
    X(chiamata)                                                                                              \
    X(pulsante)                                                                                              \
    X(lampada)                                                                                               \
    X(etichetta_nome_cilindro)                                                                               \
    X(etichetta_primo_finecorsa)                                                                             \
    X(etichetta_secondo_finecorsa)                                                                           \
    X(etichetta_nome_valvola)                                                                                \
    X(etichetta_primo_solenoide)                                                                             \
    X(etichetta_secondo_solenoide)                                                                           \
    X(etichetta_nome_pulsante)                                                                               \
    X(etichetta_indirizzo_pulsante)                                                                          \
    X(etichetta_nome_lampada)                                                                                \
    X(etichetta_indirizzo_lampada)                                                                           \
    X(etichetta_contatore)                                                                                   \
    X(alimentatore)                                                                                          \
    X(scaricatore)                                                                                           \
    X(trasportatore_lineare)                                                                                 \
    X(trasportatore_rotativo)

// Expands to two definitions per kind, e.g. cilindro_in_movimento and
// indice_cilindro_in_movimento.
#define QV_DEFINE(kind)                                                                                      \
    u8 kind##_in_movimento = 0;                                                                              \
    int indice_##kind##_in_movimento = 0;
// Thirty-one kinds, so sixty-two definitions, each starting at zero.
QV_DRAG_LIST(QV_DEFINE)
#undef QV_DEFINE
u8 robot_cartesiano_in_movimento = 0;
u8 robot_cilindrico_in_movimento = 0;
// There is one index for both robot kinds, so only one robot slot can be remembered as held at a
// time.
int indice_robot_in_movimento = 0;

bool trascinamento_in_corso() {
// Each kind expands to a trailing || test, and the leading false gives the chain something to
// start from; the result is true as soon as one flag equals 1.
#define QV_TEST(kind) || kind##_in_movimento == 1
    return false QV_DRAG_LIST(QV_TEST) || robot_cartesiano_in_movimento == 1 ||
           robot_cilindrico_in_movimento == 1;
#undef QV_TEST
}

bool trascinamento_cella_in_corso() {
    // Only the two robots and the four cell devices count; a flag other than 1 is treated as
    // clear.
    return robot_cilindrico_in_movimento == 1 || robot_cartesiano_in_movimento == 1 ||
           scaricatore_in_movimento == 1 || alimentatore_in_movimento == 1 ||
           trasportatore_rotativo_in_movimento == 1 || trasportatore_lineare_in_movimento == 1;
}

void azzera_trascinamenti() {
#define QV_CLEAR(kind)                                                                                       \
    kind##_in_movimento = 0;                                                                                 \
    indice_##kind##_in_movimento = 0;
    // Clears the same kinds the test reads, and the robot flags after them, so
    // trascinamento_in_corso returns false afterwards.
    QV_DRAG_LIST(QV_CLEAR)
#undef QV_CLEAR
    robot_cartesiano_in_movimento = 0;
    robot_cilindrico_in_movimento = 0;
    indice_robot_in_movimento = 0;
}

int origine_trascinamento_x = 0;
int origine_trascinamento_y = 0;
int presa_x = 0;
int presa_y = 0;

// There is one request per editor: attiva marks an editor waiting to be opened, and indice gives
// the slot it names. A new request must also be added to the list in azzera_richieste_modifica, or
// it survives a reset.
richiesta_modifica modifica_trasportatore_rotativo;
richiesta_modifica modifica_trasportatore_lineare;
richiesta_modifica modifica_alimentatore;
richiesta_modifica modifica_scaricatore;
richiesta_modifica modifica_robot_cartesiano;
richiesta_modifica modifica_robot_cilindrico;
richiesta_modifica modifica_lampada_plc;
richiesta_modifica modifica_lampada_temporizzatore;
richiesta_modifica modifica_lampada_contatore;
richiesta_modifica modifica_lampada_cablata;
richiesta_modifica modifica_pulsante;
richiesta_modifica modifica_chiamata;
richiesta_modifica modifica_programma;
richiesta_modifica modifica_testo;
richiesta_modifica modifica_porta;
richiesta_modifica modifica_rele;
richiesta_modifica modifica_solenoide;
richiesta_modifica modifica_lampadina;
richiesta_modifica modifica_motore;
richiesta_modifica modifica_icona;
richiesta_modifica modifica_cilindro;
richiesta_modifica modifica_valvola;
richiesta_modifica modifica_contatto;
richiesta_modifica modifica_memoria;
richiesta_modifica modifica_sequenziatore;
richiesta_modifica modifica_contatore;
richiesta_modifica modifica_temporizzatore;
richiesta_modifica modifica_linea;
richiesta_modifica modifica_sorgente;
richiesta_modifica modifica_simbolo;
richiesta_modifica modifica_giunzione;

u8 selezione_a_riquadro = 0;
int angolo_riquadro_x = 0;
int angolo_riquadro_y = 0;

// Line-drawing state; azzera_stato_puntamento returns every one of these to its start value, and
// empties the button string.
u8 comando_linea_attivo = 0;
u8 linea_iniziata = 0;
int vertici_linea_corrente = 0;
std::string tasto_linea;
int inizio_linea_x = 0;
int inizio_linea_y = 0;
u8 linea_chiusa = 0;
int ultima_linea_chiusa = 0;

u8 giunzione_da_posare = 0;
int puntatore_giunzione_x = 0;
int puntatore_giunzione_y = 0;

void azzera_richieste_modifica() {
    // The loop walks the addresses of all thirty-one requests so each one is reset in place; {}
    // gives attiva 0 and indice 0.
    for (richiesta_modifica* r : {&modifica_trasportatore_rotativo,
                                  &modifica_trasportatore_lineare,
                                  &modifica_alimentatore,
                                  &modifica_scaricatore,
                                  &modifica_robot_cartesiano,
                                  &modifica_robot_cilindrico,
                                  &modifica_lampada_plc,
                                  &modifica_lampada_temporizzatore,
                                  &modifica_lampada_contatore,
                                  &modifica_lampada_cablata,
                                  &modifica_pulsante,
                                  &modifica_chiamata,
                                  &modifica_programma,
                                  &modifica_testo,
                                  &modifica_porta,
                                  &modifica_rele,
                                  &modifica_solenoide,
                                  &modifica_lampadina,
                                  &modifica_motore,
                                  &modifica_icona,
                                  &modifica_cilindro,
                                  &modifica_valvola,
                                  &modifica_contatto,
                                  &modifica_memoria,
                                  &modifica_sequenziatore,
                                  &modifica_contatore,
                                  &modifica_temporizzatore,
                                  &modifica_linea,
                                  &modifica_sorgente,
                                  &modifica_simbolo,
                                  &modifica_giunzione})
        *r = {};
}

void azzera_stato_puntamento() {
    // Press results are cleared first, then the drag records through azzera_trascinamenti, so the
    // whole drag state returns to its start values.
    elemento_trovato = gia_selezionato = 0;
    azzera_trascinamenti();
    origine_trascinamento_x = origine_trascinamento_y = presa_x = presa_y = 0;
    azzera_richieste_modifica();
    selezione_a_riquadro = 0;
    angolo_riquadro_x = angolo_riquadro_y = 0;
    // The line and junction snap suspensions are cleared together with the line command flags.
    comando_linea_attivo = linea_iniziata = snap_sospeso_linea = snap_sospeso_giunzione = 0;
    vertici_linea_corrente = 0;
    tasto_linea.clear();
    inizio_linea_x = inizio_linea_y = 0;
    linea_chiusa = 0;
    ultima_linea_chiusa = 0;
    // The pending junction and its press point are cleared last; each assignment stands alone, so
    // the order of these resets does not matter.
    giunzione_da_posare = 0;
    puntatore_giunzione_x = puntatore_giunzione_y = 0;
}
