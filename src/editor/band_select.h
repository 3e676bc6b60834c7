#pragma once
// The rubber band: each array marks selected every element in use that lies wholly inside the
// band (sheet grid units, edges inclusive). Nothing is ever deselected here.
void seleziona_linee_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_cilindri_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_valvole_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_sorgenti_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_giunzioni_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_testi_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_simboli_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_logici_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_programmi_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_chiamate_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_pulsanti_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
void seleziona_lampade_nel_riquadro(int x_min, int y_min, int x_max, int y_max);

// All twelve, in the release's order.
void seleziona_nel_riquadro(int x_min, int y_min, int x_max, int y_max);
