#pragma once
// The document services that the sheet geometry and the symbol settings answer: zoom steps of a
// loader, the scroll bars, and the labelling preset before a document is read.
void installa_servizi_foglio();
