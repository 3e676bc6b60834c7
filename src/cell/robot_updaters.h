#pragma once
// Moving a whole robot, one part at a time from its base outwards. The base updater places the
// base and records how far it moved; every other part moves by that displacement, and the
// rotating wrist plate is centred again under the wrist. The updaters change part records only: no
// message, no undo snapshot, no redraw. A part index outside its array changes nothing.

class piastra;

// Displacement of the robot base last placed, pixels; the translating updaters apply it.
extern int traslazione_robot_x;
extern int traslazione_robot_y;

// The translation every part but the bases and the wrist plate shares: each coordinate of P9 to
// P16 truncated toward zero, then moved by the displacement in x and y.
void trasla_vertici_parte(int parte);

// Cartesian robot. (x, y) is the base's new anchor corner (the floor corner at its least x and
// greatest y), or with `relativo` a move of it.
void aggiorna_base_f_cartesiano(int robot, int parte, int x, int y, int relativo);
void aggiorna_base_p_cartesiano(int robot, int parte, int parte_madre);
void aggiorna_montante_cartesiano(int robot, int parte, int parte_madre);
void aggiorna_braccio_cartesiano(int robot, int parte, int parte_madre);
void aggiorna_polso_p_cartesiano(int robot, int parte, int parte_madre);
void aggiorna_zepp_cartesiano(int robot, int parte, int parte_madre);
void aggiorna_pinza_1_cartesiano(int robot, int parte, int parte_madre);
void aggiorna_pinza_2_cartesiano(int robot, int parte, int parte_madre);
// Both kinds: the rotating wrist plate hangs centred under the wrist box `parte_madre`.
void aggiorna_polso_r_robot(int robot, int parte, int parte_madre);
// Cylindrical robot. (x, y) is the base plate's new centre on the floor.
void aggiorna_base_cilindrico(int robot, int parte, int x, int y);
// The base plate's layout about the centre (x, y) on the floor, at the current grid step: its
// reference, axis and outline (what both the placement and a shift of the cell rebuild).
void disponi_base_cilindrico(piastra& pl, double x, double y);
void aggiorna_pilastro_cilindrico(int robot, int parte, int parte_madre);
void aggiorna_braccio_cilindrico(int robot, int parte, int parte_madre);
void aggiorna_polso_p_cilindrico(int robot, int parte, int parte_madre);
void aggiorna_zeppa_cilindrico(int robot, int parte, int parte_madre);
void aggiorna_pinza_1_cilindrico(int robot, int parte, int parte_madre);
void aggiorna_pinza_2_cilindrico(int robot, int parte, int parte_madre);

// The whole chain of robot slot `robot`, base first, with the part indexes its record keeps.
void aggiorna_robot_cartesiano(int robot, int x, int y, int relativo);
void aggiorna_robot_cilindrico(int robot, int x, int y);
// The cylindrical chain after its base: every other part follows the base's last displacement.
void segui_base_cilindrico(int robot);
