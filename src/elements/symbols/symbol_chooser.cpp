/*
 * Builds the shared symbol picker from two tables: dati gives each category's object names and
 * captions, posti places each kind radio inside its box. The constructor makes, per category, a
 * category radio, a kind box filled from tipi_simbolo(), an orientation box of four radios with
 * drawn arrows and a preview panel, then wires every radio to the dialog's optional handlers. The
 * query methods read back the checked radios, which aggiorna_anteprima and metti_figura turn into
 * a preview picture.
 */
#include "elements/symbols/symbol_chooser.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>

#include "drawing/symbol_preview.h"
#include "platform/forms/form.h"

namespace {

// One row per category, in the order of categorie; di() indexes categorie by the Categoria value,
// so the rows must keep the enum's order.
struct DatiCategoria {
    Categoria c;
    const char* bottone;
    const char* box;
    const char* inglese;
    const char* italiano;
    const char* box_inglese;
    const char* box_italiano;
    const char* prefisso; // of the orientation radios
    const char* pannello;
    const char* anteprima;
};

const DatiCategoria dati[4] = {
    {Categoria::flusso, "bot_reg_flu", "box_reg_flu", "Flow Controls", "Regolatori di flusso",
     " Flow Controls ", " Regolatori di flusso ", "T_", "Panel1", "figura_flussi"},
    {Categoria::pressione, "bot_reg_pre", "box_reg_press", "Pressure Controls", "Regolatori di pressione",
     " Pressure Controls ", " Regolatori di pressione ", "S_", "Panel2", "fig_press"},
    {Categoria::compressione, "bot_compress", "box_comp", "Compression Station", "Centrale di compressione",
     " Compression Station ", " Centrale di Compressione ", "C_", "Panel4", "figura_compress"},
    {Categoria::accessori, "bot_accessori", "box_access", "Accessories", "Accessori", " Accessories ",
     " Accessori ", "F_", "Panel3", "fig_accessori"},
};

// Kind radios in their boxes: left, top, width.
struct Posto {
    const char* radio;
    int x, y, w;
    bool visibile = true;
};
// Positions are relative to the kind box the radio sits in; the two rows marked false are made but
// kept hidden.
const Posto posti[] = {
    {"no_rit", 24, 32, 185},
    {"no_rit_pil_apre", 24, 56, 185},
    {"no_rit_pil_chiude", 24, 80, 188},
    {"stroz", 24, 104, 185},
    {"stroz_uni", 24, 128, 185},
    {"stroz_reg", 216, 32, 225},
    {"stroz_uni_reg", 216, 56, 233},
    {"farfalla_NC", 216, 80, 241},
    {"farfalla_NA", 216, 104, 241},
    {"scarico_rap", 216, 128, 241},
    {"valv_sic", 24, 64, 241},
    {"valv_reg", 24, 88, 257},
    {"valv_seq_1", 184, 16, 241, false},
    {"valv_seq_2", 184, 32, 249, false},
    {"compressor", 24, 48, 121},
    {"motor", 216, 48, 137},
    {"serbat", 24, 80, 153},
    {"pressost", 216, 80, 177},
    {"manom", 24, 112, 169},
    {"filtro", 16, 32, 201},
    {"condensa_man", 16, 56, 201},
    {"condensa_aut", 16, 80, 201},
    {"filtro_e_condensa_man", 16, 104, 241},
    {"filtro_e_sep_con_aut", 16, 128, 249},
    {"lubri", 272, 24, 185},
    {"raff", 272, 48, 185},
    {"risc", 272, 72, 185},
    {"essic", 272, 96, 193},
    {"FRML", 272, 120, 175},
    {"silenzio", 272, 144, 161},
};

// A linear search by radio name, nullptr when absent; the constructor uses the result without a
// check, so each kind's radio needs a row in posti.
const Posto* posto(const char* radio) {
    for (const Posto& p : posti)
        if (std::string(p.radio) == radio) return &p;
    return nullptr;
}

} // namespace

// The small direction arrows beside the orientation radios.
QPixmap freccia(int i) {
    QPixmap pm(17, 17);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    const QPoint tip[4] = {{8, 2}, {8, 14}, {14, 8}, {2, 8}};
    const QPoint coda[4] = {{8, 14}, {8, 2}, {2, 8}, {14, 8}};
    p.drawLine(coda[i], tip[i]);
    // Each arrow is 12 pixels long, so dividing by 12 gives a unit step: for index 0 d is (0,-1),
    // the normal n is (1,0), the base is (8,6) and the head is the triangle (8,2), (11,6), (5,6).
    const QPoint d = (tip[i] - coda[i]) / 12;
    const QPoint n(-d.y(), d.x());
    const QPoint base = tip[i] - d * 4;
    const QPoint tri[3] = {tip[i], base + n * 3, base - n * 3};
    p.drawPolygon(tri, 3);
    return pm;
}

void metti_figura(QLabel* immagine, const std::string& tipo, const std::string& orientamento) {
    const std::string nome = nome_figura(tipo, orientamento);
    // With no picture name the label keeps its old picture and figura property.
    if (nome.empty()) return;
    immagine->setPixmap(
        QPixmap::fromImage(figura_simbolo(tipo, orientamento, immagine->width(), immagine->height())));
    // The property names the picture shown, so a dialog can copy picture and name from one label
    // to another.
    immagine->setProperty("figura", QString::fromStdString(nome));
}

