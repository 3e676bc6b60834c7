#pragma once
// Labels kept for their text alone. A PLC input contact keeps its name or address in its right
// actuator label, and its name label shows that text; the label itself stands in the document at
// whatever place it was written with (0,0 as made), and is never drawn, picked, selected, moved
// or measured on its own or with its contact. Its text goes everywhere a label's text goes.
class labella;
class valvola;

// A contact made as a PLC input: one position, kind "CONTATTO".
bool contatto_ingresso_plc(const valvola& v);
// Whether `l` is such a label (any label record of the store may be asked).
bool etichetta_solo_testo(const labella& l);
