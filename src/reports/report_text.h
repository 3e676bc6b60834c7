#pragma once
#include <string>

// The text without the blanks and control characters at its two ends, as the report windows take
// what the user typed or what an archive line holds.
std::string testo_ripulito(const std::string& testo);
