#include "document/load_services.h"

#include <cstdlib>

#include "app/globals.h"
#include "app/status_panels.h"
#include "app/zoom_geometry.h"
#include "document/containers.h"
#include "cell3d/cell_links.h"
#include "cell3d/robot_uninstall.h"
#include "editor/placement.h"
#include "model/store.h"
#include "simulation/engine/run_state_reset.h"

u8 piazzamento_in_attesa = 0;
int origine_piazzamento_x = 0;
int origine_piazzamento_y = 0;
int linea_in_costruzione = 0;
u8 nascondi_punti_marcati = 1;
u8 chiusura_in_corso = 0;
u8 salvataggio_annullato = 0;

namespace {

template <typename A> void deseleziona(A& array) {
    for (auto& r : array)
        r.set_selezionato(0);
}

void deseleziona_predefinito() {
    deseleziona(cilindri);
    deseleziona(valvole);
    deseleziona(linee);
    deseleziona(sorgenti);
    deseleziona(giunzioni);
    deseleziona(testi);
    deseleziona(logici);
    deseleziona(simboli);
    deseleziona(programmi);
    deseleziona(chiamate);
    deseleziona(pulsanti);
    deseleziona(lampade);
    deseleziona(etichette_nome_cilindro);
    deseleziona(etichette_primo_finecorsa);
    deseleziona(etichette_secondo_finecorsa);
    deseleziona(etichette_nome_valvola);
    deseleziona(etichette_primo_solenoide);
    deseleziona(etichette_secondo_solenoide);
    deseleziona(etichette_logici);
    deseleziona(etichette_nome_pulsanti);
    deseleziona(etichette_indirizzo_pulsanti);
    deseleziona(etichette_nome_lampade);
    deseleziona(etichette_indirizzo_lampade);
}

template <typename R> void sposta(R& r, int dx, int dy) {
    r.set_x(r.get_x() + dx);
    r.set_y(r.get_y() + dy);
}

// Moves every selected element, with the labels that belong to it, by whole grid units.
void sposta_selezione_predefinita(int dx, int dy, int, int) {
    for (int s = 1; s < max_cilindri; ++s) {
        if (!cilindri[s].get_selezionato()) continue;
        sposta(cilindri[s], dx, dy);
        sposta(etichette_nome_cilindro[s], dx, dy);
        sposta(etichette_primo_finecorsa[s], dx, dy);
        sposta(etichette_secondo_finecorsa[s], dx, dy);
    }
    for (int s = 1; s < max_valvole; ++s) {
        if (!valvole[s].get_selezionato()) continue;
        sposta(valvole[s], dx, dy);
        sposta(etichette_nome_valvola[s], dx, dy);
        sposta(etichette_primo_solenoide[s], dx, dy);
        sposta(etichette_secondo_solenoide[s], dx, dy);
    }
    for (int s = 1; s < max_linee; ++s) {
        if (!linee[s].get_selezionato()) continue;
        linea& l = linee[s];
        l.set_x_minimo(l.get_x_minimo() + dx);
        l.set_x_massimo(l.get_x_massimo() + dx);
        l.set_y_minimo(l.get_y_minimo() + dy);
        l.set_y_massimo(l.get_y_massimo() + dy);
        tracciato& t = tracciati[s];
        for (int i = 1; i <= t.get_numero_vertici() && i <= max_vertici; ++i) {
            t.set_x(i, t.get_x(i) + dx);
            t.set_y(i, t.get_y(i) + dy);
        }
    }
    for (int s = 1; s < max_sorgenti; ++s)
        if (sorgenti[s].get_selezionato()) sposta(sorgenti[s], dx, dy);
    for (int s = 1; s < max_giunzioni; ++s)
        if (giunzioni[s].get_selezionato()) sposta(giunzioni[s], dx, dy);
    for (int s = 1; s < max_testi; ++s)
        if (testi[s].get_selezionato()) sposta(testi[s], dx, dy);
    for (int s = 1; s < max_logici; ++s) {
        if (!logici[s].get_selezionato()) continue;
        sposta(logici[s], dx, dy);
        sposta(etichette_logici[s], dx, dy);
    }
    for (int s = 1; s < max_simboli; ++s)
        if (simboli[s].get_selezionato()) sposta(simboli[s], dx, dy);
    for (int s = 1; s < max_programmi; ++s) {
        if (!programmi[s].get_selezionato()) continue;
        programma& p = programmi[s];
        sposta(p, dx, dy);
        p.set_x_riserva(p.get_x_riserva() + dx);
        p.set_y_riserva(p.get_y_riserva() + dy);
    }
    for (int s = 1; s < max_chiamate; ++s)
        if (chiamate[s].get_selezionato()) sposta(chiamate[s], dx, dy);
    for (int s = 1; s < max_pulsanti; ++s) {
        if (!pulsanti[s].get_selezionato()) continue;
        sposta(pulsanti[s], dx, dy);
        sposta(etichette_nome_pulsanti[s], dx, dy);
        sposta(etichette_indirizzo_pulsanti[s], dx, dy);
    }
    for (int s = 1; s < max_lampade; ++s) {
        if (!lampade[s].get_selezionato()) continue;
        sposta(lampade[s], dx, dy);
        sposta(etichette_nome_lampade[s], dx, dy);
        sposta(etichette_indirizzo_lampade[s], dx, dy);
    }
}

void prepara_simboli_predefinito() {
    if (Azavorra.attrezzatura.empty()) return;
    const TextList& lista = Azavorra.attrezzatura;
    if (lista[lista.count() - 1] == "Europa,,") etichettatura_contatti = "letterale";
    servizi_documento().imposta_etichettatura_contatti("letterale");
    servizi_documento().aggiorna_simboli_elettrici("Europa");
}

void svuota_corpo(int indice) {
    if (indice > 0 && indice < max_cilindri_3d) cilindri_3d[indice] = cilindro3D{};
}

servizi_caricamento predefiniti() {
    servizi_caricamento s;
    s.aggiorna_segni_menu = [] {};
    s.applica_regione = [](const std::string& r) { regione = r; };
    s.aggiorna_simboli_elettrici = [](const std::string&) {};
    s.imposta_etichettatura_contatti = [](const std::string& e) {
        if (e == "letterale" || e == "iec") etichettatura_contatti = e;
    };
    s.prepara_simboli_elettrici = prepara_simboli_predefinito;
    s.abilita_nuovo_principale = [](bool) {};
    s.aggiorna_didascalia_griglia = [] {};
    s.aumenta_zoom = [] {
        if (livello_zoom < 6) imposta_livello_zoom(livello_zoom + 1);
    };
    s.riduci_zoom = [] {
        if (livello_zoom > 1) imposta_livello_zoom(livello_zoom - 1);
    };
    s.centra_mirino = [] {};
    s.mostra_nome_file = [](const std::string& testo) { imposta_pannello_stato(0, testo); };
    s.dai_fuoco_foglio = [] {};
    s.dimensioni_finestra = [] { return std::pair<int, int>{0, 0}; };
    s.termina_programma = [](int codice) { std::exit(codice); };
    s.chiudi_dialogo_apertura = [] {};
    s.mostra_dialogo_salva = [] {};
    s.chiedi_salvataggio = [](bool) { return risposta_salvataggio::annulla; };
    s.azzera_barre_scorrimento = [] {};
    s.deseleziona_tutto = deseleziona_predefinito;
    s.mostra_riquadro_selezione = [] { mostra_riquadro_selezione(); };
    s.sposta_selezione = sposta_selezione_predefinita;
    s.azzera_stato_simulazione = [] { azzera_stato_simulazione(); };
    s.ordina_parti_3d = [] {};
    s.passa_a_vista_2d = [] { vista_3d = 0; };
    s.disinstalla_robot_cartesiano = [](int i) { disinstalla_robot_cartesiano(i); };
    s.disinstalla_robot_cilindrico = [](int i) { disinstalla_robot_cilindrico(i); };
    s.rimuovi_alimentatore = [](int i) {
        if (i <= 0 || i >= max_alimentatori) return;
        svuota_corpo(alimentatori[i].get_indice_corpo());
        alimentatori[i] = alimentatore{};
    };
    s.rimuovi_scaricatore = [](int i) {
        if (i <= 0 || i >= max_scaricatori) return;
        svuota_corpo(scaricatori[i].get_indice_corpo());
        scaricatori[i] = scaricatore{};
    };
    s.rimuovi_trasportatore_lineare = [](int i) {
        if (i <= 0 || i >= max_trasportatori_lineari) return;
        svuota_corpo(trasportatori_lineari[i].get_indice_corpo());
        trasportatori_lineari[i] = traspo{};
    };
    s.rimuovi_trasportatore_rotativo = [](int i) {
        if (i <= 0 || i >= max_trasportatori_rotativi) return;
        const int p = trasportatori_rotativi[i].get_indice_piastra();
        if (p > 0 && p < max_piastre) piastre[p] = piastra{};
        trasportatori_rotativi[i] = traspo{};
    };
    s.scollega_parti_3d_cilindri = [] { azzera_collegamenti_cilindri(); };
    s.dimentica_etichette_cilindri = [] {};
    s.elimina_linee_difettose = [] {};
    return s;
}

servizi_caricamento& tabella() {
    static servizi_caricamento t = predefiniti();
    return t;
}

} // namespace

servizi_caricamento& servizi_documento() {
    return tabella();
}
void ripristina_servizi_documento() {
    tabella() = predefiniti();
}

void imposta_livello_zoom(int livello) {
    if (livello < 1 || livello > 6) return;
    livello_zoom = livello;
    aggiorna_misure_zoom(); // the one table of zoom sizes
}
