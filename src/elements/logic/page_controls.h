#pragma once
// Small pieces the pages of the logic dialog share: the tag of the checked button of a group, the
// preview picture with its name, the orientation radios with their arrows, the sunken panel.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QFrame;
class QGroupBox;
class QImage;
class QLabel;
class QRadioButton;
class QWidget;

using Scelte = std::vector<std::pair<QRadioButton*, const char*>>;

// The tag of the first checked button, in the order given.
std::optional<std::string> prima_scelta(const Scelte& scelte);
// Shows the picture and names it (property "figura").
void metti_figura(QLabel* immagine, const std::string& nome, const QImage& img);
// An orientation radio at (x, y) with its arrow (0 up, 1 down, 2 right, 3 left) beside it.
void radio_orientamento(QGroupBox* box, QRadioButton* r, int i, int x, int y, const char* freccia_nome);
QFrame* pannello(QWidget* g, const char* nome, int x, int y, int lato);
