/*
 * Defines the single on-demand holder of each work cell new and edit dialog that the dialogs'
 * headers declare extern.
 */
#include "elements/cell/cell_forms.h"

FormOnDemand<Tcartesiano_new> cartesiano_new;
FormOnDemand<Tcilindrico_new> cilindrico_new;
FormOnDemand<Talimentatore_new> alimentatore_new;
FormOnDemand<Ttrasportatore_new> trasportatore_new;
FormOnDemand<Tcartesiano_edit> cartesiano_edit;
FormOnDemand<Tcilindrico_edit> cilindrico_edit;
FormOnDemand<Ttrasp_edit> trasp_edit;
FormOnDemand<Talimentatore_edit> alimentatore_edit;
FormOnDemand<Tedit_scarico> edit_scarico;
