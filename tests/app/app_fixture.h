#pragma once
// A program folder of its own for each test (catalogues in A, settings in C), fresh forms, and
// recorders for dialogs and the process exit.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/modal.h"
#include "platform/process.h"

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a catalogue of `lines` as A/<file> ("A.exe" or "B.exe") under `root` (the program
    // folder when empty).
    void write_catalogue(const std::string& file, const std::vector<std::string>& lines,
                         std::string root = {});
    // Writes a settings file into C.
    void write_setting(const std::string& file, const std::string& content);
    // Copies these folders of the shipped data (A, C, D, D3) into the program folder.
    void copy_shipped(const std::vector<std::string>& subfolders);
    // Creates every form as the program does, with these command-line arguments.
    void create_forms(std::vector<std::string> arguments = {});
    // The program started in the European set, its main window shown at this size and the sheet
    // laid out for it by a tick.
    void start_shown(int width, int height);
    // Whether each command of the main window is enabled, by kind and name: every tool-bar
    // button, the 3D panel's two view buttons, every menu and menu item.
    static std::map<std::string, bool> commands_enabled();
    // The commands enabled otherwise in `now` than in `before`, each named with its state now.
    static std::vector<std::string> commands_changed(const std::map<std::string, bool>& now,
                                                     const std::map<std::string, bool>& before);
    // File > Save As through its dialog, into `cartella` under `nome`: the bytes written.
    std::string save_as(const std::string& cartella, const std::string& nome);
    // The 2D view taken to zoom level `livello` by the zoom buttons.
    static void zoom_to(int livello);
    // Free texts 1 and 2 given the sizes at the ends of the size ladder, 8 and 72, as the text
    // dialog applies them at the level in force.
    static void texts_at_ladder_ends();
    // Every element selected, by kind and slot ("valve 2"): cylinders, valves, lines, sources,
    // PLC blocks and robots.
    static std::vector<std::string> selected_elements();

    std::string folder;
    ModalRecorder modal;
    ProcessExitRecorder exits;
};

// A new valve (both controls pneumatic, type A, upright) and a new cylinder whose limit switches
// are named after it (a0 and a1 for A), each made as its dialog's OK makes it, waiting in the
// frame: the slot each took, 0 when refused.
int make_new_valve(const std::string& name);
int make_new_cylinder(const std::string& name);

// A robot's entries (either dialog's) that its checks accept.
template <typename Entries> Entries robot_named(const char* name) {
    Entries v;
    v.nome = name;
    v.colore = "Blue";
    v.attuatori.pos = {"B+", "M+", "A+", "W+", "G+"};
    return v;
}
