/*
 * TReport's widget members are public, created by its constructor and null until then. The
 * handlers share riga_archivio_corrente and slot_lista. riempi_lista fills the list and its slot
 * map, mostra_voce_archivio turns the selected row into the current slot, and the archive OK and
 * Cancel handlers write into that slot. Panels open and close through mostra_pannello and
 * nascondi_pannello, which only move them, so FormActivate's window height must stop above the
 * closed positions.
 */
#pragma once
// The report window: the bill of materials with its column chooser, the archive manager of unit
// costs, suppliers and notes, the air tube and wire rows, and the print panel.
#include <vector>

#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

class TReport : public Form {
  public:
    // Builds all widgets and wires their clicks; no report data is read until FormActivate.
    explicit TReport(QWidget* parent = nullptr);

    // Loads and recounts the report, rebuilds the grid and closes every panel.
    void FormActivate() override;
    void FormClose() override;
    void ricalcola();            // the full rebuild, then the grid
    void aggiorna_griglia();     // the grid from the rows, without recounting
    void gestionClick();
    void vis_comp_cirClick();
    void vis_comp_tuttiClick();
    void mostra_voce_archivio(); // the selected list entry's values
    void scorri(int passo);      // previous / next entry
    void Button12Click();        // unit cost OK
    void Button10Click();        // supplier OK
    void Button21Click();        // note OK
    void annulla_campo(int campo); // 0 cost, 1 supplier, 2 note
    void cancClick();
    void confirmClick();
    void metti_click(bool aria);
    void ok_lunghezza(bool aria);
    void StampaClick();
    void Button18Click();        // print

    // The slot the archive boxes edit, for callers outside the window.
    int slot_corrente() const { return riga_archivio_corrente; }

    QTableWidget* elenco_componenti = nullptr;
    QGroupBox* box_finale = nullptr;
    QLineEdit* Edit_totalissimo = nullptr;
    QPushButton *Chiudi = nullptr, *Stampa = nullptr, *person = nullptr, *gestion = nullptr;
    QGroupBox* Box_pers = nullptr;
    QCheckBox *_comp = nullptr, *_quant = nullptr, *_unit = nullptr, *_tot = nullptr, *_forn = nullptr,
              *_data = nullptr, *_note = nullptr;
    QPushButton* Button19 = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    QCheckBox *metti_aria = nullptr, *metti_filo = nullptr;
    QGroupBox *box_aria = nullptr, *box_filo = nullptr;
    QLineEdit *testo_aria = nullptr, *testo_filo = nullptr;
    QPushButton *ok_aria = nullptr, *ok_filo = nullptr;

    QGroupBox* Box_archivi = nullptr;
    QListWidget* lista_comp = nullptr;
    QRadioButton *vis_comp_cir = nullptr, *vis_comp_tutti = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QGroupBox *Box_costi = nullptr, *Box_fornitori = nullptr, *Box_note = nullptr;
    QLabel *old_unit_lab = nullptr, *old_forn_lab = nullptr, *old_note_lab = nullptr;
    QLabel *new_unit_lab = nullptr, *new_forn_lab = nullptr, *new_note_lab = nullptr;
    QLineEdit *old_costo = nullptr, *new_costo = nullptr, *old_fornitore = nullptr, *new_fornitore = nullptr,
              *old_nota = nullptr, *new_nota = nullptr;
    QPushButton *Button12 = nullptr, *Button11 = nullptr, *Button10 = nullptr, *Button4 = nullptr,
                *Button21 = nullptr, *Button20 = nullptr, *canc = nullptr, *confirm = nullptr;

    QGroupBox* box_stampa = nullptr;
    QGroupBox *box_sinistro = nullptr, *box_sopra = nullptr, *box_font = nullptr, *box_testo = nullptr;
    QLineEdit *mar_sin = nullptr, *mar_sop = nullptr, *new_text = nullptr;
    QComboBox* combo_dim = nullptr;
    QRadioButton *file_name = nullptr, *custom = nullptr, *niente = nullptr;
    QLabel *label_text = nullptr, *Label_old_sin = nullptr, *Label_new_sin = nullptr, *Label_old_sop = nullptr,
           *Label_new_sop = nullptr, *Label_old_dim = nullptr, *Label_new_dim = nullptr;
    QPushButton *Button2 = nullptr, *Button13 = nullptr, *Button23 = nullptr, *Button15 = nullptr,
                *Button17 = nullptr, *Button18 = nullptr;
    // An off-screen button that takes the focus after panel moves and button actions.
    QPushButton* prendi_fuoco = nullptr;

  private:
    void imposta_didascalie();
    void didascalie_stampa();
    void riempi_lista(bool solo_circuito);
    bool griglia_vuota() const;
    void mostra_pannello(QWidget* pannello, int sopra);
    // The default 488 is below the 427-pixel height FormActivate sets; the print panel's own
    // Cancel uses 500.
    void nascondi_pannello(QWidget* pannello, int sotto = 488);

    // The filter riempi_lista last applied: true lists only the components present in the circuit.
    bool solo_componenti_circuito = true;
    // The slot the archive boxes show and edit; it is 0 when the list is empty.
    int riga_archivio_corrente = 0;
    std::vector<int> slot_lista; // the slot of each row of lista_comp
    // A copy of the grid's slot list from the last aggiorna_griglia.
    std::vector<int> indici_righe_griglia;
};
