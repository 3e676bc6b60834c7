#pragma once
#include "model/record.h"

class cilindro3D {
};
