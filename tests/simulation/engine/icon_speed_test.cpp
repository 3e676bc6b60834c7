// Icons that follow a relay coil slow to speed 8 for a run and get the user's 10 back after it.
#include <gtest/gtest.h>

#include <string>

#include "model/store.h"
#include "simulation/engine/icon_speed.h"
#include "test_support.h"

namespace {

TEST(IconSpeed, OnlyIconsFollowingACoilAtSpeedTenAreSlowedAndRestored) {
    reset_store();
    struct Icona {
        const char* tipo;
        int bobina, velocita;
        int durante, dopo;
    };
    const Icona icone[] = {
        {"icona", 3, 10, 8, 10}, // follows a coil at full speed
        {"icona", 3, 6, 6, 6},   // another speed is left alone
        {"icona", 0, 10, 10, 10}, // follows nothing
        {"doppio", 3, 10, 10, 10},
    };
    for (int i = 0; i < 4; ++i) {
        cilindro& c = cilindri[static_cast<size_t>(i + 1)];
        c.set_nome("I" + std::to_string(i));
        c.set_tipo(icone[i].tipo);
        c.set_bobina_collegata(icone[i].bobina);
        c.set_velocita(icone[i].velocita);
    }
    regola_velocita_icone(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cilindri[static_cast<size_t>(i + 1)].get_velocita(), icone[i].durante) << i;
    regola_velocita_icone(0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cilindri[static_cast<size_t>(i + 1)].get_velocita(), icone[i].dopo) << i;
        EXPECT_EQ(cilindri[static_cast<size_t>(i + 1)].get_velocita_ridotta(), 0);
    }
    // A second tick at rest changes nothing more.
    cilindri[1].set_velocita(7);
    regola_velocita_icone(0);
    EXPECT_EQ(cilindri[1].get_velocita(), 7);
}

} // namespace
