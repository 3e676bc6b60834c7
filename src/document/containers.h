#pragma once
// Hidden holders of text lists: the document and its copies, the undo and redo snapshots, and the
// work buffer of the 3D cell lines. They are never shown, so they are plain objects.
#include <string>

#include "platform/text_list.h"

class Tcopia {
public:
    TextList attrezzatura;           // the document being written or read
    TextList attrezzatura2;          // the document as last saved or opened
    TextList attrezzatura_selezione; // Save Selection
    TextList attrezzatura_run;       // copy taken when a run starts
    TextList lista_testo;            // one-line buffers of the settings files
    TextList lista_sorgente;
    std::string nome_attrezzatura;   // the current document's file name (path)
};

class TAzavorra {
public:
    TextList attrezzatura; // the undo snapshot
    TextList redo;         // the redo snapshot
};

class Tarchivio2 {
public:
    TextList lineare; // the 3D cell lines
};

extern Tcopia copia;
extern TAzavorra Azavorra;
extern Tarchivio2 archivio2;
