#pragma once
// The main window, made at once, and every dialog, made on its first use.

void crea_forme();
// Makes every dialog not made yet, in the program's fixed order.
void crea_tutte_le_forme();
// Destroys every form (tests start each case from fresh forms).
void distruggi_forme();
