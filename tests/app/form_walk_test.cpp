// Every dialog and page as the user meets it, in both languages and both symbol sets: each opened
// by its menu command or, for an element of a document or a device of a work cell, by Modify or
// its editor. On each: every radio button belongs to a group that holds (checking a button leaves
// it alone checked in its group and changes no other group), and no visible control overlaps a
// sibling, leaves its box or cuts its picture off, and every caption shows whole at the program's
// font; and no caption or hint, of the dialogs or of the main window with its menus, tool bar and
// panels, stays in the other language. With QV_SCREENSHOTS naming a folder, each page is also
// written there as a picture.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <map>
#include <set>

#include "app/forms.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/startup.h"
#include "app_fixture.h"
#include "document/load_services.h"
#include "editor/edit_commands.h"
#include "document/import_renumber.h"
#include "document/open.h"
#include "elements/cell/cell_forms.h"
#include "model/store.h"
#include "platform/forms/application.h"
#include "platform/forms/printer.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

std::string nome_di(const QWidget* w) {
    return w->objectName().toStdString();
}

std::string rettangolo(const QRect& r) {
    return " (" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height()) + ")";
}

// Controls of our own: Qt's inner parts (a combo box's edit, a slider's handle) are not laid out
// by the forms.
bool nostro(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith("qt_");
}

// The part of a control the user sees: a caption that is shorter than its box leaves the rest of
// the box empty.
QRect parte_visibile(const QWidget* w) {
    QRect r = w->geometry();
    const auto* l = qobject_cast<const QLabel*>(w);
    const bool testo = (l && !l->text().isEmpty() && !l->wordWrap()) || qobject_cast<const QCheckBox*>(w) ||
                       qobject_cast<const QRadioButton*>(w);
    if (!testo) return r;
    const Qt::Alignment a = l ? l->alignment() : Qt::AlignLeft;
    const int larghezza = std::min(r.width(), w->sizeHint().width());
    if (a & Qt::AlignRight)
        r.setLeft(r.right() - larghezza + 1);
    else if (a & Qt::AlignHCenter)
        r = QRect(r.center().x() - larghezza / 2, r.y(), larghezza, r.height());
    else
        r.setWidth(larghezza);
    return r;
}

// A control the user can click: shown, and not covered by another.
bool raggiungibile(QDialog* d, QWidget* w) {
    if (!w->isVisibleTo(d)) return false;
    const QWidget* sopra = d->childAt(w->mapTo(d, w->rect().center()));
    return sopra == w || (sopra && w->isAncestorOf(sopra));
}

// A control the user sees: shown, in the window, and not under another.
bool in_vista(QWidget* finestra, QWidget* w) {
    if (!w->isVisibleTo(finestra)) return false;
    const QPoint centro = w->mapTo(finestra, w->rect().center());
    if (!finestra->rect().contains(centro)) return false;
    const QWidget* sopra = finestra->childAt(centro);
    return sopra == w || (sopra && w->isAncestorOf(sopra));
}

// A picture without text: the previews lay pictures over each other to compose one symbol.
bool figura(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && l->text().isEmpty();
}

bool contenitore(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || w->metaObject()->className() == QByteArray("QFrame");
}

// What a form lays over another on purpose.
bool coperta_voluta(const QWidget* a, const QWidget* b) {
    static const std::set<std::pair<std::string, std::string>> coppie = {
        {"Panel3", "gruppo_sensori"}, // the blank panel over the sensor boxes
        {"prendi_fuoco", "Button2"},  // the about box's focus button, under its OK
    };
    return coppie.count({nome_di(a), nome_di(b)}) || coppie.count({nome_di(b), nome_di(a)});
}

// The texts that are the same in English and in Italian: names, standards, units and the words
// both languages use (a menu's "&" aside).
bool uguale_nelle_due_lingue(std::string testo) {
    static const std::set<std::string> testi = {
        "OK",      "PLC",     "IEC",       "DIN",         "UNI ISO", "NC",       "No",       "Base",
        "Input",   "Output",  "Report",    "Test",        "File",    "Software", "Demo 2D",  "Demo 3D",
        "Zoom",    "Zoom +",  "Zoom -",    "Zoom --",     "Mono",    "Bist.",    "(Max 30)", "(Max 9999)",
        "(Max 9999 sec)",     "Quorvane",  "Quorvane 0.1", "www.quorvane.example"};
    std::erase(testo, '&');
    // Letters that stand alone (a name, a port, a formula, "24V") and symbols belong to no language.
    int lettere = 0, parola_piu_lunga = 0;
    for (char c : testo) {
        lettere = std::isalpha(static_cast<unsigned char>(c)) ? lettere + 1 : 0;
        parola_piu_lunga = std::max(parola_piu_lunga, lettere);
    }
    return parola_piu_lunga <= 1 || testi.contains(testo);
}

