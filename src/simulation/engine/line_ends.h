#pragma once
// Which valve working ports and which logic-unit port the two ends of a line touch, written into
// the line (stato_44/45/47 for valves; numero_destinazione, tipo_destinazione, stato_1..6,
// stato_plc_1..3 for logic units). Nothing is cleared: azzera_stato_linee does that before a run.

void collega_estremi_linea(int i);
