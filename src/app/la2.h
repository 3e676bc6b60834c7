#pragma once
// The message form: shows one numbered message, optionally with a detail line under it. It also
// holds the two catalogues for the program's whole life.
#include <optional>
#include <string>

#include "platform/forms/form.h"
#include "platform/text_list.h"

class QFrame;
class QLabel;
class QPushButton;

class Tla2 : public Form {
    Q_OBJECT
  public:
    explicit Tla2(QWidget* parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void OKClick();
    // Sizes the message and the form to the text in testo1 (it wraps at the form's width).
    void adatta_al_testo();
    // Shows the detail line under the next message: this text, or the one it holds when none.
    void mostra_dettaglio(const std::optional<std::string>& testo);

    std::string recorded_text() const override;
    int recorded_number() const override { return numero_mostrato; }

    QFrame* Panel1 = nullptr;
    QLabel* testo1 = nullptr; // the message
    QLabel* testo2 = nullptr; // a detail line that the caller sets and shows
    QLabel* testo3 = nullptr;
    QPushButton* OK = nullptr;

    TextList testo_inglese;
    TextList testo_italiano;

    int numero_mostrato = -1; // the message number being shown
};

extern FormOnDemand<Tla2> la2;
