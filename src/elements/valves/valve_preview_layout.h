#pragma once
// The layout both valve dialogs give their preview: the named images of Panel1 (body, controls,
// springs), their sizes and places, and which picture each stands for. The symbol itself is drawn
// by the sheet's painters (figura_valvola).
#include <string>

class QLabel;

struct ImmaginiValvola {
    QLabel *pannello, *valv, *azio_sin, *azio_des, *molla_sin, *molla_des;
};

// Names the picture an image stands for, and the hidden form that keeps it.
void mostra_figura(QLabel* immagine, const std::string& figura, const char* archivio = "Tcopia");

// Orientation suffix of the control pictures: "SU", "GIU", "DESTRA", "SIN" ("" for another tag).
std::string suffisso_orientamento(const std::string& orientamento);

// Two positions: sizes and places by the orientation, and the body picture for the ports (0:
// none) and the type letter ("A" or another).
void disponi_due_posizioni(const ImmaginiValvola& im, const std::string& orientamento, int vie,
                           const std::string& tipo);

// Three positions: sizes and places by the orientation and whether the actuation has pilots
// (pneumatic or electric with springs), and the body picture for the ports and centre
// ("chiusi", "aperti", "pressione"; "" for none).
void disponi_tre_posizioni(const ImmaginiValvola& im, const std::string& orientamento, bool piloti, int vie,
                           const std::string& centro);
// Three positions: the control and spring pictures and the springs' places for the actuation
// ("PNE_MOL", "ELE_MOL", "LEV_MOL", "LEV_LEV"; "" for none).
void azionamenti_tre_posizioni(const ImmaginiValvola& im, const std::string& orientamento,
                               const std::string& azionamento);
