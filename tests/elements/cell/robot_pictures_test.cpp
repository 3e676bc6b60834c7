// The pictures of the robot dialogs: every layout and arrow drawn, each different from the
// others, and the document's cell and view left as they were.
#include <QCryptographicHash>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "cell/projection.h"
#include "elements/cell/robot_form_parts.h"
#include "elements/cell/robot_pictures.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

// The list holds every Cartesian layout name, then the eight side and gripper names (`sin_A`
// through `die_B`), then the four arrows, in that order.
std::vector<std::string> nomi_delle_figure() {
    std::vector<std::string> nomi;
    for (const opzioni_robot_cartesiano& o : layout_cartesiani())
        nomi.push_back(figura_robot_cartesiano(o));
    for (const char* lato : {"sin", "des", "dav", "die"})
        for (const char* pinze : {"_A", "_B"})
            nomi.push_back(std::string(lato) + pinze);
    for (const char* freccia : {"destra", "sinistra", "sopra", "sotto"})
        nomi.push_back(freccia);
    return nomi;
}

// Any pixel that differs from opaque white counts as drawn, so a blank or all-white image fails.
bool ha_disegno(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != QColor(Qt::white).rgb()) return true;
    return false;
}

// The hash covers the raw bytes, so two images with the same format and pixels get the same key.
QByteArray impronta(const QImage& img) {
    return QCryptographicHash::hash(QByteArrayView(img.constBits(), img.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

// A fixed base is one module long: its column stands in the same place on either side, so the
// two layouts that differ only in the column's side are one robot and one picture.
std::string robot_di(const std::string& nome) {
    // For example, "inc_dav_sin_B_2" becomes "inc_col_sin_B_2", while names without the "_2"
    // ending stay as they are.
    if (nome.size() < 2 || nome.substr(nome.size() - 2) != "_2") return nome;
    std::string r = nome;
    r.replace(4, 3, "col");
    return r;
}

TEST(RobotPictures, EveryLayoutAndArrowIsDrawnAndTellsItselfApart) {
    reset_store();
    std::map<QByteArray, std::string> viste;
    for (const std::string& nome : nomi_delle_figure()) {
        const std::optional<QImage> img = figura_robot(nome, 356, 196);
        ASSERT_TRUE(img) << nome;
        EXPECT_EQ(img->size(), QSize(356, 196)) << nome;
        EXPECT_TRUE(ha_disegno(*img)) << nome;
        // `emplace` keeps the first name seen for a hash. A repeated picture passes only if both
        // names map to the same robot under `robot_di`.
        const auto [dove, nuova] = viste.emplace(impronta(*img), robot_di(nome));
        EXPECT_EQ(dove->second, robot_di(nome)) << nome << " looks like " << dove->second;
    }
    // Of the 44 names, 8 repeat the picture of their column-side twin, which leaves 36 distinct
    // pictures.
    EXPECT_EQ(viste.size(), 44u - 8);
    // Empty, malformed and unknown names give no image.
    for (const char* altro : {"", "ori_sin_sin_A", "dav_C", "su", "VUOTA_DESTRA"})
        EXPECT_FALSE(figura_robot(altro, 100, 100)) << altro;
}

TEST(RobotPictures, TheDocumentsCellAndViewStayAsTheyWere) {
    reset_store();
    // Non-default state is set first, so a drawing that touched the document or the view would
    // show up in the checks below.
    elenco_robot[1].set_nome("R1");
    elenco_robot[1].set_parte_base_f(1);
    cilindri_3d[1].set_asse("R1_base_f");
    piastre[1].set_numero_moduli("base_R2");
    passo_griglia = 16;
    fattore_zoom_3d = 2.0;
    guarda_da("z_men");
    origine_vista_3d_x = 17;
    nuovo_robot_cartesiano_da_posare = 1;
    ASSERT_TRUE(figura_robot("inc_dav_sin_B_2", 138, 116));
    ASSERT_TRUE(figura_robot("die_A", 138, 116));
    EXPECT_EQ(elenco_robot[1].get_nome(), "R1");
    EXPECT_EQ(elenco_robot[2].get_nome(), "");
    EXPECT_EQ(cilindri_3d[1].get_asse(), "R1_base_f");
    EXPECT_EQ(cilindri_3d[2].get_asse(), "");
    EXPECT_EQ(piastre[1].get_numero_moduli(), "base_R2");
    EXPECT_EQ(piastre[2].get_numero_moduli(), "");
    EXPECT_EQ(passo_griglia, 16);
    EXPECT_EQ(fattore_zoom_3d, 2.0);
    EXPECT_EQ(direzione_vista, "z_men");
    EXPECT_EQ(osservatore_z, 100000);
    EXPECT_EQ(origine_vista_3d_x, 17);
    EXPECT_EQ(nuovo_robot_cartesiano_da_posare, 1);
    // Restores every global changed above, so later tests see the defaults.
    nuovo_robot_cartesiano_da_posare = 0;
    guarda_da("3d");
    fattore_zoom_3d = 1.0;
    passo_griglia = 8;
    origine_vista_3d_x = origine_vista_3d_x_iniziale;
    reset_store();
}

} // namespace
