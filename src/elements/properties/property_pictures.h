#pragma once
// The pictures of the electric elements that the dialogs show, drawn by the sheet's own painters.
#include <QImage>
#include <optional>
#include <string>

// The named picture in the given size; nothing when no painter draws that name.
std::optional<QImage> figura_disegnata(const std::string& nome, int larghezza, int altezza);
// An air source ("sor_sop" ... "sor_des_tri") or an electric pole ("piu_vert" ... "_meno_oriz").
std::optional<QImage> figura_sorgente(const std::string& nome, int larghezza, int altezza);
// A logic unit ("and_des" ... "or_press_giu"), a memory ("U2_des" ... "U1_ap_sot") or a
// sequencer ("seq_ver_des" ... "seq_or_sot").
std::optional<QImage> figura_logica(const std::string& nome, int larghezza, int altezza);
// A counter ("cup_des", "cont_plc_a_ing" ...), timer ("rit_ins_su", "rit_doppio_grande", "ton_ita" ...),
// PLC comparison ("maggiore_uguale" ...) or operation ("add" ...).
std::optional<QImage> figura_conteggio(const std::string& nome, int larghezza, int altezza);
// How a timed relay's contact follows its coil, the coil's signal above the contact's: on delay
// ("fig_rit_ins"), off delay ("fig_rit_dis"), pulse ("fig_impulso").
std::optional<QImage> figura_tempo_rele(const std::string& nome, int larghezza, int altezza);
