/*
 * Drives a plate one step forward or back. Both entry points call aziona_piastra, which reads the
 * drive kind, stroke, state and count from the plate in the store. It moves the count held in
 * quota_z by one step, turns the plate with its mounted parts about the line through its points 4
 * and 5 by that step, and then records the state the new count gives.
 */
#include "cell/plate_drive.h"

#include <cmath>

#include "cell/carried_turns.h"
#include "cell/rod_motion.h"
#include "model/store.h"

namespace {

void aziona_piastra(int indice, int velocita, bool avanti) {
    // Slot 0 and any slot from max_piastre up are no plate, and the call returns without effect.
    if (indice < 1 || indice >= max_piastre) return;
    piastra& p = piastre[static_cast<std::size_t>(indice)];
    const std::string& azionamento = p.get_sensore_2();
    const bool elettrico = azionamento == "elettrico";
    if (!elettrico && azionamento != "pneumatico") return;
    const double corsa = p.get_quota();
    if (corsa == 0) return;
    // A pneumatic plate already at the end it is driven towards stays put; an electric one is
    // never stopped here.
    if (!elettrico && p.get_stato() == (avanti ? "fuori" : "dentro")) return;
    double z = p.get_quota_z();
    double passo = velocita == 9 || velocita == 10 ? corsa : corsa * (1.0 / 7);
    const double tolleranza = std::fabs(corsa) * 1e-9;
    if (avanti) {
        // When this step would cover what is left of the stroke, it is cut to that remainder so z
        // lands exactly on corsa. For example, a stroke of 1.4 at speed 5 gives steps of 0.2, and
        // the last one stops at 1.4.
        if (passo_raggiunge_fine(corsa - z, passo, corsa)) {
            passo = corsa - z;
            z = corsa;
        } else {
            z += passo;
        }
    } else if (!elettrico && passo_raggiunge_fine(z, passo, corsa)) {
        passo = z;
        z = 0;
    } else {
        z -= passo; // the electric count may go below 0
    }
    // A count back at the start of a stroke by rounding is at its start.
    if (std::fabs(z) <= tolleranza) z = 0;
    p.set_quota_z(z);
    const bool orario = p.get_rotazione() == "orario";
    const double angolo = avanti == orario ? passo : -passo;
    // A step cut to a remainder of 0 turns nothing but still updates the state.
    if (passo != 0) {
        if (elettrico)
            ruota_piastra_asse(indice, angolo, p.get_punto_4(), p.get_punto_5(), false);
        else
            ruota_copia_piastra_asse(indice, angolo, p.get_punto_4(), p.get_punto_5());
    }
    const bool fine = avanti ? (z == corsa || z == 0) : z == 0;
    if (!fine) {
        p.set_stato("intermedio");
    } else if (elettrico) {
        p.set_stato("fuori");
        // The electric count restarts at 0 after each stroke, so every stroke is counted afresh
        // from 0.
        p.set_quota_z(0);
    } else if (avanti) {
        p.set_stato("fuori");
    } else {
        p.set_stato("dentro");
        p.set_quota_z(0);
    }
}

} // namespace

void ruota_piastra_carico_sin(int indice, int velocita) {
    aziona_piastra(indice, velocita, true);
}

void ruota_piastra_carico_des(int indice, int velocita) {
    aziona_piastra(indice, velocita, false);
}
