#pragma once
// The pictures of the new conveyor, feeder and unloader dialogs, drawn once per size: conveyor
// bodies along X or Y with the positive stroke's arrow ("ori", "orizzo_sinistra", "ver",
// "verti_sotto"), the quarters, halves and whole of a rotary table with the arrows of a turn
// ("fig_sop_sin" ... "fig_sot_des" clockwise, "A_antiora" ... "D_antiora", "fig_due_sin" ...
// "fig_due_sot", "fig_quattro"), the small black arrows ("fre_des", "fre_sin", "fre_sot",
// "fre_sop"), a feeder delivering to the front, back, right or left ("fig_ali_giu", "fig_ali_su",
// "fig_ali_des", "fig_ali_sin"), its piece along X or Y ("figura_orizzo", "figura_vertigo", with
// the lines "linea_orizzo", "linea_vertigo") and the unloading station's tray ("figura_sca").
#include <QImage>
#include <optional>
#include <string>

std::optional<QImage> figura_cella(const std::string& nome, int larghezza, int altezza);
