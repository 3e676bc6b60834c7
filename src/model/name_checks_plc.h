#pragma once
// The checks the logic dialog and the property editor ask before a name joins a PLC program: is
// it a PLC counter or timer, may it stand as an operand of a comparison or operation, is it free
// for a new timer or counter, may a PLC contact or output coil bear it. Names compare byte for
// byte, case-sensitive, untrimmed. Each check decides first; a `controlla_...` form then shows at
// most one message, and only when it refuses.
#include <string>

bool nome_contatore_plc_usato(const std::string& nome); // conta_* of famiglia 3, in use
bool nome_timer_plc_usato(const std::string& nome);     // ton, tof, rto, in use

// 0 when the name may be an operand or a destination, else 600, 601, 602, 603, 664 or 722. Shows
// nothing.
int controlla_operando_plc(const std::string& nome);

// The message refusing the name for a new timer or counter (600, 601, 602, 603, 722), 0 when free.
int esito_nome_timer_contatore(const std::string& nome);
// The same, shown; true when refused.
bool controlla_nome_timer_contatore(const std::string& nome);

// The message refusing the name for a PLC contact or PLC output coil (601, 602, 603, 722, 723), 0
// when accepted: no element bears it, or the one that does has a PLC address.
int esito_nome_bit_plc(const std::string& nome);
bool controlla_nome_bit_plc(const std::string& nome);
