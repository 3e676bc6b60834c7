#pragma once
// Name look-ups over the valve, actuator and logic arrays that the element dialogs ask before they
// accept a name. Names compare byte for byte, case-sensitive, untrimmed; each walk runs from slot
// 1 to the array's bound - 1 and stops at the first hit. Flags are 1/0; "slot" results are the
// slot of the first hit or 0. Tests marked "any slot" look at free slots too, so "" can match.
#include <string>

#include "model/record.h"

// Valves (`valvole`). A valve has numero_vie other than 10, a contact 10; a PLC contact is a
// contact with one position. The actuator names are the texts of the two actuator labels.
int cerca_valvola_per_etichetta(const std::string& nome); // any slot
u8 nome_azionatore_valvola_usato(const std::string& nome);
u8 azionatore_non_elettrico_usato(const std::string& nome);
u8 esiste_azionatore_pn(const std::string& nome);
u8 esiste_azionatore_elettrico(const std::string& nome);
u8 esiste_solenoide_valvola(const std::string& nome);
u8 nome_valvola_usato(const std::string& nome);               // any slot
u8 nome_elemento_valvola_usato(const std::string& nome);      // any slot
u8 nome_usato_da_valvola_o_contatto(const std::string& nome); // any slot, first bearer decides
u8 nome_usato_da_contatto_marcato(const std::string& nome);   // first named bearer decides
u8 nome_contatto_usato(const std::string& nome);              // any slot
u8 nome_contatto_non_compatibile(const std::string& nome);    // any slot
u8 nome_valvola_non_rotella_usato(const std::string& nome);   // any slot
u8 nome_valvola_non_compatibile(const std::string& nome, int slot_da_saltare);

// Actuators (`cilindri`). A cylinder is "semplice" or "doppio"; a PLC output coil is "triplo"
// with nome_sensore_1 "1".
int cerca_cilindro_per_nome(const std::string& nome);
u8 nome_attuatore_usato(const std::string& nome); // any slot
u8 nome_simbolo_elettrico_usato(const std::string& nome);
u8 nome_uscita_elettrica_usato(const std::string& nome);
u8 nome_bobina_o_motore_usato(const std::string& nome);
u8 nome_solenoide_usato(const std::string& nome);
u8 nome_attuatore_non_lampada_usato(const std::string& nome);
u8 nome_attuatore_non_uscita_plc_usato(const std::string& nome);
u8 esiste_bobina_rele(const std::string& nome);
u8 primo_nome_e_bobina_rele(const std::string& nome);             // any slot, first bearer decides
u8 finecorsa_usato(const std::string& nome, int slot_da_saltare); // 0 skips none
u8 finecorsa_con_indirizzo_usato(const std::string& nome);
u8 sensore_cilindro_usato(const std::string& nome);
u8 sensore_pneumatico_usato(const std::string& nome);

// Logic elements (`logici`), elements in use only.
u8 nome_timer_contatore_plc_usato(const std::string& nome);
u8 nome_timer_contatore_usato(const std::string& nome);

// Names the program makes for itself begin with `prefisso_interno` and are longer than it.
u8 ha_prefisso_interno(const std::string& nome);
