/*
 * Gives each actuator test known painter globals (European set, non-ISO cylinders, no printing,
 * fixed colours) on top of DrawingTest's set-up. It puts them back afterwards, and attuatore fills
 * one cylinder entry.
 */
#include "actuator_fixture.h"

#include "sheet/globals.h"

void ActuatorTest::SetUp() {
    DrawingTest::SetUp();
    regione = "Europa";
    simbolo_cilindro_iso = 0;
    stampa_in_corso = 0;
    colore_sfondo = QColor(240, 240, 240);
    colore_attivo = Qt::red;
    colore_inattivo = Qt::black;
    canvas.pen.colour = colore_inattivo;
    canvas.brush.colour = colore_sfondo;
}

// The run flag is cleared here too, because tests set it.
void ActuatorTest::TearDown() {
    regione.clear();
    simbolo_cilindro_iso = 0;
    stampa_in_corso = 0;
    simulazione_in_corso = 0;
    DrawingTest::TearDown();
}

cilindro& ActuatorTest::attuatore(int i, const std::string& tipo, const std::string& orientamento, int x,
                                  int y, const std::string& nome) {
    cilindro& c = cilindri[static_cast<size_t>(i)];
    c.set_nome(nome);
    c.set_tipo(tipo);
    c.set_orientamento(orientamento);
    c.set_x(x);
    c.set_y(y);
    return c;
}
