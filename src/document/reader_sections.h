#pragma once
// The section branches of the three document line readers. Each branch converts and checks every
// field of its line first (refusing the line with `ReadError`), returns there during the
// check pass, and only then writes the records.
#include <string_view>

#include "document/formats.h"
#include "document/reader_fields.h"


void read_cylinders(const LineFields& c, DocumentFormat f);
void read_valves(const LineFields& c, DocumentFormat f);
void read_lines(const LineFields& c);
void read_vertex_lists(const LineFields& c);
void read_sources(const LineFields& c, DocumentFormat f);
void read_junctions(const LineFields& c);
void read_logic_elements(const LineFields& c, DocumentFormat f);
void read_texts(const LineFields& c, DocumentFormat f);
void read_symbols(const LineFields& c, DocumentFormat f);
void read_lamps(const LineFields& c, DocumentFormat f);
void read_buttons(const LineFields& c, DocumentFormat f);
void read_calls(const LineFields& c);
void read_programs(const LineFields& c);
// "regione" in every format; the other settings keys of ".pn2" documents.
void leggi_regione(const LineFields& c);
void read_setting(std::string_view tag, const LineFields& c);
void read_rotary_conveyors(const LineFields& c);
void read_linear_conveyors(const LineFields& c);
void read_unloaders(const LineFields& c);
void read_feeders(const LineFields& c);
