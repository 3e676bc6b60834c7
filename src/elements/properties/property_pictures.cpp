#include "elements/properties/property_pictures.h"

#include "drawing/cylinder_preview.h"
#include "drawing/electric_actuators.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

struct Modello {
    const char* nome;
    const char* tipo;
    const char* orientamento;
    const char* etichettatura; // nullptr keeps the current one
    const char* regione;
    u8 monostabile;
    const char* lato;
};

const Modello modelli[] = {
    {"sol_vert_pulito", "quadro", "sotto", "letterale", nullptr, 1, ""},
    {"sol_vert_pulito_val", "quadro", "sotto", "iec", nullptr, 0, "destro"},
    {"sol_vert_pulito_val_sini", "quadro", "sotto", "iec", nullptr, 0, "sinistro"},
    {"sol_vert_pulito_val_mono", "quadro", "sotto", "iec", nullptr, 1, ""},
    {"sole_usa", "quadro", "destra", nullptr, nullptr, 1, ""},
    {"lampada_ITA", "lampada", "sotto", nullptr, "Europa", 0, ""},
    {"lampada_USA", "lampada", "destra", nullptr, "USA", 0, ""},
    {"vert", "motore", "sotto", nullptr, "Europa", 0, ""},
    {"oriz", "motore", "destra", nullptr, "USA", 0, ""},
    {"motore", "icona", "ori_des_vie_sotto", nullptr, nullptr, 0, ""},
};

// The symbol settings a picture needs, put back afterwards.
class Impostazioni {
  public:
    Impostazioni() : regione_(regione), etichettatura_(etichettatura_contatti) {}
    ~Impostazioni() {
        regione = regione_;
        etichettatura_contatti = etichettatura_;
    }
    Impostazioni(const Impostazioni&) = delete;
    Impostazioni& operator=(const Impostazioni&) = delete;

  private:
    std::string regione_, etichettatura_;
};

} // namespace

std::optional<QImage> figura_disegnata(const std::string& nome, int larghezza, int altezza) {
    for (const Modello& m : modelli) {
        if (nome != m.nome) continue;
        const Impostazioni vecchie;
        if (m.etichettatura) etichettatura_contatti = m.etichettatura;
        if (m.regione) regione = m.regione;
        cilindro c;
        c.set_nome("anteprima");
        c.set_tipo(m.tipo);
        c.set_orientamento(m.orientamento);
        c.set_monostabile(m.monostabile);
        c.set_lato(m.lato);
        c.set_primo_finecorsa(std::string(m.tipo) == "lampada" ? "white" : "");
        return figura_elemento_cilindri(c, larghezza, altezza, disegna_attuatore_elettrico);
    }
    return std::nullopt;
}
