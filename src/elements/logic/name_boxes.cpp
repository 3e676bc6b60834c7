/*
 * Fills the logic dialog's contact-name and relay-name combo boxes from the model's name lists.
 * Each fill clears the box, adds the names and leaves no entry chosen. Both entry points do
 * nothing while the global dialog logica does not exist.
 */
#include "elements/logic/name_boxes.h"

#include <QComboBox>
#include <vector>

#include "elements/logic/logic_form.h"
#include "model/name_lists.h"

namespace {

void riempi(QComboBox* box, const std::vector<std::string>& nomi) {
    box->clear();
    for (const std::string& n : nomi)
        box->addItem(QString::fromStdString(n));
    // An index of -1 leaves no name preselected in the box just filled.
    box->setCurrentIndex(-1);
    // Every fill leaves the logic dialog's contact box with nothing chosen.
    if (logica && logica->nome_contatto) {
        logica->nome_contatto->setCurrentIndex(-1);
        logica->nome_contatto->setEditText({});
    }
}

} // namespace

void riempi_elenco_nomi(const std::string& modo, const std::string& tipo) {
    if (!logica) return;
    // Any mode other than "new" or "new_rele" yields a null box, and nothing is filled.
    QComboBox* box = modo == "new" ? logica->nome_contatto : modo == "new_rele" ? logica->nome_rele : nullptr;
    if (box) riempi(box, nomi_per_elenco(modo, tipo));
}

void riempi_elenco_rele() {
    if (logica && logica->nome_rele) riempi(logica->nome_rele, nomi_per_elenco_rele());
}
