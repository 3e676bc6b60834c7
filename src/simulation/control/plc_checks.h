#pragma once
// The checks of a PLC program before a run, in the order the run start asks them. Each answers 1
// after reporting the first fault it finds (message and detail line), 0 when it finds none. They
// change nothing.
#include "model/record.h"

// The 21 checks in chain order; stops at the first that answers 1.
u8 controlla_programma_plc();

u8 controlla_nomi_contatti_plc();
u8 controlla_indirizzi_contatti_plc();
u8 controlla_nomi_uscite_plc();
u8 controlla_indirizzi_uscite_plc();
u8 controlla_nomi_contatti_uscite();
u8 controlla_indirizzi_contatti_uscite();
u8 controlla_origine_contatti_plc();
u8 controlla_destinazione_uscite_plc();
u8 controlla_indirizzi_assegnati_contatti();
u8 controlla_indirizzi_assegnati_uscite();
u8 controlla_memorie_contatti();
u8 controlla_memorie_uscite();
u8 controlla_set_memorie();
u8 controlla_set_uscite();
u8 controlla_reset_memorie();
u8 controlla_reset_uscite();
u8 controlla_uso_timer_plc();
u8 controlla_uso_contatori_plc();
u8 controlla_termini_confronti();
u8 controlla_operandi_operazioni();
u8 controlla_uscite_doppie();

// Sensors of the work cell by name.
u8 sensore_trasportatore_con_nome(const std::string& nome);
u8 sensore_alimentatore_con_nome(const std::string& nome);
u8 sensore_scaricatore_con_nome(const std::string& nome);
