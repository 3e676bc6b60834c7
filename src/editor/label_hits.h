#pragma once
// Hit tests of the labels and free texts: label i is hit inside the rectangle of its text as the
// sheet writes it at the label's position, edges included. Each clears its kind's drag record
// first, hit or not.
//
// The press point is in sheet pixels with the paint box's offset taken off: px = X +
// scostamento_x, qy = Y - scarto_verticale + scostamento_y.
#include "model/record.h"

u8 clic_su_etichetta_logico(int i, int px, int qy);
u8 clic_su_etichetta_nome_cilindro(int i, int px, int qy);
u8 clic_su_testo(int i, int px, int qy);
u8 clic_su_etichetta_nome_pulsante(int i, int px, int qy);
u8 clic_su_etichetta_indirizzo_pulsante(int i, int px, int qy);
u8 clic_su_etichetta_nome_lampada(int i, int px, int qy);
u8 clic_su_etichetta_indirizzo_lampada(int i, int px, int qy);
u8 clic_su_etichetta_nome_valvola(int i, int px, int qy);
u8 clic_su_etichetta_primo_finecorsa(int i, int px, int qy);
u8 clic_su_etichetta_secondo_finecorsa(int i, int px, int qy);
u8 clic_su_etichetta_primo_solenoide(int i, int px, int qy);
u8 clic_su_etichetta_secondo_solenoide(int i, int px, int qy);
