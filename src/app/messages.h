#pragma once
// The numbered message catalogues ("A.exe" English, "B.exe" Italian, in the folder "A") and the
// function through which the program shows them.
#include <string>

// Loads both catalogues into the message form; the Italian one is checked first. A missing
// catalogue shows a fixed box and ends the program with code 48; false then.
bool carica_catalogo();

// Full path of a language's catalogue ("Inglese": A.exe, "Italiano": B.exe; another language
// gives the folder alone) under the program folder, and under cartella_programma.
std::string percorso_catalogo_corrente(const std::string& lingua);
std::string percorso_catalogo_programma(const std::string& lingua);

// Shows message N of the language's catalogue in the message form and returns when it is closed.
// A number past the catalogue shows a fixed box instead, and the caller goes on.
void mostra_messaggio(const std::string& lingua, int numero);

// The text message N shows: the line from its fourth character, trimmed, with one blank in front.
std::string testo_messaggio(const std::string& riga);
