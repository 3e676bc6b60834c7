#pragma once
// The back-to-front order in which the 3D scene draws the cell's devices (ordine_disegno_3d) and
// robots (ordine_robot_3d), worked out from the plan position of each device's base part. It is
// computed after the cell changes, not per frame.

// Rebuilds both lists from cilindri_3d, piastre and elenco_robot.
void ordina_parti_3d();
// Its first step: the plan points A and B of every used part, the placed marks cleared, the
// device list emptied.
void prepara_chiavi_profondita();
// v rounded to the grid step: remainder 0 or 1 down, 2 or more up; 0 and below unchanged.
int arrotonda_a_passo(int v);

// One entry of the device list, resolved: the kind, the slot of the base part and the slot of
// the device (or robot) that owns it.
enum class DispositivoScena {
    nessuno,
    trasportatore_lineare,
    trasportatore_rotativo,
    alimentatore,
    scaricatore,
    robot_cilindrico,
    robot_cartesiano,
    fine
};
struct VoceScena {
    DispositivoScena tipo = DispositivoScena::nessuno;
    int parte = 0;        // slot in cilindri_3d, or in piastre for the rotary and cylindrical kinds
    int proprietario = 0; // slot in its device array, or in elenco_robot
};
// Entry i (1 to 599) of ordine_disegno_3d. An entry with an empty slot text gives `nessuno`; so
// does one whose part, owner or the owner's own part index (read from a document) lies outside
// its array or names a free slot, and a cartesian robot's part whose robot slot is free: that
// device is left out of the scene. A slot text under any other kind tag, the end mark included,
// gives `fine`: the walk stops there.
VoceScena voce_scena(int i);
// The robot of entry j (1 to 99) of ordine_robot_3d; 0 when the entry is empty, out of range or
// names a free robot slot.
int robot_scena(int j);
