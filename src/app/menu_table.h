#pragma once
// The main menu of the main window as data: every item with its parent and its English and
// Italian captions. The window is built from it and re-captioned from it.

enum MenuFlags : unsigned {
    menu_kept = 1,            // shows the text it is created with in both languages
    menu_by_hints = 2,        // captioned together with the tool-bar hints
    menu_state = 4,           // caption follows a state; set by the command that changes it
    menu_separator_after = 8, // a separator follows the item
    menu_hidden = 16,         // created hidden
};

struct MenuEntry {
    const char* parent; // "" for a top-level menu
    const char* name;
    const char* english;
    const char* italian;
    unsigned flags;
};

extern const MenuEntry menu_entries[];
extern const int menu_entry_count;

// A tool-bar or panel button hint in both languages.
struct HintEntry {
    const char* name;
    const char* english;
    const char* italian;
};

extern const HintEntry tool_bar_hints[];
extern const int tool_bar_hint_count;
