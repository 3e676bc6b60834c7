#include "cell_robots.h"

#include <cstdio>
#include <map>

#include "app/main_window.h"
#include "pneumatic_parts.h"
#include "sheet_builder.h"

namespace {

std::map<int, std::string> made;

// Axis k of the sheet: a double-acting cylinder with its lever valve below it, piped and fed,
// ten to a band of rows.
void lever_axis(Sheet& f, const std::string& name, int k) {
    const int x = 20 + (k % 10) * 24, y = 8 + (k / 10) * 36;
    std::string lower = name;
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    const int c = f.cylinder(cylinder(name, lower + "0", lower + "1", false, 20), {x, y});
    const int v = fed_valve(f, valve("L" + name, 5, "LEVA", "MOLLA"), {x + 2, y + 18});
    f.via_row(PN, f.out1(v), f.cylinder_port(c, true), y + 13);
    f.via_row(PN, f.out2(v), f.cylinder_port(c, false), y + 11);
}

void draw_cell(Sheet& f, int n) {
    for (int r = 0; r < n; ++r) {
        const std::string z = "Z" + std::to_string(r + 1), y = "Y" + std::to_string(r + 1);
        lever_axis(f, z, 2 * r);
        lever_axis(f, y, 2 * r + 1);
        VociRobotCartesiano v = cartesian_robot();
        v.nome = "R" + std::to_string(r + 1);
        const char* colours[] = {"Blue", "Red", "Lime", "Yellow", "Silver", "SkyBlue"};
        v.colore = colours[r % 6];
        v.attuatori.pos = {"", z, y, "", ""};
        // Seven to a row of the plan, four modules apart each way.
        f.cartesian_robot(v, {30 + 56 * 4 * (r % 7), 36 + 56 * 4 * (r / 7)});
    }
}

} // namespace

void make_robot_cells(const std::string& folder, const std::string& data) {
    start_program_for_examples(data);
    // Room for eight bands of axes and their clicks.
    Form1->resize(2400, 2800);
    Form1->Timer1Timer();
    for (int n : {5, 10, 20, 37, 40}) {
        const std::string path = folder + "/robots_" + std::to_string(n) + ".pn2";
        try {
            Sheet f("Europa");
            draw_cell(f, n);
            f.save(path);
            made[n] = path;
        } catch (const ExampleError& e) {
            std::fprintf(stderr, "no cell of %d robots: %s\n", n, e.what());
        }
    }
    close_program_for_examples();
}

std::string robot_cell_path(int n) {
    const auto i = made.find(n);
    return i == made.end() ? std::string() : i->second;
}
