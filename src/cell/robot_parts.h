#pragma once
// The 3D parts a robot names through its part fields, by its kind.
#include <array>

class robot;

struct RobotParts {
    std::array<int, 8> boxes{};  // slots of `cilindri_3d`, 0 where the kind has fewer
    std::array<int, 2> plates{}; // slots of `piastre`
};

// A cartesian robot names eight boxes and its rotating wrist plate; a cylindrical one six boxes,
// its base plate and its rotating wrist plate; a robot of another kind names nothing.
RobotParts parti_robot(const robot& r);
