#pragma once
// The rows of the PLC component report, built from the element arrays in the current language.
// Rows follow the passes and, within a pass, the slots in rising order; nothing is sorted.
#include <array>
#include <string>
#include <vector>

using RigaReport = std::array<std::string, 4>;

// Row 0 of the grid: "componenti" (hardware) or "ladder".
RigaReport intestazioni_report_plc(const std::string& layout);
// Physical components that carry PLC addresses: solenoids, limit switches and sensors,
// push-buttons and lamps.
std::vector<RigaReport> righe_report_hardware();
// The PLC program: input contacts, output coils, timers, counters, comparisons, operations.
std::vector<RigaReport> righe_report_ladder();
