#include "editor/editor_services.h"

EditorServices& editor_services() {
    static EditorServices services{[](const char*, bool) {}, [] {}};
    return services;
}
