#include "cell_robots.h"

#include <cstdio>
#include <map>

#include "app/main_window.h"
#include "pneumatic_parts.h"
#include "sheet_builder.h"

namespace {

std::map<int, std::string> made;

// Axis k of the sheet: a double-acting cylinder, ten to a band of rows.
int axis_cylinder(Sheet& f, const std::string& name, int k) {
    std::string lower = name;
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    return f.cylinder(cylinder(name, lower + "0", lower + "1", false, 20), {20 + (k % 10) * 24, 8 + (k / 10) * 36});
}

// The same with its lever valve below it, piped and fed.
void lever_axis(Sheet& f, const std::string& name, int k) {
    const int x = 20 + (k % 10) * 24, y = 8 + (k / 10) * 36;
    const int c = axis_cylinder(f, name, k);
    const int v = fed_valve(f, valve("L" + name, 5, "LEVA", "MOLLA"), {x + 2, y + 18});
    f.via_row(PN, f.out1(v), f.cylinder_port(c, true), y + 13);
    f.via_row(PN, f.out2(v), f.cylinder_port(c, false), y + 11);
}

void draw_cell(Sheet& f, int n) {
    for (int r = 0; r < n; ++r) {
        const std::string id = std::to_string(r + 1);
        const std::string z = "Z" + id, y = "Y" + id;
        lever_axis(f, z, 2 * r);
        lever_axis(f, y, 2 * r + 1);
        // The jaws' cylinder stays as it is: no valve (the air sources would run short first), its
        // ports joined to each other.
        const int g = axis_cylinder(f, "G" + id, 2 * n + r);
        f.connect(PN, f.cylinder_port(g, true), f.cylinder_port(g, false));
        VociRobotCartesiano v = cartesian_robot();
        v.nome = "R" + id;
        const char* colours[] = {"Blue", "Red", "Lime", "Yellow", "Silver", "SkyBlue"};
        v.colore = colours[r % 6];
        v.attuatori.pos = {"", z, y, "", "G" + id};
        // Seven to a row of the plan, four modules apart each way.
        f.cartesian_robot(v, {30 + 56 * 4 * (r % 7), 36 + 56 * 4 * (r / 7)});
    }
}

} // namespace

void make_robot_cells(const std::string& folder, const std::string& data) {
    start_program_for_examples(data);
    // Room for twelve bands of axes and their clicks.
    Form1->resize(2400, 3900);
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
