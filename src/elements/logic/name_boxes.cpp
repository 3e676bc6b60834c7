#include "elements/logic/name_boxes.h"

#include <QComboBox>
#include <vector>

#include "elements/logic/logic_form.h"
#include "model/name_lists.h"

namespace {

QComboBox* contatto_modifica = nullptr;
QComboBox* rele_modifica = nullptr;

QComboBox* casella(const std::string& tag) {
    if (tag == "nome_contatto_new") return logica ? logica->nome_contatto : nullptr;
    if (tag == "nome_rele_new") return logica ? logica->nome_rele : nullptr;
    if (tag == "nome_contatto_edit") return contatto_modifica;
    if (tag == "nome_rele_edit") return rele_modifica;
    return nullptr;
}

void riempi(QComboBox* box, const std::vector<std::string>& nomi) {
    box->clear();
    for (const std::string& n : nomi)
        box->addItem(QString::fromStdString(n));
    box->setCurrentIndex(-1);
    // Every fill leaves the logic dialog's contact box with nothing chosen.
    if (logica && logica->nome_contatto) {
        logica->nome_contatto->setCurrentIndex(-1);
        logica->nome_contatto->setEditText({});
    }
}

} // namespace

void registra_caselle_nomi_modifica(QComboBox* nome_contatto, QComboBox* nome_rele) {
    contatto_modifica = nome_contatto;
    rele_modifica = nome_rele;
}

void riempi_elenco_nomi(const std::string& modo, const std::string& tipo) {
    const std::string tag = modo == "new"         ? "nome_contatto_new"
                            : modo == "edit"      ? "nome_contatto_edit"
                            : modo == "new_rele"  ? "nome_rele_new"
                            : modo == "edit_rele" ? "nome_rele_edit"
                                                  : "";
    if (QComboBox* box = casella(tag)) riempi(box, nomi_per_elenco(modo, tipo));
}

void riempi_elenco_rele(const std::string& modo, const std::string&) {
    QComboBox* box = modo == "new" ? casella("nome_rele_new") : modo == "edit" ? casella("nome_rele_edit") : nullptr;
    if (box) riempi(box, nomi_per_elenco_rele());
}

int nome_in_elenco(const std::string& nome, const std::string& tag) {
    const QComboBox* box = casella(tag);
    if (!box) return 0;
    const QString n = QString::fromStdString(nome);
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == n) return 1;
    return 0;
}
