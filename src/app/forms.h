#pragma once
// Creation of every form, once, in the program's fixed order; the main window comes first.

void crea_forme();
// Destroys every form (tests start each case from fresh forms).
void distruggi_forme();
