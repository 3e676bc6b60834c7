#pragma once
// A clean document state for the reader tests, and small helpers around the loaders.
#include <string>

#include "platform/text_list.h"

// Empty store, default services, zoom level 3, no scroll, nothing imported or waiting.
void stato_pulito();
std::string fixture(const std::string& name);
// The document written now, as file text.
std::string testo_scritto();
// Writes `content` to a fresh temporary file with the given extension and returns its path.
std::string file_temporaneo(const std::string& content, const std::string& estensione);
