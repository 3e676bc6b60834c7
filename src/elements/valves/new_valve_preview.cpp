// The preview of the new-valve dialog: which named picture each image of Panel1 shows, its size
// and place; the symbol itself is drawn by the sheet's painters.
#include <QLabel>
#include <QRadioButton>
#include <string>

#include "elements/valves/new_valve_form.h"
#include "elements/valves/valve_preview_layout.h"

namespace {

// Uses mostra_figura's default archive, so every control picture named in this file comes from
// "Tcopia".
void mostra(QLabel* immagine, const std::string& figura) {
    mostra_figura(immagine, figura);
}

} // namespace

// The buttons are tested in this order. With none checked the result is "", which the layout
// helpers take as "name no picture".
std::string Tnew_valve::orientamento_scelto() const {
    return ori_nor->isChecked()   ? "ori_nor"
           : ori_cap->isChecked() ? "ori_cap"
           : ver_sin->isChecked() ? "ver_sin"
           : ver_des->isChecked() ? "ver_des"
                                  : "";
}

void Tnew_valve::anteprima_due_posizioni() {
    // vie is the first checked of vie_2 to vie_5, or 0 if none is checked, which leaves the body
    // without a picture. A checked A gives type "A", anything else "B". Sizes and places are set
    // first; the controls' pictures are named afterwards.
    const int vie = vie_2->isChecked() ? 2 : vie_3->isChecked() ? 3 : vie_4->isChecked() ? 4 : vie_5->isChecked() ? 5 : 0;
    disponi_due_posizioni({Panel1, valv, azio_sin, azio_des, molla_sin, molla_des}, orientamento_scelto(), vie,
                          A->isChecked() ? "A" : "B");
    anteprima_azionamenti();
}

void Tnew_valve::anteprima_azionamenti() {
    // The same suffixes suffisso_orientamento gives. With no orientation checked no control
    // picture changes, but the preview is still redrawn.
    const char* dir = ori_nor->isChecked()   ? "SU"
                      : ver_des->isChecked() ? "DESTRA"
                      : ver_sin->isChecked() ? "SIN"
                      : ori_cap->isChecked() ? "GIU"
                                             : nullptr;
    if (dir) {
        const std::string d = dir;
        // For ori_cap and ver_sin the two images swap roles. With ori_cap and the lever, azio_des
        // shows "LEVA_GIU" and azio_sin shows "VUOTA_SU".
        const bool diritto = ori_nor->isChecked() || ver_des->isChecked();
        QLabel* sinistro = diritto ? azio_sin : azio_des;
        QLabel* destro = diritto ? azio_des : azio_sin;
        const std::string vuota = ori_nor->isChecked() || ori_cap->isChecked() ? "VUOTA_SU" : "VUOTA_DESTRA";
        // Only the first checked left choice applies. Lever and button also set the right image,
        // which a right choice below may then overwrite.
        if (lever->isChecked()) {
            mostra(sinistro, "LEVA_" + d);
            mostra(destro, vuota);
        } else if (pneumatic_left->isChecked()) {
            mostra(sinistro, "PN_" + d + "_LEFT");
        } else if (electric_left->isChecked()) {
            mostra(sinistro, "EL_" + d + "_LEFT");
        } else if (button_left->isChecked()) {
            mostra(sinistro, "PUL_" + d);
            mostra(destro, "MOLLA_" + d);
        } else if (rotella->isChecked()) {
            mostra(sinistro, "ROT_" + d);
        }
        // With no right choice checked, the right image keeps what the left choice or an earlier
        // preview gave it.
        if (spring->isChecked())
            mostra(destro, "MOLLA_" + d);
        else if (pneumatic_right->isChecked())
            mostra(destro, "PN_" + d + "_RIGTH");
        else if (electric_right->isChecked())
            // The stored picture of "<" carries the other spelling.
            mostra(destro, ver_sin->isChecked() ? "EL_SIN_RIGTH" : "EL_" + d + "_RIGHT");
    }
    disegna_anteprima();
}

void Tnew_valve::anteprima_tre_posizioni() {
    // The centre is "" when none is checked, and vie is 0 unless a 3-, 4- or 5-port button is
    // checked. Pilots are pne_mol or ele_mol, and they shift the controls' places.
    const char* centro = cen_chi->isChecked()   ? "chiusi"
                         : cen_ape->isChecked() ? "aperti"
                         : cen_blo->isChecked() ? "pressione"
                                                : "";
    const int vie = vie_3->isChecked() ? 3 : vie_4->isChecked() ? 4 : vie_5->isChecked() ? 5 : 0;
    disponi_tre_posizioni({Panel1, valv, azio_sin, azio_des, molla_sin, molla_des}, orientamento_scelto(),
                          pne_mol->isChecked() || ele_mol->isChecked(), vie, centro);
    anteprima_azionamenti_tre_posizioni();
}

void Tnew_valve::anteprima_azionamenti_tre_posizioni() {
    // With az "" and an orientation checked, no control picture is named, but both springs still
    // get a picture.
    const char* az = lev_mol->isChecked()   ? "LEV_MOL"
                     : lev_lev->isChecked() ? "LEV_LEV"
                     : pne_mol->isChecked() ? "PNE_MOL"
                     : ele_mol->isChecked() ? "ELE_MOL"
                                            : "";
    azionamenti_tre_posizioni({Panel1, valv, azio_sin, azio_des, molla_sin, molla_des}, orientamento_scelto(), az);
    disegna_anteprima();
}
