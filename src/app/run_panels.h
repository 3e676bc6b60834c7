#pragma once
// The window's side of a run: the component panels hidden and shown again, the lock of the 2D/3D
// switch and the start buttons' pictures. The frame hands them to the simulation control.
#include "model/record.h"

// 1 when the component panel was visible before a run, an example or a print hid it; whoever
// ends that state shows each such panel again.
extern u8 ripristina_pannello_pneu;
extern u8 ripristina_pannello_elett;
extern u8 ripristina_pannello_3d;
extern u8 ripristina_pannello_plc;

// Hides the four component panels with their handles, remembering which were visible.
void nascondi_pannelli_componenti();
// Shows again each panel whose byte is 1 (pneumatic, electric, 3D, PLC) and clears the bytes.
void ripristina_pannelli_componenti();

// Lock and unlock of the 2D/3D switch.
void blocca_vista();
void sblocca_vista();

// The start buttons show a stop picture while a run lasts.
void mostra_immagini_avvio(bool running);
