/*
 * Defines the single global holder of each element dialog and hidden picture form, for the rest of
 * the program to reach by name.
 */
#include "elements/element_forms.h"

FormOnDemand<Tnew_valve> new_valve;
FormOnDemand<Tedit_valvola> edit_valvola;
FormOnDemand<Tedit_linea> edit_linea;
FormOnDemand<Targo> argo;
FormOnDemand<Tlogica> logica;
FormOnDemand<Tsimboli> simboli_form;
FormOnDemand<Tedit_sim_pne> edit_sim_pne;
FormOnDemand<TForm20> Form20;
FormOnDemand<TProgram> Program;
FormOnDemand<Tmotore_nuovo> motore_nuovo;
FormOnDemand<Tmotore_edit> motore_edit;