// Where a control's caption is cut: its text in the control's font needs more room than the
// control gives it (a check box or radio button less its indicator and the spacing after it, a
// button less its margins, a label less its margin and indent; a label that wraps in its height).
// Empty when the whole text shows, or the control shows no caption.
std::string taglio_didascalia(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    QStyle* stile = w->style();
    // Spaces after the last word show nothing, wherever they end.
    auto visibile = [](QString testo) {
        while (testo.endsWith(' '))
            testo.chop(1);
        return testo;
    };
    // A caption of several lines needs their height too.
    auto troppo_largo = [&](const QString& testo, const QRect& spazio) -> std::string {
        const QSize serve = fm.size(Qt::TextShowMnemonic, visibile(testo));
        if (serve.width() <= spazio.width() && (!testo.contains('\n') || serve.height() <= spazio.height()))
            return {};
        return "\"" + testo.toStdString() + "\" needs " + std::to_string(serve.width()) + "x" +
               std::to_string(serve.height()) + " pixels, has " + std::to_string(spazio.width()) + "x" +
               std::to_string(spazio.height());
    };
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().trimmed().isEmpty()) return {};
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        o.lineWidth = 1;
        const QRect titolo = stile->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        return troppo_largo(g->title(), QRect(titolo.left(), 0, g->width() - titolo.left(), titolo.height()));
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().trimmed().isEmpty()) return {};
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        QStyle::SubElement contenuto;
        if (qobject_cast<QCheckBox*>(b))
            contenuto = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(b))
            contenuto = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QPushButton*>(b))
            contenuto = QStyle::SE_PushButtonContents;
        else
            return {};
        QRect spazio = stile->subElementRect(contenuto, &o, b);
        // A button sized to its indicator alone shows a picture beside it instead of its caption.
        if (spazio.width() <= 0) return {};
        if (!b->icon().isNull()) spazio.setWidth(spazio.width() - b->iconSize().width() - 4);
        return troppo_largo(b->text(), spazio);
    }
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || !l->pixmap().isNull() || l->text().trimmed().isEmpty()) return {};
    QRect spazio = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->indent() > 0)
        spazio.setWidth(spazio.width() - l->indent());
    else if (l->indent() < 0 && l->frameWidth() > 0)
        spazio.setWidth(spazio.width() - fm.horizontalAdvance('x') / 2);
    const bool ricco = l->textFormat() == Qt::RichText ||
                       (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    QSize serve;
    if (ricco) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap()) doc.setTextWidth(spazio.width());
        serve = QSize(static_cast<int>(std::ceil(doc.idealWidth())),
                      static_cast<int>(std::ceil(doc.size().height())));
    } else {
        serve = fm.boundingRect(QRect(0, 0, spazio.width(), 100000), l->wordWrap() ? Qt::TextWordWrap : 0,
                                visibile(l->text()))
                    .size();
    }
    const bool righe = l->wordWrap() || l->text().contains('\n');
    if (serve.width() <= spazio.width() && (!righe || serve.height() <= spazio.height())) return {};
    return "\"" + l->text().toStdString() + "\" needs " + std::to_string(serve.width()) + "x" +
           std::to_string(serve.height()) + " pixels, has " + std::to_string(spazio.width()) + "x" +
           std::to_string(spazio.height());
}

// Where a control stands in its window: the names of its boxes from the window down.
std::string percorso_di(const QWidget* w, const QWidget* finestra) {
    std::string p = nome_di(w);
    for (const QWidget* g = w->parentWidget(); g && g != finestra; g = g->parentWidget())
        p = nome_di(g) + "/" + p;
    return nome_di(finestra) + "/" + p;
}

