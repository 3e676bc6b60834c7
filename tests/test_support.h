#pragma once
// Shared helpers of the tests.
#include <string>

// Empties the element store and puts its globals back to their start-up values.
void reset_store();

// A fresh temporary folder, removed when the test executable ends.
std::string make_temp_folder();

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);
