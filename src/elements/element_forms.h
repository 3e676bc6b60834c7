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

extern FormOnDemand<Tedit_linea> edit_linea;
extern FormOnDemand<Targo> argo;
extern FormOnDemand<Tlogica> logica;
// The form `simboli`; the name `simboli` itself is the array of pneumatic symbols.
extern FormOnDemand<Tsimboli> simboli_form;
extern FormOnDemand<Tedit_sim_pne> edit_sim_pne;
extern FormOnDemand<TForm20> Form20;
extern FormOnDemand<TProgram> Program;
extern FormOnDemand<Tmotore_nuovo> motore_nuovo;
extern FormOnDemand<Tmotore_edit> motore_edit;
