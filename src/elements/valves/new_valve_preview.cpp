// The preview of the new-valve dialog: which named picture each image of Panel1 shows, its size
// and place; the symbol itself is drawn by the sheet's painters.
#include <QLabel>
#include <QRadioButton>
#include <string>

#include "elements/valves/new_valve_form.h"

namespace {

void mostra(QLabel* immagine, const std::string& figura) {
    immagine->setProperty("figura", QString::fromStdString(figura));
}

} // namespace

void Tnew_valve::anteprima_due_posizioni() {
    const bool orizzontale = ori_nor->isChecked() || ori_cap->isChecked();
    if (orizzontale) {
        valv->resize(56, 40);
        azio_sin->resize(27, 40);
        azio_des->resize(27, 40);
    } else {
        valv->resize(40, 56);
        azio_sin->resize(40, 27);
        azio_des->resize(40, 27);
    }
    valv->move(Panel1->width() / 2 - valv->width() / 2, Panel1->height() / 2 - valv->height() / 2);
    const QRect v = valv->geometry();
    if (orizzontale) {
        azio_sin->move(v.left() - azio_sin->width(), v.top());
        azio_des->move(v.left() + v.width(), v.top());
    } else {
        azio_sin->move(v.left(), v.top() - azio_sin->height());
        azio_des->move(v.left(), v.top() + v.height());
    }
    const char* dir = ori_nor->isChecked()   ? "SU"
                      : ori_cap->isChecked() ? "GIU"
                      : ver_sin->isChecked() ? "SIN"
                      : ver_des->isChecked() ? "DESTRA"
                                             : nullptr;
    const int vie = vie_2->isChecked() ? 2 : vie_3->isChecked() ? 3 : vie_4->isChecked() ? 4 : vie_5->isChecked() ? 5 : 0;
    if (dir && vie) {
        const bool a = A->isChecked();
        const std::string tipo = vie <= 3 ? (a ? "NC" : "NA") : (a ? "A" : "B");
        mostra(valv, "V" + std::to_string(vie) + "_" + tipo + "_" + dir);
        valv->setProperty("archivio", vie == 4 ? "Targo" : "Tcopia");
    }
    anteprima_azionamenti();
}

