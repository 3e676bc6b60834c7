#include "sheet/marked_points.h"

std::array<int, max_punti_marcati> punti_marcati_x{};
std::array<int, max_punti_marcati> punti_marcati_y{};
