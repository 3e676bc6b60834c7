#include "simulation/engine/cell_links.h"

#include "model/store.h"

void azzera_collegamenti_cilindri() {
    for (int i = 1; i < max_cilindri; ++i) {
        cilindro& c = cilindri[static_cast<std::size_t>(i)];
        c.set_icona_collegata(0);
        c.set_bobina_collegata(0);
        c.set_icona_motore(0);
        c.set_parte_3d(0);
        c.set_seconda_parte_3d(0);
        c.set_piastra_3d(0);
        c.set_parte_alimentatore(0);
        c.set_velocita(0);
    }
}

int consegna_pezzo(int alimentatore_slot) {
    if (alimentatore_slot < 1 || alimentatore_slot >= max_alimentatori) return 0;
    const alimentatore& a = alimentatori[static_cast<std::size_t>(alimentatore_slot)];
    if (a.get_nome().empty()) return 0;
    int p = 0;
    for (int i = 1; i < max_pezzi && p == 0; ++i)
        if (pezzi[static_cast<std::size_t>(i)].get_nome().empty()) p = i;
    int b = 0;
    for (int i = 1; i < max_cilindri_3d && b == 0; ++i)
        if (cilindri_3d[static_cast<std::size_t>(i)].get_asse().empty()) b = i;
    if (p == 0 || b == 0) return 0;
    const std::string nome = std::to_string(p) + "_albero";
    cilindri_3d[static_cast<std::size_t>(b)].set_asse(nome);
    pezzo& nuovo = pezzi[static_cast<std::size_t>(p)];
    nuovo.set_nome(nome);
    nuovo.set_colore(a.get_colore_pezzo());
    nuovo.set_orientamento(a.get_orientamento_pezzo());
    nuovo.set_indice_corpo(b);
    nuovo.set_passo(0);
    return p;
}
