#pragma once
// The copy mode of the move: every selected element gets a copy in a free slot of its own array
// at its position plus the offset, with fresh names where names must stay unique; then the copies
// are the selection. A copy that cannot be made whole (an array without room, no free timer
// number) is refused before anything is written.
#include <string>

// Message numbers of the refusals.
constexpr int messaggio_copia_senza_posto = 800;
constexpr int messaggio_copia_senza_timer = 801;

// The name with "_" put in front until no element uses it.
std::string rendi_nome_univoco(const std::string& nome);

// Whether the selection can be copied whole: room in every array and a timer number for every
// copied timer. Shows the refusal's message when it cannot; changes nothing.
bool copia_possibile();

// Makes the copies (offset already corrected for the snap), once copia_possibile() has let them.
void copia_selezione_spostata(int dx, int dy);
