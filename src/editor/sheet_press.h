#pragma once
// The mouse on the sheet: what a press and a release do, in paint-box pixels with the shift state
// of the event (platform/shift_state.h). While a run lasts a press operates the devices under the
// pointer and a release returns the spring-return ones. While anything waits in the frame (a new
// element, a cut, a copy, an import) a press brings the frame to itself, as a move does, and is
// then a press on the frame: its click and its release are the frame's, as they are after a move
// that leaves the frame under the pointer. Otherwise a press draws lines or picks the first
// element under the pointer, keeps or clears the selection and prepares the drag, the edit request
// or the rubber band that the release completes.
#include <cstdint>
#include <string>

void premi_foglio(std::uint8_t stato, int X, int Y);
void rilascia_foglio(std::uint8_t stato, int X, int Y);
// Whether the press being handled went to the frame (until its release).
bool pressione_del_riquadro();
// A line command still pending ends as its right press would end it (the line finished, or
// dropped with a single vertex), with the zoom commands and the arrow back; nothing otherwise.
// The document it was started on is about to go.
void termina_linea_in_sospeso();

// The pick alone: the kind tag and slot of the first element under the press (paint-box pixels),
// or an empty tag. Sets gia_selezionato.
struct ElementoColpito {
    std::string tipo;
    int slot = 0;
};
ElementoColpito cerca_elemento(int X, int Y);

// Message shown when a new line finds every line slot in use.
constexpr int messaggio_linee_esaurite = 765;
