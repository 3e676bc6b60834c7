#pragma once
// The PLC component search belongs to the reports; the element dialogs, which sit beside them,
// open it through here. The frame installs the opener at start-up.
#include <functional>

// Opens the search modally and returns when it closes; does nothing before an opener is installed.
void apri_controllo_plc();
void installa_controllo_plc(std::function<void()> apri);
