/*
 * Declares two dialog forms for motors. Tmotore_nuovo creates a motor or a motor contact and
 * Tmotore_edit edits one; each has one OK handler for the motor group and one for the contact
 * group, and they share a wired/PLC radio choice, a slider handler and chiudi. Each form is
 * reached through a FormOnDemand global. The index globals and the opener functions are declared
 * beside them, and two of the openers take an index i.
 */
#pragma once
// The motor dialogs: a new motor or motor contact, and the edit of one on the sheet. Their OKs
// hand the dialog's values to motor_apply.h.
#include "platform/forms/form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// Holds a motor group and a contact group. Button2Click serves the motor group and Button3Click
// serves the contact group.
class Tmotore_nuovo : public Form {
  public:
    explicit Tmotore_nuovo(QWidget* parent = nullptr);
    void FormActivate() override;
    // cablatoClick and plcClick are the handlers for the cablato and plc radios.
    void cablatoClick();
    void plcClick();
    // Handler for the TrackBar1 slider.
    void TrackBar1Change();
    void Button2Click(); // OK of the new motor
    void Button3Click(); // OK of the new motor contact
    void chiudi();

    // gruppo_motore and gruppo_contatto are the two group boxes that the two OK handlers belong
    // to.
    QGroupBox *gruppo_motore = nullptr, *box_nome = nullptr, *box_indirizzo = nullptr, *box_label = nullptr,
              *box_vel = nullptr, *gruppo_contatto = nullptr, *gruppo_nome_2 = nullptr;
    QLineEdit *testo = nullptr, *ind = nullptr, *campo_vel = nullptr, *nome_2 = nullptr;
    QRadioButton *cablato = nullptr, *plc = nullptr;
    QLabel *etichetta_nome = nullptr, *label_ind = nullptr, *Image1 = nullptr, *figura = nullptr;
    QComboBox* nome_contatto = nullptr;
    // These check boxes are flags that are read as the dialog's values. snap and snap_2 belong to
    // separate groups.
    QCheckBox *label = nullptr, *label_contatto = nullptr, *label_address = nullptr, *snap_2 = nullptr,
              *show_label_2 = nullptr, *snap = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton *cancel = nullptr, *Button2 = nullptr, *Button1 = nullptr, *Button3 = nullptr,
                *prendi_fuoco = nullptr;
};

// Pairs each shown old value with an editable new value, for a motor contact and for a motor.
class Tmotore_edit : public Form {
  public:
    explicit Tmotore_edit(QWidget* parent = nullptr);
    void FormActivate() override;
    // Takes a tag string and sets the dialog's captions from it.
    void didascalie_modifica_motore(const std::string& tag);
    void elenca_contatti(); // the click of either connection radio
    void TrackBar1Change();
    void Button2Click(); // OK of the motor contact
    void Button3Click(); // OK of the motor
    void chiudi();

    // Motor contact.
    QGroupBox *gruppo_edita_contatto = nullptr, *gruppo_nome = nullptr, *gruppo_label = nullptr,
              *gruppo_snap = nullptr, *GroupBox3 = nullptr;
    // The old and new labels caption the before and after columns of the contact group.
    QLabel *figura = nullptr, *old1 = nullptr, *new1 = nullptr, *old2 = nullptr, *new2 = nullptr, *old3 = nullptr,
           *new3 = nullptr;
    // old_name, old_label and old_snap show the current contact values next to the new_name and
    // visi/snap inputs.
    QLineEdit *old_name = nullptr, *new_name = nullptr, *old_label = nullptr, *old_snap = nullptr;
    // elimina requests deletion of the contact rather than an edit.
    QCheckBox *visi = nullptr, *snap = nullptr, *elimina = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    // Motor.
    QGroupBox *gruppo_edita_motore = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr,
              *GroupBox7 = nullptr, *GroupBox8 = nullptr, *GroupBox9 = nullptr, *GroupBox10 = nullptr,
              *GroupBox11 = nullptr;
    QLabel *Image1 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
           *old_label_name = nullptr, *old_label_contact = nullptr, *old_address_name = nullptr;
    // The old_ fields show the motor's current values, and the new_ fields and combo hold the
    // replacement values.
    QLineEdit *old_name_motor = nullptr, *old_tipo = nullptr, *old_contatto_nome = nullptr, *old_address = nullptr,
              *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *old_velocita = nullptr,
              *old_snap_motore = nullptr, *new_name_motor = nullptr, *new_address = nullptr,
              *new_velocita = nullptr;
    // The two connection radios whose click runs elenca_contatti.
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QComboBox* new_contatto_nome = nullptr;
    QCheckBox *new_label_nome = nullptr, *new_label_contatto = nullptr, *new_label_indirizzo = nullptr,
              *new_snap_motore = nullptr, *CheckBox1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton *Button3 = nullptr, *Button4 = nullptr, *prendi_fuoco = nullptr;
};

extern FormOnDemand<Tmotore_nuovo> motore_nuovo;
extern FormOnDemand<Tmotore_edit> motore_edit;

// Global indices of the contact and the motor being edited, declared alongside the edit openers.
extern int indice_contatto_motore_in_modifica;
extern int indice_motore_in_modifica;

// The openers.
void nuovo_contatto_motore_aperto();
void nuovo_motore_aperto();
// The edit openers take the index i of the element to edit.
void modifica_contatto_motore_aperta(int i);
void modifica_motore_aperta(int i);