SceltaSimbolo::SceltaSimbolo(QWidget* gruppo, QWidget* contenitore, const DisposizioneScelta& d) {
    for (size_t k = 0; k < 4; ++k) {
        const DatiCategoria& dc = dati[k];
        CategoriaScelta& c = categorie[k];
        c.categoria = dc.c;
        c.bottone = new QRadioButton(dc.inglese, gruppo);
        c.bottone->setObjectName(dc.bottone);
        c.bottone->setGeometry(d.bottoni[k].x(), d.bottoni[k].y(), 180, 17);
        c.box = new QGroupBox(dc.box_inglese, contenitore);
        c.box->setObjectName(dc.box);
        // Every kind box starts at y 1000, out of sight; the dialog moves the chosen one into
        // view.
        c.box->setGeometry(24, 1000, d.box.width(), d.box.height());
        // Kinds keep the order of tipi_simbolo(), so the first kind of a category is the front of
        // c.tipi.
        for (const TipoSimbolo& t : tipi_simbolo()) {
            if (t.categoria != dc.c) continue;
            auto* r = new QRadioButton(t.inglese, c.box);
            r->setObjectName(t.radio);
            const Posto* p = posto(t.radio);
            r->setGeometry(p->x, p->y, p->w, 17);
            r->setVisible(p->visibile);
            c.tipi.push_back({&t, r});
        }
        c.orient = new QGroupBox(" Orientation ", c.box);
        c.orient->setObjectName(d.nomi_orient[k]);
        c.orient->setGeometry(QRect(d.orient_pos, d.orient_size));
        // The radios form a 2x2 grid; each arrow sits left of the left column or right of the
        // right column.
        const QPoint posti_ori[4] = {{32, 20}, {72, 20}, {32, 40}, {72, 40}};
        for (int i = 0; i < 4; ++i) {
            auto* r = new QRadioButton(c.orient);
            // The name joins the category prefix and orientamenti[i], so the orientation radios of
            // different categories get distinct names.
            r->setObjectName(QString(dc.prefisso) + orientamenti[i]);
            r->setGeometry(posti_ori[i].x(), posti_ori[i].y(), 17, 17);
            auto* a = new QLabel(c.orient);
            a->setPixmap(freccia(i));
            a->setGeometry(posti_ori[i].x() + (i % 2 == 0 ? -18 : 18), posti_ori[i].y(), 17, 17);
            c.ori[static_cast<size_t>(i)] = r;
        }
        // The third radio, beside the right-pointing arrow, is checked by default.
        c.ori[2]->setChecked(true);
        // The compression station gets a 124-pixel-wide panel instead of 64.
        const bool larga = dc.c == Categoria::compressione;
        c.pannello = new QFrame(c.box);
        c.pannello->setObjectName(dc.pannello);
        c.pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        c.pannello->setGeometry(QRect(larga ? d.anteprima_larga : d.anteprima, QSize(larga ? 124 : 64, 64)));
        c.anteprima = new QLabel(c.pannello);
        c.anteprima->setObjectName(dc.anteprima);
        c.anteprima->setGeometry(1, 1, larga ? 120 : 60, 60);
    }
    // The handlers are wired after all four categories exist and test the std::function at click
    // time, so the dialog may assign them later; pc points into this object's categorie member.
    for (CategoriaScelta& c : categorie) {
        CategoriaScelta* pc = &c;
        on_click(c.bottone, [this, pc] {
            if (su_categoria) su_categoria(*pc);
        });
        for (auto& [t, r] : c.tipi)
            on_click(r, [this, pc] {
                if (su_tipo) su_tipo(*pc);
            });
        for (QRadioButton* r : c.ori)
            on_click(r, [this, pc] {
                if (su_orientamento) su_orientamento(*pc);
            });
    }
}

QRadioButton* SceltaSimbolo::radio(const std::string& nome) const {
    // Looks at category radios, then kind radios by their table name, then orientation radios,
    // category by category; the first match wins.
    for (const CategoriaScelta& c : categorie) {
        if (c.bottone->objectName().toStdString() == nome) return c.bottone;
        for (const auto& [t, r] : c.tipi)
            if (nome == t->radio) return r;
        for (QRadioButton* r : c.ori)
            if (r->objectName().toStdString() == nome) return r;
    }
    return nullptr;
}

CategoriaScelta* SceltaSimbolo::categoria_scelta() {
    for (CategoriaScelta& c : categorie)
        if (c.bottone->isChecked()) return &c;
    return nullptr;
}

const TipoSimbolo* SceltaSimbolo::tipo_scelto(const CategoriaScelta& c) const {
    for (const auto& [t, r] : c.tipi)
        if (r->isChecked()) return t;
    return nullptr;
}

std::optional<std::string> SceltaSimbolo::orientamento_scelto(const CategoriaScelta& c) const {
    for (int i = 0; i < 4; ++i)
        if (c.ori[static_cast<size_t>(i)]->isChecked()) return orientamenti[i];
    return std::nullopt;
}

void SceltaSimbolo::aggiorna_anteprima(CategoriaScelta& c) {
    const TipoSimbolo* t = tipo_scelto(c);
    const std::optional<std::string> o = orientamento_scelto(c);
    if (t && o) metti_figura(c.anteprima, t->tipo, *o);
}

void SceltaSimbolo::didascalie(bool italiano) {
    // Only the table texts change; orientation radios carry no text, beside arrows that need none.
    for (size_t k = 0; k < 4; ++k) {
        CategoriaScelta& c = categorie[k];
        c.bottone->setText(italiano ? dati[k].italiano : dati[k].inglese);
        c.box->setTitle(italiano ? dati[k].box_italiano : dati[k].box_inglese);
        c.orient->setTitle(italiano ? " Orientamento " : " Orientation ");
        for (auto& [t, r] : c.tipi)
            r->setText(italiano ? t->italiano : t->inglese);
    }
}
