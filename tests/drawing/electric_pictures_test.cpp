// The electric symbol pictures: each drawn by the sheet's own painter, each distinct, and the
// store's records put back afterwards.
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "drawing/electric_pictures.h"
#include "drawing_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

class ElectricPictures : public DrawingTest {};

bool disegnata(const QImage& img) {
    const QRgb fondo = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != fondo) return true;
    return false;
}

TEST_F(ElectricPictures, EveryPictureIsDrawnAndDistinct) {
    valvole[max_valvole - 1].set_nome("KEEP");
    etichettatura_contatti = "letterale";
    const std::string regione_prima = regione;
    std::map<QByteArray, std::string> viste;
    ASSERT_EQ(nomi_figure_elettriche().size(), 56u);
    for (const std::string& nome : nomi_figure_elettriche()) {
        SCOPED_TRACE(nome);
        const QImage img = figura_elettrica(nome);
        ASSERT_EQ(img.size(), QSize(60, 60));
        EXPECT_TRUE(disegnata(img));
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), static_cast<int>(img.sizeInBytes()));
        const auto [it, nuova] = viste.emplace(bytes, nome);
        EXPECT_TRUE(nuova) << "same picture as " << it->second;
    }
    // The slots the pictures borrowed are given back, and so is the labelling.
    EXPECT_EQ(valvole[max_valvole - 1].get_nome(), "KEEP");
    EXPECT_EQ(cilindri[max_cilindri - 1].get_nome(), "");
    EXPECT_EQ(sorgenti[max_sorgenti - 1].get_presente(), 0);
    EXPECT_EQ(etichettatura_contatti, "letterale");
    EXPECT_EQ(regione, regione_prima);
    EXPECT_EQ(livello_zoom, 3);
    EXPECT_FALSE(e_figura_elettrica("nothing"));
    EXPECT_FALSE(disegnata(figura_elettrica("nothing")));
}

} // namespace
