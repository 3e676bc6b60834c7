/*
 * Turns the sensor box's controls into a list of fitting circuit elements and reads them back.
 * elenca_sensori scans the valve slots from 1 up for elements that fit the chosen kind, fills the
 * name combo, and then sets the PLC box and address field to match that kind. voci_sensore copies
 * the controls' current state into a VociSensoreCella and counts the PLC option only while its box
 * is enabled and ticked. elenca_sensori is meant to run again whenever the kind changes.
 */
#include "elements/cell/sensor_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cstddef>

#include "elements/actuators/new_cylinder_form.h"
#include "model/store.h"

void elenca_sensori(const ControlliSensore& c) {
    c.nome->clear();
    // Clearing the items alone does not clear the typed text of the editable combo, so the edit
    // text is emptied as well.
    c.nome->setEditText(QString());
    const bool pn = c.pneumatic->isChecked(), el = c.electric->isChecked(), plc = c.plc->isChecked();
    QStringList nomi;
    // Slot 0 is never scanned. With neither kind chosen the loop does not run, so the list stays
    // empty.
    for (int i = 1; i < max_valvole && (pn || el); ++i) {
        const valvola& v = valvole[static_cast<std::size_t>(i)];
        if (v.get_nome().empty()) continue;
        bool adatto = false;
        // Nameless slots are skipped above. For the roller kind, port count 10 is excluded; both
        // contact kinds require exactly 10.
        if (pn)
            adatto = v.get_numero_vie() != 10 && v.get_comando_sinistro() == "ROTELLA";
        else if (plc)
            adatto =
                v.get_numero_vie() == 10 && v.get_numero_posizioni() == 1 && !v.get_comando_destro().empty();
        else
            adatto = v.get_numero_vie() == 10 && v.get_comando_destro().empty();
        if (adatto) nomi << QString::fromStdString(v.get_nome());
    }
    c.nome->addItems(nomi);
    // No element is preselected, so the name field starts empty even when the list has items.
    c.nome->setCurrentIndex(-1);
    if (pn) {
        c.plc->setEnabled(false);
        c.plc->setChecked(false); // runs this list once more, with the same result
        c.label_indirizzo->setEnabled(false);
        colora_campo(c.indirizzo, false);
    } else if (el) {
        c.plc->setEnabled(true);
    }
    // When neither radio is checked, the PLC box keeps its last enabled state and only the address
    // follows it.
    if (c.plc->isEnabled()) {
        c.label_indirizzo->setEnabled(c.plc->isChecked());
        colora_campo(c.indirizzo, c.plc->isChecked());
    }
}

VociSensoreCella voci_sensore(const ControlliSensore& c, bool installato) {
    VociSensoreCella s;
    s.installato = installato;
    s.pneumatico = c.pneumatic->isChecked();
    s.elettrico = c.electric->isChecked();
    // A ticked but disabled PLC box counts as no PLC.
    s.plc = c.plc->isEnabled() && c.plc->isChecked();
    s.nome = c.nome->currentText().toStdString();
    s.indirizzo = c.indirizzo->text().toStdString();
    return s;
}
