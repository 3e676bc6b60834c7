#pragma once
#include "model/record.h"

class logico {
};

class modulo_seq {
};
