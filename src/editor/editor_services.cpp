#include "editor/editor_services.h"

#include "editor/picking_records.h"
#include "sheet/globals.h"

namespace {

EditorServices& base() {
    static EditorServices b = default_editor_services();
    return b;
}

} // namespace

EditorServices default_editor_services() {
    EditorServices s;
    s.enable_command = [](const char*, bool) {};
    s.hide_aiming_image = [] {};
    s.set_cursor = [](const std::string&) {};
    s.bring_page_to_front = [](const std::string&) {};
    s.passa_a_vista_2d = [] { vista_3d = 0; };
    s.show_plan_frame = [](punto q, int, int, int X, int Y) {
        origine_trascinamento_x = static_cast<int>(q.get_x());
        origine_trascinamento_y = static_cast<int>(q.get_y());
        presa_x = X - origine_trascinamento_x;
        presa_y = Y - origine_trascinamento_y;
    };
    s.cartesian_robot_footprint = [](int) { return punto(); };
    auto miss = [](int, int, int) -> u8 { return 0; };
    s.hit_cartesian_robot = miss;
    s.hit_cylindrical_robot = miss;
    s.hit_feeder = miss;
    s.hit_unloader = miss;
    s.hit_linear_conveyor = miss;
    s.hit_rotary_conveyor = miss;
    s.hit_source = miss;
    s.hit_symbol = miss;
    return s;
}

EditorServices& editor_services() {
    static EditorServices services = base();
    return services;
}

void reset_editor_services() {
    editor_services() = base();
}

void set_editor_services_base(const EditorServices& b) {
    base() = b;
    editor_services() = b;
}