class FormWalk : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The forms as the program shows them.
        QApplication::setFont(dialog_font());
        for (const char* file : {"A.exe", "B.exe"})
            write_file(join_path(join_path(folder, "A"), file),
                       read_file(std::string(QUORVANE_DATA) + "/A/" + file));
        create_forms();
        // Every dialog made before the walk, in the program's order, as a user who had met them all.
        crea_tutte_le_forme();
        avvia_programma();
        // The same walk on every machine, whatever its printers: a printer stands in for them, so
        // Print opens its heading dialog (the walk never presses its OK, so nothing is printed).
        imposta_elenco_stampanti([] { return std::vector<std::string> {"Walk printer"}; });
        set_pdf_output_available(false);
        if (const char* cartella = std::getenv("QV_SCREENSHOTS")) {
            foto = QString::fromLocal8Bit(cartella) + "/forms";
            QDir().mkpath(foto);
        }
        modal.on_form = [this](QDialog* d) { controlla(d); };
    }
    void TearDown() override {
        imposta_elenco_stampanti(nullptr);
        set_pdf_output_available(true);
        QApplication::setFont(font_di_prima);
        AppTest::TearDown();
    }

    void controlla(QDialog* d) {
        if (dentro) return; // a message a handler shows on the way
        dentro = true;
        const std::string dove = passo + " / " + nome_di(d) + " \"" + d->windowTitle().toStdString() + "\"";
        d->ensurePolished();
        raccogli_didascalie(d);
        controlla_gruppi(d, dove);
        controlla_disposizione(d, d, dove);
        controlla_didascalie_intere(d, dove);
        fotografa(d, dove);
        // Every choice as the user makes it: the page may show, hide and move its controls.
        for (QRadioButton* r : d->findChildren<QRadioButton*>()) {
            if (!raggiungibile(d, r) || !r->isEnabled() || r->isChecked()) continue;
            r->click();
            controlla_disposizione(d, d, dove + " with " + nome_di(r));
            controlla_didascalie_intere(d, dove + " with " + nome_di(r));
            raccogli_didascalie(d);
        }
        dentro = false;
    }

    // Every caption the user sees on the page shows whole.
    void controlla_didascalie_intere(QWidget* finestra, const std::string& dove) {
        for (QWidget* w : finestra->findChildren<QWidget*>()) {
            if (!nostro(w) || !in_vista(finestra, w)) continue;
            const std::string p = percorso_di(w, finestra);
            controllate[lingua_corrente].insert(p);
            if (const std::string t = taglio_didascalia(w); !t.empty()) tagliate.emplace(p + " " + t, dove);
        }
    }

    // The captions and hints of a window and of every control the user sees in it, noted under
    // the page and the language they were seen in.
    void raccogli_didascalie(QWidget* finestra) {
        auto nota = [&](const std::string& dove, const QString& testo) {
            const std::string t = testo.trimmed().toStdString();
            if (!t.empty()) didascalie[lingua_corrente][pagina + " " + dove].insert(t);
        };
        nota(nome_di(finestra) + " title", finestra->windowTitle());
        for (QWidget* w : finestra->findChildren<QWidget*>()) {
            // A control parked out of the window, or under a page laid over it, is not seen.
            if (!nostro(w) || !in_vista(finestra, w)) continue;
            const std::string p = percorso_di(w, finestra);
            if (const auto* g = qobject_cast<const QGroupBox*>(w)) nota(p, g->title());
            if (const auto* b = qobject_cast<const QAbstractButton*>(w)) nota(p, b->text());
            if (const auto* l = qobject_cast<const QLabel*>(w)) nota(p, l->text());
            nota(p + " hint", w->toolTip());
        }
    }

    // The main window: its menus, the hints of its buttons, its panels.
    void raccogli_finestra() {
        pagina = insieme_corrente;
        raccogli_didascalie(Form1);
        for (QAction* a : Form1->findChildren<QAction*>()) {
            if (a->objectName().isEmpty()) continue;
            const std::string dove = "Form1 menu " + a->objectName().toStdString();
            for (const QString& t : {a->text(), a->toolTip() == a->text().remove('&') ? QString() : a->toolTip()})
                if (!t.trimmed().isEmpty()) didascalie[lingua_corrente][pagina + " " + dove].insert(t.toStdString());
        }
    }

    // What is shown in one language only under a caption the other language shows too.
    std::set<std::string> didascalie_non_tradotte() const {
        std::set<std::string> difetti_lingua;
        const auto inglese = didascalie.find("Inglese"), italiano = didascalie.find("Italiano");
        if (inglese == didascalie.end() || italiano == didascalie.end()) return {"the walk saw one language only"};
        for (const auto& [dove, testi] : inglese->second) {
            const auto it = italiano->second.find(dove);
            if (it == italiano->second.end()) continue;
            for (const std::string& t : testi)
                if (it->second.contains(t) && !uguale_nelle_due_lingue(t))
                    difetti_lingua.insert(dove + ": \"" + t + "\" in both languages");
        }
        return difetti_lingua;
    }

    void fotografa(QDialog* d, const std::string& dove) {
        if (foto.isEmpty()) return;
        d->grab().save(QString("%1/%2_%3.png")
                           .arg(foto)
                           .arg(++fotografie, 4, 10, QChar('0'))
                           .arg(QString::fromStdString(nome_di_test(dove))));
    }

    void controlla_gruppi(QDialog* d, const std::string& dove) {
        const QList<QRadioButton*> radio = d->findChildren<QRadioButton*>();
        std::vector<QSignalBlocker> zitti;
        for (QRadioButton* r : radio)
            zitti.emplace_back(r);
        std::map<QRadioButton*, bool> prima;
        for (QRadioButton* r : radio)
            prima[r] = r->isChecked();
        for (QRadioButton* r : radio) {
            if (!r->group()) {
                difetti.insert(dove + ": " + nome_di(r) + " is in no group of its own");
                continue;
            }
            r->setChecked(true);
            r->setChecked(false); // a checked button cannot be unchecked by itself
            if (!r->isChecked()) difetti.insert(dove + ": " + nome_di(r) + " does not stay checked");
            for (QRadioButton* o : radio) {
                if (o == r) continue;
                const bool atteso = o->group() == r->group() ? false : prima[o];
                if (o->isChecked() != atteso)
                    difetti.insert(dove + ": checking " + nome_di(r) +
                                   (atteso ? " unchecks " : " leaves checked ") + nome_di(o));
            }
            // Back as it was.
            if (QButtonGroup* g = r->group()) {
                g->setExclusive(false);
                for (QAbstractButton* b : g->buttons())
                    b->setChecked(prima[static_cast<QRadioButton*>(b)]);
                g->setExclusive(true);
            }
        }
    }

    void controlla_disposizione(QDialog* d, QWidget* box, const std::string& dove) {
        std::vector<QWidget*> figli;
        for (QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (nostro(w) && w->isVisibleTo(d) && !w->geometry().isEmpty() && w->x() > -100 && w->y() > -100)
                figli.push_back(w);
        // A control parked wholly outside its box (a page waiting to be moved in) is out of sight.
        std::erase_if(figli, [box](QWidget* w) { return !box->rect().intersects(w->geometry()); });
        for (size_t i = 0; i < figli.size(); ++i) {
            QWidget* a = figli[i];
            const QRect ra = parte_visibile(a);
            if (box != d && !box->rect().contains(ra))
                difetti.insert(dove + ": " + nome_di(a) + rettangolo(ra) + " leaves " + nome_di(box) +
                               rettangolo(box->rect()));
            if (const auto* l = qobject_cast<const QLabel*>(a); l && !l->pixmap().isNull()) {
                const QSize p = l->pixmap().deviceIndependentSize().toSize();
                if (p.width() > l->width() || p.height() > l->height())
                    difetti.insert(dove + ": the picture of " + nome_di(a) + " is cut off");
            }
            for (size_t j = i + 1; j < figli.size(); ++j) {
                QWidget* b = figli[j];
                const QRect rb = parte_visibile(b);
                if (!ra.intersects(rb) || coperta_voluta(a, b) || (figura(a) && figura(b))) continue;
                // A control laid wholly inside a box beside it belongs to that box.
                if ((contenitore(a) && ra.contains(rb)) || (contenitore(b) && rb.contains(ra))) continue;
                difetti.insert(dove + ": " + nome_di(a) + rettangolo(ra) + " overlaps " + nome_di(b) +
                               rettangolo(rb));
            }
            controlla_disposizione(d, a, dove);
        }
    }

    // Opens every dialog the menus and Modify reach, in both languages.
    void percorri(const std::string& insieme) {
        insieme_corrente = insieme;
        for (const char* lingua : {"Inglese", "Italiano"}) {
            lingua == std::string("Inglese") ? Form1->EnglishClick() : Form1->ItalianClick();
            raccogli_finestra();
            for (const char* comando : comandi) {
                passo = insieme + " " + lingua + " " + comando;
                pagina = insieme + " " + comando;
                if (QAction* a = Form1->item(comando); a && a->isEnabled()) a->trigger();
                azzera_attese();
            }
            for (const char* documento : documenti) {
                // A copy: nothing the walk answers may write over a fixture.
                const std::string percorso = join_path(copie, documento);
                write_file(percorso, read_file(std::string(QUORVANE_FIXTURES) + "/" + documento));
                ASSERT_TRUE(carica_da_percorso(percorso)) << documento;
                modifica_ogni_elemento(insieme, lingua, documento);
            }
            for (const char* cella : celle) {
                const std::string percorso = join_path(copie, cella);
                write_file(percorso, read_file(std::string(QUORVANE_DATA) + "/D3/" + cella));
                ASSERT_TRUE(carica_da_percorso(percorso)) << cella;
                modifica_ogni_dispositivo(insieme, lingua, cella);
            }
        }
    }

    // The editor of every robot, conveyor, feeder and unloading station of the cell.
    void modifica_ogni_dispositivo(const std::string& insieme, const std::string& lingua,
                                   const std::string& cella) {
        auto uno = [&](const char* tipo, int i, const std::function<void()>& apri) {
            passo = insieme + " " + lingua + " " + cella + " " + tipo + " " + std::to_string(i);
            pagina = insieme + " " + cella + " " + tipo + " " + std::to_string(i);
            apri();
            azzera_attese();
        };
        for (int i = 1; i < max_robot; ++i) {
            const robot& r = elenco_robot[static_cast<size_t>(i)];
            if (r.get_nome().empty()) continue;
            if (r.get_tipo() == "cartesiano")
                uno("cartesiano", i, [i] { apri_modifica_cartesiano(i); });
            else
                uno("cilindrico", i, [i] { apri_modifica_cilindrico(i); });
        }
        for (const bool lineare : {true, false})
            for (int j = 1; j < (lineare ? max_trasportatori_lineari : max_trasportatori_rotativi); ++j)
                if (!(lineare ? trasportatori_lineari : trasportatori_rotativi)[static_cast<size_t>(j)]
                         .get_nome()
                         .empty())
                    uno(lineare ? "lineare" : "rotativo", j, [lineare, j] { apri_modifica_trasportatore(lineare, j); });
        for (int i = 1; i < max_alimentatori; ++i)
            if (!alimentatori[static_cast<size_t>(i)].get_nome().empty())
                uno("alimentatore", i, [i] { apri_modifica_alimentatore(i); });
        for (int i = 1; i < max_scaricatori; ++i)
            if (!scaricatori[static_cast<size_t>(i)].get_nome().empty())
                uno("scaricatore", i, [i] { apri_modifica_scaricatore(i); });
    }

    void modifica_ogni_elemento(const std::string& insieme, const std::string& lingua,
                                const std::string& documento) {
        auto uno = [&](auto& array, int limite, const char* tipo, auto presente) {
            for (int i = 1; i < limite; ++i) {
                if (!presente(array[static_cast<size_t>(i)])) continue;
                document_services().deselect_all();
                array[static_cast<size_t>(i)].set_selezionato(1);
                passo = insieme + " " + lingua + " " + documento + " " + tipo + " " + std::to_string(i);
                pagina = insieme + " " + documento + " " + tipo + " " + std::to_string(i);
                Form1->modificaClick();
                azzera_attese();
            }
        };
        auto nominato = [](const auto& r) { return !r.get_nome().empty(); };
        auto in_uso = [](const auto& r) { return r.get_presente() == 1; };
        uno(valvole, max_valvole, "valvola", nominato);
        uno(cilindri, max_cilindri, "cilindro", nominato);
        uno(logici, max_logici, "logico", in_uso);
        uno(linee, max_linee, "linea", in_uso);
        uno(giunzioni, max_giunzioni, "giunzione", in_uso);
        uno(sorgenti, max_sorgenti, "sorgente", in_uso);
        uno(testi, max_testi, "testo", in_uso);
        uno(simboli, max_simboli, "simbolo", in_uso);
        uno(programmi, max_programmi, "programma", in_uso);
        uno(chiamate, max_chiamate, "chiamata", in_uso);
        uno(pulsanti, max_pulsanti, "pulsante", in_uso);
        uno(lampade, max_lampade, "lampada", in_uso);
    }

    // What a dialog left armed: the recorder closes the dialogs without their Cancel (the import
    // dialog's ends the import mode).
    static void azzera_attese() {
        azzera_attese_riquadro();
        comando_corrente.clear();
        modo_importa = 0;
    }

    static constexpr const char* comandi[] = {"Open",
                                              "Import",
                                              "Saveas",
                                              "Report1",
                                              "Cylinder",
                                              "Valve",
                                              "Counter",
                                              "Timer",
                                              "Memory",
                                              "LogicUnits1",
                                              "Sequencer1",
                                              "b_simboli_PN_menu",
                                              "Sequencer",
                                              "Contacts",
                                              "Coil",
                                              "Solenoids",
                                              "lampone",
                                              "Power",
                                              "counter_e",
                                              "memoria_e",
                                              "logic_e",
                                              "simboli_e",
                                              "menu_contatto_motore",
                                              "menu_motore",
                                              "incrocio",
                                              "prog_princ",
                                              "input_plc",
                                              "output_plc",
                                              "temporizzatore_plc",
                                              "contatore_plc",
                                              "confronto_plc",
                                              "operazione_plc",
                                              "lampada_plc",
                                              "pulsante_plc",
                                              "blocco_plc",
                                              "chiamata_blocco_plc",
                                              "Reportage",
                                              "Pulsante1",
                                              "Lampada1",
                                              "Tempor1",
                                              "Contator1",
                                              "Colori_3",
                                              "RobotCartesiano1",
                                              "RobotCilindrico1",
                                              "trasportatoreLineare1",
                                              "trasportatoreRotativo1",
                                              "Alimentatore1",
                                              "Scarico1",
                                              "b_about",
                                              "Print",
                                              "Text",
                                              "Colors",
                                              "grid_rif"};
    static constexpr const char* documenti[] = {"circuit.pn2",
                                                "plc.pn2",
                                                "sim_block_call.pn2",
                                                "sim_relay_limit_switch.pn2",
                                                "sim_timer_return.pn2",
                                                "sim_plc_counter.pn2",
                                                "sim_three_position.pn2",
                                                "sim_latch_plc.pn2"};
    static constexpr const char* celle[] = {"1.pn2", "2.pn2", "3.pn2", "4.pn2", "5.pn2", "6.pn2"};

    std::string passo;
    // The page a caption was seen on, the same in both languages, and the symbol set walked.
    std::string pagina, insieme_corrente;
    std::map<std::string, std::map<std::string, std::set<std::string>>> didascalie;
    std::string copie = make_temp_folder();
    std::set<std::string> difetti;
    // Each caption cut by its control, with the first page it was seen on; the controls whose
    // captions were measured, by language.
    std::map<std::string, std::string> tagliate;
    const QFont font_di_prima = QApplication::font();
    std::map<std::string, std::set<std::string>> controllate;
    QString foto;
    int fotografie = 0;
    bool dentro = false;
};

