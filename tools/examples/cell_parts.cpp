/*
 * Fills the dialog entries of cell devices as a user would, giving each device kind a fixed
 * colour. The three sensor helpers share one private builder, and feeders, unloaders and linear
 * conveyors take a finished sensor from them. Conveyor builders store counts as text.
 */
#include "cell_parts.h"

namespace {

// Sets elettrico as the opposite of pneumatico, so each sensor is exactly one of the two; plc only
// adds a flag, so a PLC sensor is also electric.
VociSensoreCella sensor(bool pneumatico, bool plc, const std::string& nome, const std::string& indirizzo) {
    VociSensoreCella s;
    s.installato = true;
    s.pneumatico = pneumatico;
    s.elettrico = !pneumatico;
    s.plc = plc;
    s.nome = nome;
    s.indirizzo = indirizzo;
    return s;
}

} // namespace

VociSensoreCella roller_sensor(const std::string& nome) {
    return sensor(true, false, nome, "");
}

VociSensoreCella contact_sensor(const std::string& nome) {
    return sensor(false, false, nome, "");
}

VociSensoreCella plc_sensor(const std::string& nome, const std::string& indirizzo) {
    return sensor(false, true, nome, indirizzo);
}

VociAlimentatore feeder_entries(const std::string& nome, const std::string& attuatore,
                                const std::string& verso, const std::string& colore_pezzo,
                                const VociSensoreCella& sensore) {
    VociAlimentatore v;
    v.nome = nome;
    v.colore = "Silver";
    v.colore_pezzo = colore_pezzo;
    v.attuatore = attuatore;
    v.orientamento = verso;
    // Only "giu" and "su" lay pieces horizontal; any other direction string leaves the flag false.
    v.pezzo_orizzo = verso == "giu" || verso == "su";
    v.sensore = sensore;
    return v;
}

VociScaricatore unloader_entries(const std::string& nome, const VociSensoreCella& sensore) {
    VociScaricatore v;
    v.nome = nome;
    v.colore = "Blue";
    v.sensore = sensore;
    return v;
}

VociTrasportatore linear_conveyor_entries(const std::string& nome, const std::string& attuatore, int moduli,
                                          bool lungo_x, bool avanti, const VociSensoreCella& sensore,
                                          int modulo_sensore) {
    VociTrasportatore v;
    v.lineare = true;
    v.nome = nome;
    v.colore = "Lime";
    v.lunghezza = std::to_string(moduli);
    v.asse_x = lungo_x;
    v.des_giu = avanti;
    v.attuatore = attuatore;
    v.sensore = sensore;
    // Without an installed sensor the position stays at its default and modulo_sensore is ignored;
    // moduli 3 with sensor at 1 gives "3" and "1".
    if (sensore.installato) v.posizione_sensore = std::to_string(modulo_sensore);
    return v;
}

VociTrasportatore rotary_conveyor_entries(const std::string& nome, const std::string& attuatore,
                                          const std::string& posizione, bool orario) {
    VociTrasportatore v;
    v.lineare = false;
    v.nome = nome;
    v.colore = "Yellow";
    v.posizione = posizione;
    v.orario = orario;
    v.attuatore = attuatore;
    return v;
}
