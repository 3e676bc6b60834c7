/*
 * The single on-demand holders of the save dialog and the open-document dialog.
 */
#include "app/document_forms.h"

FormOnDemand<Tsave> save;
FormOnDemand<TOpen_attrezzatura> Open_attrezzatura;
