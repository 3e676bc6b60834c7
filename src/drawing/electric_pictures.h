#pragma once
// The pictures of the electric and PLC symbols that the dialogs preview, by the names the symbol
// store gives them ("contatto_NA", "rele_usa", "_piu_oriz" ...). Each is drawn by the painter the
// sheet uses for that element, so a preview and the element placed from it always agree.
#include <QImage>
#include <string>
#include <vector>

// Every name the store knows, European, American and PLC sets.
const std::vector<std::string>& nomi_figure_elettriche();
bool e_figura_elettrica(const std::string& nome);
// The picture, centred, at the largest zoom level at which it fits; an unknown name gives an
// empty picture of the background colour.
QImage figura_elettrica(const std::string& nome, int larghezza = 60, int altezza = 60);
// A lamp's picture ("lampada_ITA", "lampada_USA") in a lamp colour ("white", "red", "yellow",
// "green", "blue"), unlit, as the sheet shows a lamp of that colour at rest.
QImage figura_lampada(const std::string& nome, const std::string& colore, int larghezza = 60,
                      int altezza = 60);
