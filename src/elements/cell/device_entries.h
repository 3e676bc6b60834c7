#pragma once
// What the new conveyor dialog and the new feeder and unloader dialog hand to their OK, apart
// from the widgets: the entries as the controls leave them, the checks that refuse them with a
// message number, the records, and the whole OK. Texts are as typed; each is trimmed (blanks and
// control characters at its ends) before it is checked, and the trimmed text is what is stored.
#include <functional>
#include <string>

// The optional sensor of a linear conveyor, a feeder or an unloading station: its kind (a roller
// valve, an electric contact, or an electric contact with the PLC box ticked, which only the
// electric kind enables), the circuit element's name and its PLC address.
struct VociSensoreCella {
    bool installato = false;
    bool pneumatico = true;
    bool elettrico = false;
    bool plc = false;
    std::string nome, indirizzo;
};
// "PN", "EL", "PLC", or "" with no kind chosen.
std::string energia_sensore(const VociSensoreCella& s);

struct VociTrasportatore {
    bool lineare = true; // else a rotary conveyor
    std::string nome, colore;
    std::string lunghezza;       // linear: modules
    bool asse_x = true;          // linear: along X, else Y
    bool des_giu = true;         // linear: the positive stroke runs right or down, else left or up
    std::string posizione = "A"; // rotary: the table's quarter, "A" to "D"
    bool orario = true;          // rotary: the positive stroke turns clockwise
    std::string attuatore, attuatore_neg;
    VociSensoreCella sensore;      // linear only
    std::string posizione_sensore; // the module at whose centre the sensor stands
};

struct VociAlimentatore {
    std::string nome, colore, colore_pezzo, attuatore;
    std::string orientamento = "giu"; // where the pieces go out: "giu", "su", "destra", "sinistra"
    bool pezzo_orizzo = true;         // the piece lies along X, else along Y
    VociSensoreCella sensore;
};

struct VociScaricatore {
    std::string nome, colore;
    VociSensoreCella sensore;
};

// The number of the first message that refuses the entries, in the dialog's order; 0 when all
// pass. A full device array or no free body or table is refused last, before anything is written.
int esito_trasportatore(const VociTrasportatore& v);
int esito_alimentatore(const VociAlimentatore& v);
int esito_scaricatore(const VociScaricatore& v);

// Writes the record and its body or table into the first free slots and returns the device's
// slot (0 when a slot is missing: nothing written). The entries must have passed the checks.
int registra_trasportatore(const VociTrasportatore& v);
int registra_alimentatore(const VociAlimentatore& v);
int registra_scaricatore(const VociScaricatore& v);

// The OK of every new-device dialog of the cell, robots included: a refusal `esito` is shown and
// nothing changes; else one undo snapshot, the device written (`registra` answers its slot, 0 when
// nothing could be), handed to the frame (`consegna`) and a redraw. Returns the slot, 0 when
// refused.
int crea_dispositivo_cella(int esito, const std::function<int()>& registra,
                           const std::function<void(int)>& consegna);

// The OK after the switch to the 3D view: the checks (a refusal is shown and nothing changes),
// then one undo snapshot, the record and its part, and the device handed to the selection frame
// to be placed. Returns the device's slot, 0 when refused.
int crea_trasportatore(const VociTrasportatore& v);
int crea_alimentatore(const VociAlimentatore& v);
int crea_scaricatore(const VociScaricatore& v);

// Messages of a full array: every place of the kind is in use, or the cell has no free place for
// the device's body or table.
constexpr int msg_trasportatori_lineari_esauriti = 935;
constexpr int msg_trasportatori_rotativi_esauriti = 936;
constexpr int msg_alimentatori_esauriti = 937;
constexpr int msg_scaricatori_esauriti = 938;
constexpr int msg_corpi_esauriti = 939;
