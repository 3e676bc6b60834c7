#pragma once
#include "model/record.h"

class programma {
};

class chiamata {
};

class pulsante {
};

class lampada {
};
