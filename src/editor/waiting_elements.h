#pragma once
// A new element waits in the selection frame from its dialog's OK to the click that puts it down,
// in its slot but parked off the sheet. Until then it is no part of the drawing.
#include <array>
#include <functional>

#include "model/record.h"

// The "waits in the frame" flag of every kind of new element: the one list that the waiting test,
// the clearing of the frame and the two functions below share, so that a kind added to one is in
// all.
const std::array<u8*, 16>& attese_nuovi_elementi();

// Runs `scrivi` with every element that waits left out of its array (its slot reads as free, a
// PLC block's poles with it), an imported group waiting for its drop with them
// (without_imported_group), then puts each back as it was: a save or a snapshot writes the
// drawing without them, and their placement goes on.
void senza_elementi_in_attesa(const std::function<void()>& scrivi);

// Ends the placement by removing what waits, as Undo does: the slots freed, nothing left waiting
// in the frame (azzera_attese_riquadro). A cut or a copy ends with its elements where they are, an
// import with the document given back as the import found it. Open, Import, Start and an example
// end every wait so.
void togli_elementi_in_attesa();

// Verify: a new element that waits is no part of the drawing it checks, so its placement ends
// first by removing it, as Open does, and an import ends with the document it found given back.
// (The check is not run with them left out of their arrays: its probe takes the first free slots,
// and a slot left out reads as free.) A cut or a copy waiting in the frame stays: its elements
// are in the drawing where they stand.
void togli_nuovi_elementi_in_attesa();

// One rule for whatever removes a waiting element, or a part of it (Delete, a pole of a PLC block
// dropped by a check): its placement ends whole, what is left of it goes too, and the frame closes
// when nothing else waits in it. A wait left on would take whatever element the freed slot is
// given next for the one that waited, and leave it out of every save.
void chiudi_attese_interrotte();

// A new element of the kind that `in_attesa` flags is being handed to the frame: one of that kind
// still waiting there (its index about to be taken by the new one) is removed first, as by
// togli_elementi_in_attesa, or it would stay behind, parked off the sheet, as a placed element.
// With nothing else left waiting, the frame closes too, so that the new element opens it afresh.
// `nuovo` is the new element's slot once it is in its array: a wait whose slot was emptied and
// given to the new one since removes nothing.
void togli_in_attesa_dello_stesso_tipo(const u8& in_attesa, int nuovo = 0);
