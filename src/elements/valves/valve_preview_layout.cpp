/*
 * Sizes and places the preview's QLabel images on their panel, and names the picture each stands
 * for by setting the dynamic properties "figura" and "archivio" on it; drawing is left to whoever
 * reads them. dimensioni sizes the body and controls and centres the body on the panel. The two
 * layout functions then place the controls around the body's geometry and name the body picture.
 * azionamenti_tre_posizioni reads the geometry already set to place the springs, so for three
 * positions the layout must run before it, as the dialog calls them.
 */
#include "elements/valves/valve_preview_layout.h"

#include <QLabel>
#include <QVariant>

void mostra_figura(QLabel* immagine, const std::string& figura, const char* archivio) {
    // Only records the names. An image keeps them until it is named again, so a picture left
    // unnamed by a later preview stays.
    immagine->setProperty("figura", QString::fromStdString(figura));
    immagine->setProperty("archivio", archivio);
}

std::string suffisso_orientamento(const std::string& o) {
    return o == "ori_nor" ? "SU" : o == "ori_cap" ? "GIU" : o == "ver_des" ? "DESTRA" : o == "ver_sin" ? "SIN" : "";
}

namespace {

void dimensioni(const ImmaginiValvola& im, bool orizzontale, int lungo) {
    // Horizontal: body lungo by 40, controls 27 by 40; vertical swaps each pair. Two positions on
    // a 200 by 120 panel, ori_nor: body 56 by 40 at (72, 40).
    im.valv->resize(orizzontale ? lungo : 40, orizzontale ? 40 : lungo);
    for (QLabel* a : {im.azio_sin, im.azio_des})
        a->resize(orizzontale ? 27 : 40, orizzontale ? 40 : 27);
    im.valv->move(im.pannello->width() / 2 - im.valv->width() / 2,
                  im.pannello->height() / 2 - im.valv->height() / 2);
}

} // namespace

void disponi_due_posizioni(const ImmaginiValvola& im, const std::string& o, int vie, const std::string& tipo) {
    // The controls sit flush with the body: for the body at (72, 40), left at (45, 40), right at
    // (128, 40). An unknown orientation gets the vertical layout and no picture.
    const bool orizzontale = o == "ori_nor" || o == "ori_cap";
    dimensioni(im, orizzontale, 56);
    const QRect v = im.valv->geometry();
    if (orizzontale) {
        im.azio_sin->move(v.left() - im.azio_sin->width(), v.top());
        im.azio_des->move(v.left() + v.width(), v.top());
    } else {
        im.azio_sin->move(v.left(), v.top() - im.azio_sin->height());
        im.azio_des->move(v.left(), v.top() + v.height());
    }
    const std::string s = suffisso_orientamento(o);
    if (s.empty() || vie == 0) return;
    const bool a = tipo == "A";
    // Up to three ports the letter is "NC" for type "A", else "NA"; more ports use "A" or "B". So
    // 3 ports, "A", ori_nor gives "V3_NC_SU". Four-port pictures come from "Targo".
    const std::string lettera = vie <= 3 ? (a ? "NC" : "NA") : (a ? "A" : "B");
    mostra_figura(im.valv, "V" + std::to_string(vie) + "_" + lettera + "_" + s, vie == 4 ? "Targo" : "Tcopia");
}

void disponi_tre_posizioni(const ImmaginiValvola& im, const std::string& o, bool piloti, int vie,
                           const std::string& centro) {
    // The body is 83 long. On ori_nor with pilots on the 200 by 120 panel, the body is at (59,
    // 40), y is 40 + 13 - 6 = 47, left is at 32 and right at 142. On ori_cap without pilots, only
    // the left image moves, to the body's right.
    dimensioni(im, o == "ori_nor" || o == "ori_cap", 83);
    const QRect v = im.valv->geometry();
    const int L = v.left(), T = v.top(), W = v.width(), H = v.height();
    const int ws = im.azio_sin->width(), hs = im.azio_sin->height();
    if (o == "ori_nor") {
        const int y = piloti ? T + H / 3 - 6 : T - 6;
        im.azio_sin->move(L - ws, y);
        im.azio_des->move(L + W, y);
    } else if (o == "ori_cap") {
        if (piloti) {
            im.azio_sin->move(L - ws, T + H / 3 - 13);
            im.azio_des->move(L + W, T + H / 3 - 13);
        } else {
            im.azio_sin->move(L + W, T + H / 3 - 6);
        }
    } else if (o == "ver_des") {
        const int x = piloti ? L - 7 : L + 7;
        im.azio_sin->move(x, T - hs);
        im.azio_des->move(x, T + H);
    } else if (o == "ver_sin") {
        const int x = piloti ? L + 7 : L - 7;
        im.azio_sin->move(x, T + H);
        im.azio_des->move(x, T - hs);
    }
    // Vertical right is "DES" here, not the controls' "DESTRA".
    const std::string p = o == "ori_nor" ? "SU" : o == "ori_cap" ? "GIU" : o == "ver_des" ? "DES" : o == "ver_sin" ? "SIN" : "";
    if (p.empty()) return;
    // A three-port valve has its centre closed whatever is chosen.
    if (vie == 3)
        mostra_figura(im.valv, p + "_3_3_chiusi", "TForm20");
    else if ((vie == 4 || vie == 5) && !centro.empty())
        mostra_figura(im.valv, p + "_" + std::to_string(vie) + "_3_" + centro, "TForm20");
}

