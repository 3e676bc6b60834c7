#pragma once
// The part the symbol library and the symbol edit dialog share: four categories, each with a box
// of kind radios, an orientation box of four radios and a preview drawn by the sheet's painter.
#include <QPoint>
#include <QSize>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "elements/symbols/symbol_kinds.h"

class QFrame;
class QPixmap;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

struct CategoriaScelta {
    Categoria categoria;
    QRadioButton* bottone = nullptr;    // the category radio
    QGroupBox* box = nullptr;           // its kind box
    QGroupBox* orient = nullptr;        // its orientation box
    std::array<QRadioButton*, 4> ori{}; // "su", "giu", "des", "sin"
    QFrame* pannello = nullptr;
    QLabel* anteprima = nullptr; // holds the picture; its property "figura" names it
    std::vector<std::pair<const TipoSimbolo*, QRadioButton*>> tipi;
};

struct DisposizioneScelta {
    // Category radios: flow, pressure, compression, accessories.
    std::array<QPoint, 4> bottoni;
    QSize box;
    QPoint orient_pos;
    QSize orient_size;
    QPoint anteprima;                       // preview panel
    QPoint anteprima_larga;                 // the compression station's
    std::array<const char*, 4> nomi_orient; // orientation boxes by category
};

class SceltaSimbolo {
  public:
    // Category radios go into `gruppo`, the kind boxes into `contenitore`.
    SceltaSimbolo(QWidget* gruppo, QWidget* contenitore, const DisposizioneScelta& d);

    std::array<CategoriaScelta, 4> categorie; // flow, pressure, compression, accessories
    CategoriaScelta& di(Categoria c) { return categorie[static_cast<size_t>(c)]; }
    QRadioButton* radio(const std::string& nome) const;

    // The checked category, kind and orientation.
    CategoriaScelta* categoria_scelta();
    const TipoSimbolo* tipo_scelto(const CategoriaScelta& c) const;
    std::optional<std::string> orientamento_scelto(const CategoriaScelta& c) const;
    // Puts the picture of the checked kind and orientation in the category's preview; with
    // nothing checked the picture stays.
    void aggiorna_anteprima(CategoriaScelta& c);
    void didascalie(bool italiano);

    // Handlers the dialog gives: a category radio, a kind radio, an orientation radio clicked.
    std::function<void(CategoriaScelta&)> su_categoria;
    std::function<void(CategoriaScelta&)> su_tipo;
    std::function<void(CategoriaScelta&)> su_orientamento;
};

// The picture of a kind in an orientation as a preview shows it.
void metti_figura(QLabel* immagine, const std::string& tipo, const std::string& orientamento);

// The small arrow beside an orientation radio: 0 up, 1 down, 2 right, 3 left.
QPixmap freccia(int i);
