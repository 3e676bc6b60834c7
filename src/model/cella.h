#pragma once
#include "model/record.h"

class pezzo {
};

class alimentatore {
};

class scaricatore {
};
