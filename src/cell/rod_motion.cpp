#include "cell/rod_motion.h"

#include <cmath>
#include <string>

#include "cell/axis_turns.h"
#include "cell/carried_parts.h"
#include "cell/visible_faces.h"
#include "model/store.h"

namespace {

struct asse_corsa {
    int vertice = 0;  // the axis partner of P9
    char libera = 0;  // the face that moves when the part stretches
    char fissa = 0;   // the face that stays
    double verso = 0; // +1: a retraction steps from the partner toward P9; -1: the other way
};

// By command and sense; an unknown command or sense moves nothing.
asse_corsa asse_di(const std::string& comando, const std::string& senso) {
    const bool positivo = senso == "positivo";
    if (!positivo && senso != "negativo") return {};
    if (comando == "P1_P4") return positivo ? asse_corsa{12, 'C', 'E', 1} : asse_corsa{12, 'E', 'C', -1};
    if (comando == "P1_P2") return positivo ? asse_corsa{10, 'B', 'F', -1} : asse_corsa{10, 'F', 'B', 1};
    if (comando == "P1_P5") return positivo ? asse_corsa{13, 'A', 'D', -1} : asse_corsa{13, 'D', 'A', 1};
    return {};
}

// Whether corner P`vertice` is one of the four of the box face `faccia`.
bool nella_faccia(int vertice, char faccia) {
    for (int i : angoli_faccia(faccia))
        if (9 + i == vertice) return true;
    return false;
}

double distanza(punto p, punto q) {
    const punto d = differenza_punti(p, q);
    return std::sqrt(d.get_x() * d.get_x() + d.get_y() * d.get_y() + d.get_z() * d.get_z());
}

void scrivi_stato(cilindro3D& c) {
    const double p = c.get_posizione_stelo(), s = c.get_misura_1();
    c.set_occupazione(p == s ? "fuori" : (p != 0 ? "intermedio" : "dentro"));
    const punto p9 = c.get_vertice_9();
    c.set_x(distanza(p9, c.get_vertice_12()));
    c.set_y(distanza(p9, c.get_vertice_10()));
    c.set_z(distanza(p9, c.get_vertice_13()));
}

void muovi_stelo(int indice, int velocita, bool fuori) {
    if (indice < 1 || indice >= max_cilindri_3d) return;
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(indice)];
    const double corsa = c.get_misura_1();
    double p = c.get_posizione_stelo();
    double passo = velocita == 9 || velocita == 10 ? corsa : corsa * (1.0 / 7);
    // Already at the end it moves toward: nothing moves and nothing is carried.
    const double resto = fuori ? corsa - p : p;
    if (resto == 0) {
        scrivi_stato(c);
        return;
    }
    if (passo_raggiunge_fine(resto, passo, corsa)) {
        passo = resto;
        p = fuori ? corsa : 0;
    } else {
        p = fuori ? p + passo : p - passo;
    }
    c.set_posizione_stelo(p);

    const asse_corsa asse = asse_di(c.get_comando(), c.get_stato_stelo());
    const std::string& azionamento = c.get_azionamento();
    const bool presente = azionamento == "presente";
    if (asse.vertice == 0 || (!presente && azionamento != "assente")) {
        scrivi_stato(c);
        return;
    }
    const punto p9 = c.get_vertice_9();
    const punto spigolo = differenza_punti(p9, c.get_vertice(asse.vertice));
    const double lunghezza = distanza(p9, c.get_vertice(asse.vertice));
    const double fattore = lunghezza == 0 ? 0 : (fuori ? -asse.verso : asse.verso) * passo / lunghezza;
    const punto d(spigolo.get_x() * fattore, spigolo.get_y() * fattore, spigolo.get_z() * fattore);

    punto vertici[8];
    for (int k = 0; k < 8; ++k) {
        vertici[k] = c.get_vertice(9 + k);
        if (!presente || nella_faccia(9 + k, asse.libera)) vertici[k] = somma_punti(vertici[k], d);
    }
    c.set_vertici(vertici[0], vertici[1], vertici[2], vertici[3], vertici[4], vertici[5], vertici[6],
                  vertici[7]);

    record_mossi mossi;
    mossi.prendi_parte(indice);
    for (int k = 0; k < cilindro3D::voci_tabella; ++k)
        if (const int j = prendi_parte_nominata(c.leggi_tabella_testi_1(k), mossi))
            trasla_parte_in(j, d, mossi);
    // A stretching part leaves the plates on its fixed face where they are; a plate of the same
    // name elsewhere is the one carried.
    const std::string fissa(1, asse.fissa);
    for (int k = 0; k < cilindro3D::voci_tabella; ++k) {
        const std::string& nome = c.leggi_tabella_testi_2(k);
        if (nome.empty()) continue;
        for (int q = 1; q < max_piastre; ++q) {
            const piastra& pl = piastre[static_cast<std::size_t>(q)];
            if (pl.get_numero_moduli() != nome || (presente && pl.get_sensore_1() == fissa)) continue;
            if (mossi.prendi_piastra(q)) trasla_piastra_in(q, d, mossi);
            break;
        }
    }
    scrivi_stato(c);
}

} // namespace

bool passo_raggiunge_fine(double resto, double passo, double corsa) {
    return resto - passo <= std::fabs(corsa) * 1e-9;
}

void estendi_cilindro_3d(int indice, int velocita) {
    muovi_stelo(indice, velocita, true);
}

void ritrai_stelo_3d(int indice, int velocita) {
    muovi_stelo(indice, velocita, false);
}
