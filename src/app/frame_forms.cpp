/*
 * Defines the frame's three dialogs, each made on first use.
 */
#include "app/frame_forms.h"

FormOnDemand<Tcolori> colori;
FormOnDemand<Thelpo> helpo;
FormOnDemand<Tdisponibile> disponibile;
