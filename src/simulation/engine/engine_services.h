#pragma once
// What the engine asks of the layers above it. The defaults empty the slot in the model alone;
// the frame installs the document's own deletions (labels and paired push-buttons included),
// which also end the placement of a new element that waited with what they remove.
#include <functional>

struct servizi_del_motore {
    std::function<void(int)> cancella_valvola;
};

servizi_del_motore& servizi_motore();
