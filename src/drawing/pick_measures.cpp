#include "drawing/pick_measures.h"

#include "app/globals.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"

void imposta_carattere_livello(CanvasFont& font) {
    switch (livello_zoom) {
    case 1:
        font.name = "Small Fonts";
        font.size = 5;
        break;
    case 2:
        font.name = "Small Fonts";
        font.size = 7;
        break;
    case 5:
        font.size = 12;
        break;
    case 6:
        font.size = 14;
        break;
    default:
        break;
    }
}

CanvasFont carattere_etichette(FamigliaEtichette famiglia) {
    CanvasFont f = sheet_canvas().font;
    imposta_carattere_livello(f);
    if (famiglia == FamigliaEtichette::cilindri_valvole && livello_zoom == 2) f.size = 5;
    return f;
}

MisuraTesto misura_testo(const CanvasFont& font, const std::string& testo) {
    Canvas& c = sheet_canvas();
    const CanvasFont salvato = c.font;
    c.font = font;
    const MisuraTesto m{c.text_width(testo), c.text_height(testo)};
    c.font = salvato;
    return m;
}

namespace {

// Half the name's width on the main window's own font, scaled down at levels 1 and 2; 0 when it
// does not reach past three grid steps.
int meta_larghezza_nome(const cilindro& c) {
    int meta = tela_finestra().text_width(c.get_nome()) / 2;
    if (livello_zoom == 2) meta = static_cast<int>(meta * 0.85);
    if (livello_zoom == 1) meta = static_cast<int>(meta * 0.7);
    return meta - 3 * passo_griglia > 0 ? meta : 0;
}

} // namespace

int semilarghezza_riquadro_bobina(int i) {
    if (i < 1 || i >= max_cilindri) return 0;
    const cilindro& c = cilindri[static_cast<size_t>(i)];
    const int p = passo_griglia;
    if (c.get_orientamento() == "sotto" && c.get_tipo() == "quadro") {
        if (etichettatura_contatti == "iec") return 3 * p;
        if (etichettatura_contatti != "letterale") return 0;
        const int w = tela_finestra().text_width(c.get_nome());
        return w < p ? 3 * p : static_cast<int>(w / 2 + 2.5 * p);
    }
    const int m = meta_larghezza_nome(c);
    return m == 0 ? 3 * p : m + 3;
}

int larghezza_nome_indicatore(const std::string& nome) {
    CanvasFont f;
    f.name = "Arial";
    f.size = 12;
    f.bold = true;
    return misura_testo(f, " " + nome + " ").larghezza;
}
