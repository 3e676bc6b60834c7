#pragma once
// The checks of the texts that the dialogs of the work cell store: names, actuator and sensor
// names, PLC addresses and numbers of modules. One place, so that every cell dialog refuses the
// same characters with the same messages. Each answers the number of the refusing message, 0
// when the text passes; the callers trim the text first.
#include <string>

// A name: "," 41, ";" 675, "*" 676, "." 677 (the first one decides), then what every text field
// refuses (a control character 845, too long 907): the cell's ";"-ended and the document's
// ","-joined lines cannot hold them.
int esito_caratteri_cella(const std::string& testo);
// A PLC address: as a name, but a "." is allowed.
int esito_caratteri_indirizzo(const std::string& testo);
// The name of a circuit actuator a robot axis takes: only what the lines cannot keep, "," 41 and
// ";" 675 (the first one decides), then a control character 845, too long 907. A "." or "*"
// passes, as a cylinder's own name may hold them ("1.0").
int esito_caratteri_attuatore(const std::string& testo);

// A device's name: empty 487, its characters, then every element of the cell and the circuit
// that already bears it (679-683, 500, 653).
int esito_nome_dispositivo(const std::string& nome);

// The number a text of digits holds (past 9999 it stays 9999, beyond any count the dialogs
// accept); 0 for a text that is not all digits.
int numero_cifre(const std::string& cifre);
