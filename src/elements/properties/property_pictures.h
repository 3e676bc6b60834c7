#pragma once
// The pictures of the electric elements that the dialogs show, drawn by the sheet's own painters.
#include <QImage>
#include <optional>
#include <string>

// The named picture in the given size; nothing when no painter draws that name.
std::optional<QImage> figura_disegnata(const std::string& nome, int larghezza, int altezza);
// An air source ("sor_sop" ... "sor_des_tri") or an electric pole ("piu_vert" ... "_meno_oriz").
std::optional<QImage> figura_sorgente(const std::string& nome, int larghezza, int altezza);
