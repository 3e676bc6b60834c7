/*
 * Turns a robot record into the slots of its box parts and plates, chosen by the record's kind.
 */
#include "cell/robot_parts.h"

#include "model/robot.h"

RobotParts parti_robot(const robot& r) {
    RobotParts p;
    if (r.get_tipo() == "cartesiano") {
        p.boxes = {r.get_parte_base_f(),  r.get_parte_base_p(),  r.get_parte_montante(),
                   r.get_parte_braccio(), r.get_parte_polso_p(), r.get_parte_zeppa(),
                   r.get_parte_pinza_1(), r.get_parte_pinza_2()};
        // The second plate entry is 0 here; a cylindrical robot's six boxes leave the last two
        // entries 0.
        p.plates = {r.get_parte_polso_r(), 0};
    } else if (r.get_tipo() == "cilindrico") {
        p.boxes = {r.get_parte_montante(), r.get_parte_braccio(), r.get_parte_polso_p(),
                   r.get_parte_zeppa(),    r.get_parte_pinza_1(), r.get_parte_pinza_2()};
        p.plates = {r.get_parte_base(), r.get_parte_polso_r()};
    }
    return p;
}
