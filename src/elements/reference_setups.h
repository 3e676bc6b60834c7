#pragma once
// The reference grid set-up the Settings menu opens on the symbol form `argo`. Only its showing is
// here; its group comes with the electric symbol library.
void mostra_griglia_riferimento();
