#pragma once
// Small helpers the set-ups of the counter, timer, relay coil and contact pages share.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/store.h"

namespace pagine_regole {

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

inline std::string testo(const QLineEdit* e) {
    return e->text().toStdString();
}

inline std::string testo(const QComboBox* c) {
    return c->currentText().toStdString();
}

inline bool it() {
    return lingua_corrente == "Italiano";
}

// Checks the radio of the stored tag (its click runs when it was not checked).
inline void spunta(std::initializer_list<std::pair<QRadioButton*, const char*>> radio, const std::string& tag) {
    for (const auto& [r, t] : radio)
        if (tag == t) r->setChecked(true);
}

// The names a contact or coil of the kind may take, in the page's own box; what the user typed
// stays.
inline void riempi(QComboBox* box, const std::vector<std::string>& nomi) {
    const QString scritto = box->currentText();
    box->clear();
    for (const std::string& n : nomi) box->addItem(q(n));
    box->setCurrentIndex(-1);
    box->setEditText(scritto);
}

template <typename A> auto* in(A& a, int i) {
    return i >= 1 && i < static_cast<int>(a.size()) ? &a[static_cast<size_t>(i)] : nullptr;
}

// A push-button's IEC colour codes, in the order the set-up compares them, with their swatch colours.
inline constexpr std::pair<const char*, const char*> colori_iec[] = {
    {"WH", "#ffffff"}, {"YE", "#ffff00"}, {"GN", "#00ff00"}, {"RD", "#ff0000"}, {"BU", "#00ffff"}};

inline const char* colore_iec(const std::string& codice) {
    for (const auto& [c, rgb] : colori_iec)
        if (codice == c) return rgb;
    return nullptr;
}

inline bool timer_plc(const std::string& t) {
    return t == "ton" || t == "tof" || t == "rto";
}

} // namespace pagine_regole