void Tnew_valve::anteprima_azionamenti() {
    const char* dir = ori_nor->isChecked()   ? "SU"
                      : ver_des->isChecked() ? "DESTRA"
                      : ver_sin->isChecked() ? "SIN"
                      : ori_cap->isChecked() ? "GIU"
                                             : nullptr;
    if (dir) {
        const std::string d = dir;
        const bool diritto = ori_nor->isChecked() || ver_des->isChecked();
        QLabel* sinistro = diritto ? azio_sin : azio_des;
        QLabel* destro = diritto ? azio_des : azio_sin;
        const std::string vuota = ori_nor->isChecked() || ori_cap->isChecked() ? "VUOTA_SU" : "VUOTA_DESTRA";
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
    const bool orizzontale = ori_nor->isChecked() || ori_cap->isChecked();
    if (orizzontale) {
        valv->resize(83, 40);
        azio_sin->resize(27, 40);
        azio_des->resize(27, 40);
    } else {
        valv->resize(40, 83);
        azio_sin->resize(40, 27);
        azio_des->resize(40, 27);
    }
    valv->move(Panel1->width() / 2 - valv->width() / 2, Panel1->height() / 2 - valv->height() / 2);
    const QRect v = valv->geometry();
    const int L = v.left(), T = v.top(), W = v.width(), H = v.height();
    const int ws = azio_sin->width(), hs = azio_sin->height();
    const bool piloti = pne_mol->isChecked() || ele_mol->isChecked();
    if (ori_nor->isChecked()) {
        const int y = piloti ? T + H / 3 - 6 : T - 6;
        azio_sin->move(L - ws, y);
        azio_des->move(L + W, y);
    } else if (ori_cap->isChecked()) {
        if (piloti) {
            azio_sin->move(L - ws, T + H / 3 - 13);
            azio_des->move(L + W, T + H / 3 - 13);
        } else {
            azio_sin->move(L + W, T + H / 3 - 6);
        }
    } else if (ver_des->isChecked()) {
        const int x = piloti ? L - 7 : L + 7;
        azio_sin->move(x, T - hs);
        azio_des->move(x, T + H);
    } else if (ver_sin->isChecked()) {
        const int x = piloti ? L + 7 : L - 7;
        azio_sin->move(x, T + H);
        azio_des->move(x, T - hs);
    }
    const char* dir = ori_nor->isChecked()   ? "SU"
                      : ori_cap->isChecked() ? "GIU"
                      : ver_sin->isChecked() ? "SIN"
                      : ver_des->isChecked() ? "DES"
                                             : nullptr;
    const char* centro = vie_3->isChecked()     ? "chiusi"
                         : cen_chi->isChecked() ? "chiusi"
                         : cen_ape->isChecked() ? "aperti"
                         : cen_blo->isChecked() ? "pressione"
                                                : nullptr;
    const int vie = vie_3->isChecked() ? 3 : vie_4->isChecked() ? 4 : vie_5->isChecked() ? 5 : 0;
    if (dir && vie && centro) {
        mostra(valv, std::string(dir) + "_" + std::to_string(vie) + "_3_" + centro);
        valv->setProperty("archivio", "TForm20");
    }
    anteprima_azionamenti_tre_posizioni();
}

void Tnew_valve::anteprima_azionamenti_tre_posizioni() {
    const char* dir = ori_nor->isChecked()   ? "SU"
                      : ver_des->isChecked() ? "DESTRA"
                      : ver_sin->isChecked() ? "SIN"
                      : ori_cap->isChecked() ? "GIU"
                                             : nullptr;
    if (!dir) {
        disegna_anteprima();
        return;
    }
    const std::string d = dir;
    // The pilots of "\/" show the pictures of "/\".
    const std::string dp = ori_cap->isChecked() ? "SU" : d;
    const bool leve = lev_mol->isChecked() || lev_lev->isChecked();
    if (leve) {
        mostra(azio_sin, "LEVA_" + d + "_dritta");
        mostra(azio_des, ori_nor->isChecked() || ori_cap->isChecked() ? "VUOTA_SU" : "VUOTA_DESTRA");
    } else if (pne_mol->isChecked()) {
        mostra(azio_sin, "PN_" + dp + "_LEFT");
        mostra(azio_des, "PN_" + dp + "_RIGTH");
    } else if (ele_mol->isChecked()) {
        mostra(azio_sin, "EL_" + dp + "_LEFT");
        mostra(azio_des, ver_sin->isChecked() ? "EL_SIN_RIGTH" : "EL_" + dp + "_RIGHT");
    }
    const std::string molla = lev_lev->isChecked()                          ? "vuota"
                              : ori_nor->isChecked() || ori_cap->isChecked() ? "MOLLA_ORIZ"
                                                                              : "MOLLA_VERT";
    mostra(molla_sin, molla);
    mostra(molla_des, molla);
    if (pne_mol->isChecked() || lev_mol->isChecked() || ele_mol->isChecked()) {
        const QRect v = valv->geometry();
        const int L = v.left(), T = v.top(), W = v.width(), H = v.height();
        const int ws = azio_sin->width(), hs = azio_sin->height(), hd = azio_des->height(), wd = azio_des->width();
        const bool lm = lev_mol->isChecked();
        if (ori_nor->isChecked()) {
            molla_sin->move(L - ws + 14, lm ? T + hs - 20 : T + 3);
            molla_des->move(L + W, T + 3);
        } else if (ori_cap->isChecked()) {
            molla_sin->move(L - ws + 14, lm ? T + 10 : T + hs - 13);
            molla_des->move(L + W, T + hd - 13);
            const int a = molla_sin->y(), b = molla_des->y();
            molla_sin->move(molla_sin->x(), b);
            molla_des->move(molla_des->x(), a);
        } else if (ver_des->isChecked()) {
            molla_sin->move(lm ? L + 10 : L + ws - 13, T - hs + 14);
            molla_des->move(L + wd - 13, T + H);
        } else if (ver_sin->isChecked()) {
            molla_sin->move(lm ? L + ws - 20 : L + 3, T + H);
            molla_des->move(L + 3, T - hs + 14);
        }
    }
    disegna_anteprima();
}
