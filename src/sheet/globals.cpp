/*
 * Defines the sheet-wide state declared in globals.h and gives it start values. Its only logic is
 * forma_aria_fissata, which settles an air source's shape.
 */
#include "sheet/globals.h"

// The start sizes below match level 3's row of the zoom table in zoom_geometry.cpp (module 32,
// step 8, sizes 8, 8, 4). The sizes therefore agree with the level before aggiorna_misure_zoom
// first runs.
int livello_zoom = 3;
int passo_griglia = 8;
int modulo_griglia = 32;
int misura_zoom_1 = 8;
int misura_zoom_2 = 8;
int misura_zoom_3 = 4;
int scostamento_x = 0;
int scostamento_y = 0;
int posizione_massima_scorrimento = 60;
u8 griglia_visibile = 0;
std::string tipo_griglia;
u8 modo_snap_comandi = 0;

// clNavy until start-up sets the screen colour.
QColor colore_sfondo = QColor(0x00, 0x00, 0x80);
QColor colore_testo = Qt::black;
QColor colore_inattivo = Qt::black;
QColor colore_attivo = Qt::red;
QColor colore_carica = Qt::red;
QColor colore_scarica = Qt::blue;
// Black on black until the settings file "xxx.exe" or the background dialog sets them.
QColor colore_sfondo_3d = Qt::black;
QColor colore_contrasto_3d = Qt::black;

std::string regione;
std::string etichettatura_contatti;
std::string numerazione_morsetti;
std::string etichette_riquadrate;
u8 simbolo_cilindro_iso = 0;
std::string norma_porte;
std::string griglia_riferimento;
int righe_griglia_riferimento = 0;
int colonne_griglia_riferimento = 0;
std::string forma_sorgente_predefinita;

// A shape already given is kept as it is.
std::string forma_aria_fissata(const std::string& forma) {
    if (!forma.empty()) return forma;
    // The default is used only when it is one of the two known shapes. For example, a default of
    // "triangolo" gives "triangolo", while an empty or unknown default gives "palla".
    return forma_sorgente_predefinita == "palla" || forma_sorgente_predefinita == "triangolo"
               ? forma_sorgente_predefinita
               : "palla";
}

u8 righelli_visibili = 0;
u8 mostra_linee_cursore = 0;
u8 mostra_linee_trascinamento = 0;
u8 mostra_linee_nuova_linea = 0;

u8 vista_3d = 0;
u8 griglia_3d_visibile = 0;
u8 assi_3d_visibili = 0;
u8 simulazione_in_corso = 0;
u8 modo_passo_passo = 0;
u8 stampa_in_corso = 0;
std::string comando_corrente;

std::string cartella_programma;
std::string cartella_dati;
std::string cartella_esempi;
std::string cartella_manuali;
