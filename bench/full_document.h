#pragma once
// Documents for the capacity benchmarks and the tests that share them, built with the records'
// setters: the truly full sheet, where every drawable array is in use to its last slot, every line
// has all its vertices and every kind of label is shown, and a typical teaching circuit.

// Every valve (two and three positions) and contact, actuator (cylinders in every orientation,
// solenoids, coils, lamps, motors, icons), line (49
// vertices each), source, junction, free text, logic element, symbol, PLC block, call,
// push-button and lamp, with their name, limit-switch, solenoid, logic, push-button and lamp
// labels, spread over the whole sheet. Elements and lines stay apart so that nothing is taken
// off as faulty.
void fill_full_document();

// About fifty elements: cylinders with their limit switches, valves with solenoid labels,
// solenoids, contacts, sources, lines, junctions, two logic elements and two texts.
void fill_typical_circuit();

// The sheet as the window shows it at `zoom` (1..6), `width` x `height` pixels, scrolled to the
// bar positions given (0..100), with the rulers and the dot grid on.
void show_sheet(int zoom, int width, int height, int horizontal_position = 0, int vertical_position = 0);
