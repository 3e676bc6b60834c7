#pragma once
#include "model/record.h"

class cilindro {
};
