#include "elements/element_forms.h"

Tnew_valve* new_valve = nullptr;
Tedit_valvola* edit_valvola = nullptr;
Tedit_linea* edit_linea = nullptr;
Targo* argo = nullptr;
Tlogica* logica = nullptr;
Tsimboli* simboli_form = nullptr;
Tedit_sim_pne* edit_sim_pne = nullptr;
TForm20* Form20 = nullptr;
TProgram* Program = nullptr;
Tmotore_nuovo* motore_nuovo = nullptr;
Tmotore_edit* motore_edit = nullptr;
