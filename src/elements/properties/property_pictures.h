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