TEST_F(FormWalk, EveryPageHoldsItsRadioGroupsAndLaysItsControlsOutClear) {
    regione = "Europa";
    percorri("Europe");
    Form1->USAClick();
    percorri("US");
    std::string elenco;
    for (const std::string& d : difetti)
        elenco += "\n  " + d;
    EXPECT_TRUE(difetti.empty()) << difetti.size() << " faults:" << elenco;
    EXPECT_GT(fotografie + static_cast<int>(modal.records.size()), 100); // the walk reached the pages
}

TEST_F(FormWalk, EveryCaptionShowsWholeAtTheProgramsFont) {
    regione = "Europa";
    percorri("Europe");
    Form1->USAClick();
    percorri("US");
    std::string elenco;
    for (const auto& [taglio, dove] : tagliate)
        elenco += "\n  " + taglio + " (" + dove + ")";
    EXPECT_TRUE(elenco.empty()) << elenco;
    for (const char* lingua : {"Inglese", "Italiano"}) {
        EXPECT_FALSE(controllate[lingua].empty()) << "no caption measured in " << lingua;
        EXPECT_TRUE(std::ranges::any_of(controllate[lingua],
                                        [](const std::string& p) { return p.starts_with("disponibile/"); }))
            << "Print did not reach its heading dialog in " << lingua;
    }
}

TEST_F(FormWalk, EveryCaptionAndHintIsInTheLanguageChosen) {
    regione = "Europa";
    percorri("Europe");
    Form1->USAClick();
    percorri("US");
    std::string elenco;
    for (const std::string& d : didascalie_non_tradotte())
        elenco += "\n  " + d;
    // The Italian word is "relè", in the menus, hints and dialogs alike.
    for (const auto& [dove, testi] : didascalie["Italiano"])
        for (const std::string& t : testi)
            if (QString::fromStdString(t).contains("relé", Qt::CaseInsensitive))
                elenco += "\n  " + dove + ": \"" + t + "\"";
    EXPECT_TRUE(elenco.empty()) << elenco;
}

} // namespace
