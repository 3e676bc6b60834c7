// Which picture each page of the electric dialogs previews, from its selected buttons.
#include <gtest/gtest.h>

#include "drawing/electric_pictures.h"
#include "elements/logic/electric_choosers.h"

// The expected names show that figura_polo turning its third flag off puts a leading underscore on
// the same picture ("meno_oriz" against "_meno_oriz").
TEST(ElectricChoosers, PolesContactsRelaysAndOutputs) {
    EXPECT_EQ(figura_polo(false, false, true), "meno_oriz");
    EXPECT_EQ(figura_polo(false, false, false), "_meno_oriz");
    EXPECT_EQ(figura_polo(true, true, true), "piu_vert");

    // One row per case: the contact kind, whether it is normally open, the symbol-set and acting
    // flags, and the expected picture, where "" means the picture is left as it was.
    struct Contatto {
        const char* tipo;
        bool na, europeo, mono, bista;
        const char* figura;
    };
    const Contatto contatti[] = {
        {"_finecorsa", true, true, true, false, "finecorsa_NA"},
        {"_sensore", false, false, true, false, "finecorsa_NC_USA"},
        {"_ritardo_ap", false, false, true, false, "ON_delay_NC"},
        {"_ritardo_ch", false, true, true, false, "NC_ritardo_chi"},
        {"_pulsante", true, true, false, true, "pulsante_NA_bista"},
        {"_pulsante", false, false, false, false, "pulsante_NC_USA"},
        {"_pulsante", true, true, false, false, ""}, // European push-button with no acting: unchanged
        {"", true, true, true, false, ""},
    };
    for (const Contatto& c : contatti) {
        // The NC flag is passed as the negation of na, so every row is either normally open or
        // normally closed, never both.
        EXPECT_EQ(figura_contatto(c.tipo, c.na, !c.na, c.europeo, c.mono, c.bista), c.figura) << c.tipo;
        // Only a picture that is named is looked up among the electric pictures, since "" names
        // none.
        if (*c.figura) {
            EXPECT_TRUE(e_figura_elettrica(c.figura)) << c.figura;
        }
    }
    // With neither NO nor NC chosen, no picture is given.
    EXPECT_EQ(figura_contatto("_contatto", false, false, true, true, false), "");

    // The expected names follow the first flag: on, it gives the vertical or "_ita" pictures, and
    // off, the "usa" ones.
    EXPECT_EQ(figura_rele("rele_norm", true, true), "rele_vert");
    EXPECT_EQ(figura_rele("set", true, false), "rele_vert_bista");
    EXPECT_EQ(figura_rele("rele_norm", false, false), ""); // a bistable American relay keeps its picture
    EXPECT_EQ(figura_rele("rele_off", false, false), "tempor_usa_off");
    EXPECT_EQ(figura_rele("rele_impulso", true, false), "impulso_ita");
    EXPECT_EQ(figura_rele("reset", false, true), "reset_usa");
    // The PLC output picture comes from the coil kind alone.
    EXPECT_EQ(figura_uscita_plc("set"), "set_PLC");
}
