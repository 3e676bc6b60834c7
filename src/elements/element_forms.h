#pragma once
// The element dialogs and the hidden forms that hold element pictures. Each gets its content
// with its element kind.
#include "elements/actuators/edit_cylinder_form.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/properties/motor_forms.h"
#include "elements/properties/property_editor_form.h"
#include "elements/logic/logic_form.h"
#include "elements/symbols/contact_references_form.h"
#include "elements/symbols/symbol_edit_form.h"
#include "elements/symbols/symbol_library_form.h"
#include "elements/valves/edit_valve_form.h"
#include "elements/valves/new_valve_form.h"
#include "elements/plc/program_form.h"
#include "platform/forms/form.h"

QV_SHELL_FORM(TForm20, Form20);

extern Tedit_linea* edit_linea;
extern Targo* argo;
extern Tlogica* logica;
// The form `simboli`; the name `simboli` itself is the array of pneumatic symbols.
extern Tsimboli* simboli_form;
extern Tedit_sim_pne* edit_sim_pne;
extern TForm20* Form20;
extern TProgram* Program;
extern Tmotore_nuovo* motore_nuovo;
extern Tmotore_edit* motore_edit;
