/*
 * Builds a grid page once inside the form argo, fills it from the stored grid globals and shows
 * the form modally. Its OK hands the typed texts and the hide box to applica_griglia_riferimento,
 * which stores the counts and switches the grid flag between "si" and "no". The page struct is a
 * static in pagina_griglia, and the OK handler fetches it again through that function instead of
 * holding it.
 */
#include "elements/symbols/reference_grid_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "document/load_services.h"
#include "elements/form_controls.h"
#include "elements/properties/property_widgets.h"
#include "elements/symbols/contact_references_form.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/forms/form.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

namespace {

constexpr int msg_numero_non_valido = 477;

// The value of a text of digits only (no sign, no blank), when it holds in an int.
std::optional<int> numero(const std::string& t) {
    // The digit loop turns away "-3", which from_chars would read as negative, and " 3"; a string
    // too long for an int, such as "99999999999", fails in from_chars with an out-of-range error.
    if (t.empty()) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    int v = 0;
    const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (errore != std::errc() || fine != t.data() + t.size()) return std::nullopt;
    return v;
}

} // namespace

PaginaGriglia& pagina_griglia(Targo& f) {
    static Targo* forma = nullptr;
    static PaginaGriglia p{};
    // The cached page is reused only while it belongs to this very form and its group box is still
    // a child of it; otherwise the page is built again and the static struct is overwritten.
    if (forma == &f && f.findChild<QGroupBox*>("gruppo_griglia")) return p;
    forma = &f;
    // The cross-reference page covers this one whenever it comes to the front.
    f.gruppo_incroci->setAutoFillBackground(true);
    p.gruppo_griglia = crea<QGroupBox>(&f, "gruppo_griglia", 0, 0, 297, f.height());
    p.gruppo_griglia->setAutoFillBackground(true);
    QGroupBox* g = p.gruppo_griglia;
    p.Label1 = crea<QLabel>(g, "Label1", 24, 24, 120, 17, "Columns");
    p.Edit1 = crea<QLineEdit>(g, "Edit1", 160, 22, 65, 21);
    p.Label2 = crea<QLabel>(g, "Label2", 24, 56, 120, 17, "Rows");
    p.Edit2 = crea<QLineEdit>(g, "Edit2", 160, 54, 65, 21);
    p.CheckBox1 = crea<QCheckBox>(g, "CheckBox1", 24, 92, 250, 20, "Hide Reference Grid");
    p.Cancel = crea<QPushButton>(g, "Cancel", 112, 200, 81, 25, "Cancel");
    p.OK = crea<QPushButton>(g, "OK", 200, 200, 81, 25, "OK");
    Targo* forma_ok = &f;
    // The form closes only when the settings were taken; after a rejected value the message has
    // been shown and the page stays open.
    on_click(static_cast<QAbstractButton*>(p.OK), [forma_ok] {
        PaginaGriglia& q = pagina_griglia(*forma_ok);
        if (applica_griglia_riferimento(q.Edit1->text().toStdString(), q.Edit2->text().toStdString(),
                                        q.CheckBox1->isChecked()) == 0)
            forma_ok->close();
    });
    on_click(static_cast<QAbstractButton*>(p.Cancel), [forma_ok] { forma_ok->close(); });
    return p;
}

void apri_griglia_riferimento() {
    if (!argo) return;
    PaginaGriglia& p = pagina_griglia(*argo);
    p.gruppo_griglia->show();
    p.gruppo_griglia->raise();
    argo->resize(322, argo->height());
    p.Edit1->setText(QString::number(colonne_griglia_riferimento));
    p.Edit2->setText(QString::number(righe_griglia_riferimento));
    // The hide box starts unchecked on each opening, so leaving it alone keeps an existing grid
    // drawn.
    p.CheckBox1->setChecked(false);
    // With no grid yet there is nothing to hide, so the box is not shown and the captions speak of
    // a new grid.
    const bool esiste = griglia_riferimento == "si";
    didascalia(p.Label1, "Columns", "N. Colonne");
    didascalia(p.Label2, "Rows", "N. Righe");
    p.CheckBox1->setVisible(esiste);
    didascalia(p.CheckBox1, "Hide Reference Grid", "Nascondi la Griglia");
    didascalia(argo, esiste ? " Edit Reference Grid" : " New Reference Grid",
               esiste ? " Modifica Griglia di Riferimento" : " Nuova Griglia di Riferimento");
    didascalia(p.Cancel, "Cancel", "Annulla");
    show_modal(argo);
}

int applica_griglia_riferimento(const std::string& colonne, const std::string& righe, bool nascondi) {
    const std::optional<int> c = numero(colonne), r = numero(righe);
    if (!c || !r) {
        segnala_messaggio(msg_numero_non_valido);
        return msg_numero_non_valido;
    }
    colonne_griglia_riferimento = std::min(*c, 99);
    righe_griglia_riferimento = std::min(*r, 99);
    // An existing grid is hidden only when the box is ticked; any flag other than "si" is turned
    // on, whatever the box says.
    if (griglia_riferimento == "si")
        griglia_riferimento = nascondi ? "no" : "si";
    else
        griglia_riferimento = "si";
    // A zero count is refused only for a grid that stays drawn: 0 columns and 5 rows for a new
    // grid stores both counts, sets the flag back to "no" and shows the message, while hiding a
    // grid with a zero count succeeds.
    if (griglia_riferimento == "si" && (colonne_griglia_riferimento == 0 || righe_griglia_riferimento == 0)) {
        griglia_riferimento = "no";
        segnala_messaggio(msg_numero_non_valido);
        return msg_numero_non_valido;
    }
    if (document_services().update_menu_marks) document_services().update_menu_marks();
    return 0;
}
