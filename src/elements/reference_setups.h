#pragma once
// The two set-ups the Settings menu opens on the symbol form `argo`: the reference grid and the
// coil-contact references. Only their showing is here; their groups come with the electric
// symbol library.
void mostra_griglia_riferimento();
void mostra_riferimenti_bobine();
