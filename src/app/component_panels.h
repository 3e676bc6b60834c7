#pragma once
// The four floating component panels: their layout ("verticale" or "orizzontale") and their
// show/hide toggles.
#include <string>

void disponi_pannello_pneumatico(const std::string& orientamento);
void disponi_pannello_elettrico(const std::string& orientamento);
void disponi_pannello_plc(const std::string& orientamento);
void disponi_pannello_3d(const std::string& orientamento);

void alterna_pannello_pneumatico();
void alterna_pannello_elettrico();
void alterna_pannello_plc();
void alterna_pannello_3d();
