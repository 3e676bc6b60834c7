#pragma once
#include "model/record.h"

class linea {
};

class tracciato {
};

class elenco_giunzioni {
};

class elenco_collegamenti {
};
