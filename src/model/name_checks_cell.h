#pragma once
// Look-ups and checks over the PLC and work-cell arrays. Names compare byte for byte (robots by
// their key, below), case-sensitive, untrimmed; walks run from slot 1 to the array's bound - 1
// and stop at the first hit.
//
// The look-ups (cerca_..., indirizzo_plc_usato) answer 1/0 and show nothing. The checks
// (esito_...) answer the number of the message that refuses the value (0 = accepted), so that a
// dialog asks them in its chain and shows the first refusal; controlla_nome_cella also shows its
// message through the message seam and answers 1 when refused, 0 when accepted.
#include <string>

#include "model/record.h"

// A refusal that the check does not announce with a message of its own.
constexpr int rifiuto_senza_messaggio = -1;

// The PLC address is used by another element: lamps, push-buttons, valves (right, then left
// actuator) and cylinders (limit switches, then sensors 1 to 3). The asking element itself,
// the same kind tag and slot, is no conflict; new elements pass slot 0.
u8 indirizzo_plc_usato(const std::string& indirizzo, const std::string& tipo, int slot);

u8 cerca_pulsante_plc_per_nome(const std::string& nome); // wired push-buttons are skipped
u8 cerca_lampada_per_nome(const std::string& nome);
u8 cerca_icona_per_nome(const std::string& nome);
// Calls 1..198 by called block, then blocks 1..48 by name; free slots too.
u8 cerca_nome_in_plc(const std::string& nome);

u8 cerca_attuatore_alimentatore(const std::string& nome);
u8 cerca_attuatore_trasp_lineare(const std::string& nome);
u8 cerca_attuatore_trasp_rotativo(const std::string& nome);
u8 cerca_attuatore_robot(const std::string& nome); // the five positive-stroke actuators

// A robot's name with the blanks around it left out. Robots are told apart by it: a read pads a
// cylindrical robot's name with blanks, and a document may not hold two robots of one key.
std::string chiave_nome_robot(const std::string& nome);

// Feeder 679, unloader 680, robot 681 (by the robot's key), linear conveyor 682, rotary conveyor
// 683.
int esito_nome_cella(const std::string& nome);
u8 controlla_nome_cella(const std::string& nome);

// Two non-empty equal names among the five: 732.
int esito_nomi_diversi(const std::string& n1, const std::string& n2, const std::string& n3,
                       const std::string& n4, const std::string& n5);

// The first forbidden character decides: "," 41, ";" 675, "*" 676, "." 677.
int esito_caratteri_nome(const std::string& nome);

// One of the ten colour names of `lingua_corrente` ("Italiano" or "Inglese"), else 685; any
// other language accepts every name.
int esito_colore(const std::string& colore);
// The Italian colour name stored for an English one of the list; any other text unchanged.
std::string colore_italiano(const std::string& colore);
// A stored colour as `lingua_corrente` shows it: the English name of an Italian one in English;
// any other text, or language, unchanged.
std::string colore_nella_lingua(const std::string& colore);

// Digits only, or empty. A refused field shows the message of its tag: "trasportatore" 687,
// "base" 690, "braccio" 693, "corsa_braccio" 696, "sensore_traspo_lin" 715; any other tag
// refuses with no message (rifiuto_senza_messaggio).
int esito_campo_numerico(const std::string& testo, const std::string& campo);