void azionamenti_tre_posizioni(const ImmaginiValvola& im, const std::string& o, const std::string& az) {
    // An unknown orientation changes nothing. Lever actuations show the straight lever on the left
    // and an empty image on the right.
    const std::string d = suffisso_orientamento(o);
    if (d.empty()) return;
    // The pilots of "ori_cap" show the pictures of "ori_nor".
    const std::string dp = o == "ori_cap" ? "SU" : d;
    const bool orizzontale = o == "ori_nor" || o == "ori_cap";
    if (az == "LEV_MOL" || az == "LEV_LEV") {
        mostra_figura(im.azio_sin, "LEVA_" + d + "_dritta");
        mostra_figura(im.azio_des, orizzontale ? "VUOTA_SU" : "VUOTA_DESTRA");
    } else if (az == "PNE_MOL") {
        mostra_figura(im.azio_sin, "PN_" + dp + "_LEFT");
        mostra_figura(im.azio_des, "PN_" + dp + "_RIGTH");
    } else if (az == "ELE_MOL") {
        mostra_figura(im.azio_sin, "EL_" + dp + "_LEFT");
        // The stored picture of "ver_sin" carries the other spelling.
        mostra_figura(im.azio_des, o == "ver_sin" ? "EL_SIN_RIGTH" : "EL_" + dp + "_RIGHT");
    }
    // LEV_LEV gives both springs the picture "vuota"; the others use the horizontal or vertical
    // spring.
    const std::string molla = az == "LEV_LEV" ? "vuota" : orizzontale ? "MOLLA_ORIZ" : "MOLLA_VERT";
    mostra_figura(im.molla_sin, molla);
    mostra_figura(im.molla_des, molla);
    // Springs move only for these three, so LEV_LEV and "" leave them where they were.
    if (az != "PNE_MOL" && az != "ELE_MOL" && az != "LEV_MOL") return;
    const QRect v = im.valv->geometry();
    const int L = v.left(), T = v.top(), W = v.width(), H = v.height();
    const int ws = im.azio_sin->width(), hs = im.azio_sin->height();
    const int hd = im.azio_des->height(), wd = im.azio_des->width();
    const bool lm = az == "LEV_MOL";
    QLabel* ms = im.molla_sin;
    QLabel* md = im.molla_des;
    if (o == "ori_nor") {
        // Example: ori_nor, body at (59, 40), controls 27 by 40: the right spring goes to (142,
        // 43), the left to (46, 43), or to (46, 60) for LEV_MOL.
        ms->move(L - ws + 14, lm ? T + hs - 20 : T + 3);
        md->move(L + W, T + 3);
    } else if (o == "ori_cap") {
        ms->move(L - ws + 14, lm ? T + 10 : T + hs - 13);
        md->move(L + W, T + hd - 13);
        // On ori_cap the two computed heights are swapped, so each spring takes the height worked
        // out for the other.
        const int a = ms->y(), b = md->y();
        ms->move(ms->x(), b);
        md->move(md->x(), a);
    } else if (o == "ver_des") {
        ms->move(lm ? L + 10 : L + ws - 13, T - hs + 14);
        md->move(L + wd - 13, T + H);
    } else if (o == "ver_sin") {
        ms->move(lm ? L + ws - 20 : L + 3, T + H);
        md->move(L + 3, T - hs + 14);
    }
}
