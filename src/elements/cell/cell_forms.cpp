#include "elements/cell/cell_forms.h"

Tcartesiano_new* cartesiano_new = nullptr;
Tcilindrico_new* cilindrico_new = nullptr;
Talimentatore_new* alimentatore_new = nullptr;
Ttrasportatore_new* trasportatore_new = nullptr;
Tcartesiano_edit* cartesiano_edit = nullptr;
Tcilindrico_edit* cilindrico_edit = nullptr;
Ttrasp_edit* trasp_edit = nullptr;
Talimentatore_edit* alimentatore_edit = nullptr;
Tedit_scarico* edit_scarico = nullptr;
