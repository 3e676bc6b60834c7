#include "app/frame_forms.h"

Tcolori* colori = nullptr;
Thelpo* helpo = nullptr;
Tdisponibile* disponibile = nullptr;
