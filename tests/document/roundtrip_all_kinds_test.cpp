// Documents the program writes read back into the same records: every logic kind and family,
// every actuator, valve and contact variant and every PLC and cell object, each filled with
// distinctive values, is written, read into a cleared store and written again byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/globals.h"
#include "document/containers.h"
#include "document/open.h"
#include "model/store.h"
#include "reader_fixture.h"

namespace {

// Writes the store, reads the text back into a cleared store and returns both writings.
struct DueScritture {
    // prima is the store's text as the test filled it; seconda is the text written after prima was
    // read into a cleared store, so equal strings mean the reading lost and changed nothing.
    std::string prima, seconda;
};
// The order matters: the text is taken before stato_pulito wipes the records, so the second
// writing can hold only what the file text itself carried back.
DueScritture scrivi_leggi_scrivi() {
    DueScritture d;
    d.prima = testo_scritto();
    const std::string path = file_temporaneo(d.prima, "pn2");
    stato_pulito();
    // An EXPECT rather than an ASSERT, so that after a refused read the second text is still taken
    // and the comparison shows what went missing.
    EXPECT_TRUE(carica_pn2(0, path));
    d.seconda = testo_scritto();
    return d;
}

// Marks a label shown and places it. Its text and content stay as the caller leaves or sets them.
void etichetta(labella& l, int x, int y) {
    l.set_presente(1);
    l.set_x(x);
    l.set_y(y);
}

const std::vector<std::string> tipi_logici = {
    "and", "or", "not", "yes", "nand", "nor", "andi", "ori", "and_press", "or_press", "mem_1", "mem_2",
    "mem_1_ap", "mem_1_dp", "sequenziatore", "conta_su", "conta_giu", "conta_doppio", "uguale",
    "diverso", "maggiore", "maggiore_uguale", "minore", "minore_uguale", "addizione", "sottrazione",
    "moltiplicazione", "divisione", "impulso", "ritardo_ins", "ritardo_dis", "ritardo_ins_uno",
    "ritardo_dis_uno", "ritardo_doppio", "ton", "tof", "rto"};

// Every kind with every family 0..6, label shown and hidden in turn.
void riempi_logici() {
    // The 37 kinds times 7 families fill slots 1 to 259 in turn. Every setter below keys on s, so
    // neighbouring slots differ.
    int s = 1;
    for (const std::string& tipo : tipi_logici) {
        for (int famiglia = 0; famiglia <= 6; ++famiglia, ++s) {
            logico& l = logici[static_cast<size_t>(s)];
            l.set_presente(1);
            l.set_x(s);
            l.set_y(400 - s);
            l.set_tipo(tipo);
            l.set_orientamento(s % 2 ? "sop" : "sin");
            // The sequenziatore takes families 2 to 8 instead of 0 to 6.
            l.set_famiglia(tipo == "sequenziatore" ? famiglia + 2 : famiglia);
            // The moduli of s mix zero and non-zero values across the slots. For example, s = 3
            // gives preset 0 but delay 23 and second delay 33, while s = 4 gives preset 14 and
            // delay 0.
            l.set_valore_preimpostato(s % 3 ? 10 + s : 0);
            l.set_ritardo_impostato(s % 4 ? 20 + s : 0);
            l.set_secondo_ritardo_impostato(s % 5 ? 30 + s : 0);
            l.set_soggetto_snap(s % 2);
            l.set_nome("L" + std::to_string(s));
            // The first operand is either a name or a number, never both. s = 5 gives name "C5"
            // and operand 0, while s = 6 gives an empty name and operand 46.
            l.set_nome_primo_operando(s % 3 ? "C" + std::to_string(s) : "");
            l.set_primo_operando(s % 3 ? 0 : 40 + s);
            // The second operand works the other way round: s = 8 gives name "T8" and number 0,
            // while s = 7 gives no name and number 57.
            l.set_nome_secondo_operando(s % 4 ? "" : "T" + std::to_string(s));
            l.set_secondo_operando(s % 4 ? 50 + s : 0);
            l.set_destinazione("D" + std::to_string(s));
            // Slots 1, 4, 7 and so on keep a hidden label, so shown and hidden labels alternate
            // through the kinds and families.
            if (s % 3 != 1) etichetta(etichette_logici[static_cast<size_t>(s)], s + 2, 300 - s);
        }
    }
}

void riempi_cilindri() {
    const std::vector<std::string> tipi = {"semplice", "doppio", "triplo", "quadro", "lampada", "motore", "icona"};
    const std::vector<std::string> comandi = {"a0", "timer_on", "timer_off", "timer_impulso", "timer_doppio", "bista"};
    // The 7 types times 6 first-switch commands times 8 label masks fill slots 1 to 336.
    int s = 1;
    for (const std::string& tipo : tipi) {
        for (const std::string& comando : comandi) {
            // Each bit of etichette turns on one sensor name and one label together. For example,
            // mask 5 names sensors 1 and 3 and shows the name label and the second-switch label.
            for (int etichette = 0; etichette < 8; ++etichette, ++s) {
                cilindro& c = cilindri[static_cast<size_t>(s)];
                const std::string n = std::to_string(s);
                c.set_nome("K" + n);
                c.set_x(s);
                c.set_y(s + 7);
                c.set_tipo(tipo);
                c.set_stato_stelo("dentro");
                c.set_orientamento("ver_sot_vie_destra");
                c.set_primo_finecorsa(comando);
                c.set_secondo_finecorsa("b" + n);
                c.set_velocita(s % 11); // the dialogs' scale, 0 to 10
                c.set_tempo_timer(s + 5);
                if (etichette & 1) c.set_nome_sensore_1("s1_" + n);
                if (etichette & 2) c.set_nome_sensore_2("s2_" + n);
                if (etichette & 4) c.set_nome_sensore_3("s3_" + n);
                // The sensor type is empty only for mask 0, the combination with no sensor names.
                c.set_tipo_sensori(etichette ? "elettrico" : "");
                c.set_soggetto_snap(s % 2);
                c.set_indirizzo_primo_finecorsa("I" + n);
                c.set_indirizzo_secondo_finecorsa("J" + n);
                c.set_indirizzo_sensore_1("A" + n);
                c.set_indirizzo_sensore_2("B" + n);
                c.set_indirizzo_sensore_3("C" + n);
                c.set_monostabile(s % 2);
                c.set_lato(s % 2 ? "destro" : "sinistro");
                if (etichette & 1) etichetta(etichette_nome_cilindro[static_cast<size_t>(s)], s, 2);
                if (etichette & 2) etichetta(etichette_primo_finecorsa[static_cast<size_t>(s)], s, 3);
                if (etichette & 4) etichetta(etichette_secondo_finecorsa[static_cast<size_t>(s)], s, 4);
                // The label content of the two switches is always opposite and flips with the
                // parity of s, so both values are written on every slot.
                etichette_primo_finecorsa[static_cast<size_t>(s)].set_contenuto(s % 2 ? "indirizzo" : "nome");
                etichette_secondo_finecorsa[static_cast<size_t>(s)].set_contenuto(s % 2 ? "nome" : "indirizzo");
            }
        }
    }
}

// Valves of 2 to 5 ports and contacts (10 ways), with every combination of their three labels.
void riempi_valvole() {
    // Ports 2 to 5 with 2 positions each and 8 masks give 64 valves; the contacts with 3 counts
    // give 24 more, so slots 1 to 88 are filled.
    int s = 1;
    for (int vie : {2, 3, 4, 5, 10}) {
        // A valve has two or three positions; a contact's count tells a PLC contact (1) from a relay one.
        for (int posizioni : vie == 10 ? std::vector<int>{0, 1, 2} : std::vector<int>{2, 3}) {
            for (int etichette = 0; etichette < 8; ++etichette, ++s) {
                valvola& v = valvole[static_cast<size_t>(s)];
                const std::string n = std::to_string(s);
                v.set_nome("V" + n);
                v.set_x(s);
                v.set_y(s + 9);
                v.set_tipo(s % 2 ? "A" : "B");
                v.set_posizione(s % 3 ? "SI" : "DE");
                v.set_orientamento("sotto");
                v.set_comando_sinistro(vie == 10 ? "PULSANTE" : "LEVA");
                v.set_comando_destro("MOLLA");
                v.set_numero_vie(vie);
                v.set_numero_posizioni(posizioni);
                v.set_indirizzo_sinistro("I" + n);
                v.set_indirizzo_destro("Q" + n);
                v.set_etichetta_sinistra("indirizzo");
                v.set_etichetta_destra("nome");
                // Only contacts get snap, terminals and an IEC colour, so the valve lines are
                // written without them.
                if (vie == 10) {
                    v.set_soggetto_snap(s % 2);
                    v.set_morsetto_1("1" + n);
                    v.set_morsetto_2("2" + n);
                    v.set_colore_iec(s % 2 ? "RD" : "BU");
                }
                if (etichette & 1) etichetta(etichette_nome_valvola[static_cast<size_t>(s)], s, 5);
                // A solenoid label gets a text only when its bit shows it; a hidden one keeps the
                // text the cleared store gave it.
                labella& sinistra = etichette_primo_solenoide[static_cast<size_t>(s)];
                labella& destra = etichette_secondo_solenoide[static_cast<size_t>(s)];
                if (etichette & 2) {
                    etichetta(sinistra, s, 6);
                    sinistra.set_testo("Y" + n);
                }
                if (etichette & 4) {
                    etichetta(destra, s, 7);
                    destra.set_testo("Z" + n);
                }
            }
        }
    }
}

void riempi_plc() {
    // Programs 1 to 4 take poles in sorgenti slots 2s and 2s + 1, that is 2 to 9, so no two
    // programs share a pole.
    for (int s = 1; s <= 4; ++s) {
        const std::string n = std::to_string(s);
        programma& p = programmi[static_cast<size_t>(s)];
        p.set_presente(1);
        p.set_x(s * 10);
        p.set_y(s * 11);
        p.set_x_riserva(s + 1);
        p.set_y_riserva(s + 2);
        p.set_larghezza(s + 3);
        p.set_indice_polo_piu(2 * s);
        p.set_indice_polo_meno(2 * s + 1);
        p.set_nome("B" + n);
        p.set_snap(s % 2);
        // Only program 1 is the main one.
        p.set_principale(s == 1);
        for (int polo : {2 * s, 2 * s + 1}) {
            sorgente& q = sorgenti[static_cast<size_t>(polo)];
            q.set_presente(1);
            // The plus pole stands at the program's x and the minus pole at x + 7 × width. For s =
            // 2, x = 20 and width = 5, which puts the minus pole at 55.
            q.set_x(polo == 2 * s ? p.get_x() : p.get_x() + 7 * p.get_larghezza());
            q.set_y(p.get_y());
            q.set_orientamento("sotto");
            q.set_polarita(polo == 2 * s ? "piu" : "meno");
            q.set_forma("num");
            q.set_snap(s % 2);
            q.set_programma_plc(s);
        }
        chiamata& c = chiamate[static_cast<size_t>(s)];
        c.set_presente(1);
        c.set_x(s + 20);
        c.set_y(-s);
        // Each call names its block with the same "B" + n text as the program in that slot.
        c.set_nome_blocco("B" + n);
        c.set_snap(s % 2);
    }
    // Push-buttons and lamps with their labels shown, hidden and placed on one axis.
    const std::vector<std::pair<int, int>> posti = {{0, 0}, {3, 4}, {0, 9}, {8, 0}};
    // The four positions crossed with themselves give slots 1 to 16. The name position is index
    // (s-1)/4 and the address position is index (s-1)%4, where (0,0) stands for a hidden label.
    int s = 1;
    for (const auto& nome_posto : posti) {
        for (const auto& indirizzo_posto : posti) {
            const std::string n = std::to_string(s);
            const auto i = static_cast<size_t>(s);
            pulsante& p = pulsanti[i];
            p.set_presente(1);
            p.set_x(s);
            p.set_y(s + 1);
            p.set_nome("P" + n);
            p.set_snap(s % 2);
            p.set_modo(s % 2 ? "mono" : "bista");
            p.set_indirizzo("I" + n);
            p.set_contatto(s % 2 ? "NA" : "NC");
            p.set_tipo(s % 3 ? "plc" : "cablato");
            lampada& l = lampade[i];
            l.set_presente(1);
            l.set_x(s + 2);
            l.set_y(s + 3);
            l.set_nome("H" + n);
            l.set_snap(s % 2);
            l.set_colore(s % 2 ? "rosso" : "");
            l.set_indirizzo("Q" + n);
            // The lamp type cycles with s % 4. Counter and timer lamps (s % 4 of 2 or 3) are
            // indicators whose address label shows a number: for s = 6 the lamp is a contatore and
            // its label reads "46".
            const char* tipi[] = {"plc", "cablato", "contatore", "temporizzatore"};
            l.set_tipo(tipi[s % 4]);
            const bool indicatore = s % 4 >= 2;
            for (labella* e : {&etichette_nome_pulsanti[i], &etichette_nome_lampade[i]}) {
                // A label is placed only away from (0,0), but its text is set in both cases.
                if (nome_posto != std::pair{0, 0}) etichetta(*e, nome_posto.first, nome_posto.second);
                e->set_testo(e == &etichette_nome_pulsanti[i] ? p.get_nome() : l.get_nome());
            }
            for (labella* e : {&etichette_indirizzo_pulsanti[i], &etichette_indirizzo_lampade[i]}) {
                if (indirizzo_posto != std::pair{0, 0}) etichetta(*e, indirizzo_posto.first, indirizzo_posto.second);
            }
            etichette_indirizzo_pulsanti[i].set_testo(p.get_indirizzo());
            etichette_indirizzo_lampade[i].set_testo(indicatore ? std::to_string(40 + s) : l.get_indirizzo());
            ++s;
        }
    }
}

// A box body as the reader rebuilds it from its sizes and reference corner.
void corpo(int slot, double dx, double dy, double dz, const std::string& tipo, int proprietario) {
    // The body's name, sizes, reference corner and owner are all derived from the slot. Slot 11
    // has its corner at (33, -22, 11).
    cilindro3D& c = cilindri_3d[static_cast<size_t>(slot)];
    c.set_asse("corpo" + std::to_string(slot));
    c.set_x(dx);
    c.set_y(dy);
    c.set_z(dz);
    c.set_punto_riferimento(punto(slot * 3.0, -slot * 2.0, slot));
    c.set_tipo(tipo);
    // valore_1 holds the number of the cell object that owns the body.
    c.set_valore_1(proprietario);
}

void riempi_cella() {
    // Three each of feeders, unloaders, linear conveyors and rotary tables. Their bodies take box
    // slots 11-13, 21-23 and 31-33, and the tables take plates 6 to 8.
    for (int s = 1; s <= 3; ++s) {
        const std::string n = std::to_string(s);
        alimentatore& a = alimentatori[static_cast<size_t>(s)];
        a.set_nome("F" + n);
        a.set_indice_corpo(10 + s);
        a.set_orientamento(s % 2 ? "giu" : "destra");
        a.set_nome_sensore("SF" + n);
        a.set_indirizzo_sensore("I2." + n);
        a.set_nome_attuatore("A" + n);
        a.set_nome_attuatore_2("AA" + n);
        a.set_colore_pezzo("Rosso");
        a.set_orientamento_pezzo(s % 2 ? "orizzo" : "vertigo");
        a.set_x(s * 5);
        a.set_y(s * 6);
        a.set_energia_sensore("PLC");
        a.set_colore("Grigio");
        a.set_indice_sensore(s + 30);
        corpo(10 + s, 20 + s, 30 + s, 40 + s, "alimentatore", s);
        cilindri_3d[static_cast<size_t>(10 + s)].set_comando(s % 2 ? "P1_P4" : "P1_P5");
        cilindri_3d[static_cast<size_t>(10 + s)].set_faccia_base("A" + n);

        scaricatore& u = scaricatori[static_cast<size_t>(s)];
        u.set_nome("U" + n);
        u.set_indice_corpo(20 + s);
        u.set_nome_sensore("SU" + n);
        u.set_indirizzo_sensore("I3." + n);
        u.set_colore("Blu");
        u.set_x(s * 7);
        u.set_y(s * 8);
        u.set_energia_sensore("EL");
        u.set_indice_sensore(s + 40);
        corpo(20 + s, 10 + s, 10 + s, 12, "scaricatore", s);

        traspo& t = trasportatori_lineari[static_cast<size_t>(s)];
        t.set_nome("T" + n);
        t.set_indice_corpo(30 + s);
        t.set_orientamento(s % 2 ? "X" : "Y");
        t.set_nome_sensore("ST" + n);
        t.set_colore("Verde");
        t.set_attuatore_pos("M" + n);
        t.set_verso(s % 2 ? "des_giu" : "sin_su");
        t.set_x(s * 9);
        t.set_y(s * 10);
        t.set_tipo_sensore("PN");
        t.set_indirizzo_sensore("I4." + n);
        t.set_posizione_sensore(s + 4);
        // The belt's length in pixels, as a new conveyor of s + 10 modules gets it.
        t.set_moduli(56 * (s + 10));
        // The length goes along the conveyor's axis. For s = 1 (axis X) the belt is 616 pixels and
        // the body is 616 × 56 × 8; for s = 2 (axis Y) the body is 56 × 672.
        const double lungo = 56.0 * (s + 10);
        corpo(30 + s, s % 2 ? lungo : 56, s % 2 ? 56 : lungo, 8, "trasportatore", s);
        cilindri_3d[static_cast<size_t>(30 + s)].set_comando(s % 2 ? "P1_P4" : "P1_P2");
        cilindri_3d[static_cast<size_t>(30 + s)].set_faccia_base("P" + n);

        // A rotary table as the reader rebuilds it at zoom 3 (grid step 8).
        traspo& r = trasportatori_rotativi[static_cast<size_t>(s)];
        r.set_nome("R" + n);
        // The table points at plate 5 + s, and that plate's numero_moduli field names the table
        // back, so the link is kept both ways.
        r.set_indice_piastra(5 + s);
        r.set_colore("Giallo");
        r.set_attuatore_pos("MR" + n);
        r.set_attuatore_neg("MN" + n);
        r.set_moduli(s % 2 + 1);
        r.set_orientamento(s % 2 ? "A" : "C");
        r.set_verso(s % 2 ? "orario" : "antiorario");
        r.set_tipo("angolare");
        piastra& p = piastre[static_cast<size_t>(5 + s)];
        p.set_numero_moduli(r.get_nome());
        p.set_lato(s % 2 ? "uno" : "due");
        p.set_senso(r.get_orientamento());
        p.set_rotazione(r.get_verso());
        // The reference data and point 4 share one point.
        p.set_dati_riferimento(punto(500 + s, 300 - s, 2 * s), 56, 40, "Z", "C2");
        p.set_punto_4(punto(500 + s, 300 - s, 2 * s));
        p.set_nome("trasportatore");
        p.set_stato("dentro");
        p.set_valore_2(1);
        p.set_valore_3(0);
        p.set_valore_1(s);
        p.set_descrizione_1("desc" + n);
    }
}

// The fill order does not matter because each kind uses its own containers; only the single write,
// read and write that follows is checked.
TEST(RoundTripAllKinds, EveryObjectWritesTheSameTextAfterReadingBack) {
    stato_pulito();
    riempi_logici();
    riempi_cilindri();
    riempi_valvole();
    riempi_plc();
    riempi_cella();
    const DueScritture d = scrivi_leggi_scrivi();
    // Guards against an empty first text, which would make every comparison below pass trivially.
    ASSERT_FALSE(d.prima.empty());
    // Compare line by line so that a failure names the line that changed.
    const auto righe = [](const std::string& t) {
        std::vector<std::string> v;
        size_t i = 0;
        for (size_t j; (j = t.find("\r\n", i)) != std::string::npos; i = j + 2)
            v.push_back(t.substr(i, j - i));
        return v;
    };
    const auto a = righe(d.prima), b = righe(d.seconda);
    // The counts are checked first so that b[i] below stays in range.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]) << "line " << i + 1;
    // Catches differences the line split cannot see, such as trailing text without a CRLF.
    EXPECT_EQ(d.prima, d.seconda);
}

// PLC timers and delay elements of the comparison and arithmetic families keep their operands,
// destination, name and label: the operands stand after the label groups in their lines.
struct CasoLogico {
    // The logic kind under test; together with the family it selects the line layout whose operand
    // fields are checked.
    const char* tipo;
    int famiglia;
};
class LogicRoundTrip : public ::testing::TestWithParam<CasoLogico> {};

TEST_P(LogicRoundTrip, OperandsAndLabelComeBack) {
    stato_pulito();
    // A single element in slot 5 on an otherwise cleared store, so the written text holds only its
    // line and its label.
    logico& l = logici[5];
    l.set_presente(1);
    l.set_x(12);
    l.set_y(8);
    l.set_tipo(GetParam().tipo);
    l.set_orientamento("des");
    l.set_famiglia(GetParam().famiglia);
    l.set_ritardo_impostato(7);
    l.set_soggetto_snap(1);
    l.set_nome("T1");
    l.set_nome_primo_operando("C1");
    l.set_primo_operando(3);
    l.set_nome_secondo_operando("C2");
    l.set_secondo_operando(4);
    // Only family 5 gets a destination. The checks below expect it empty after reading for family
    // 4.
    l.set_destinazione(GetParam().famiglia == 5 ? "MW3" : "");
    etichetta(etichette_logici[5], 15, 9);
    const DueScritture d = scrivi_leggi_scrivi();
    EXPECT_EQ(d.prima, d.seconda);
    EXPECT_EQ(logici[5].get_nome(), "T1");
    EXPECT_EQ(logici[5].get_nome_primo_operando(), "C1");
    EXPECT_EQ(logici[5].get_primo_operando(), 3);
    EXPECT_EQ(logici[5].get_nome_secondo_operando(), "C2");
    EXPECT_EQ(logici[5].get_secondo_operando(), 4);
    EXPECT_EQ(logici[5].get_destinazione(), GetParam().famiglia == 5 ? "MW3" : "");
    EXPECT_EQ(etichette_logici[5].get_presente(), 1);
    EXPECT_EQ(etichette_logici[5].get_x(), 15);
    EXPECT_EQ(etichette_logici[5].get_y(), 9);
    EXPECT_EQ(logici[5].get_soggetto_snap(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LogicRoundTrip,
                         ::testing::Values(CasoLogico{"ton", 4}, CasoLogico{"ton", 5}, CasoLogico{"rto", 5},
                                           CasoLogico{"impulso", 4}, CasoLogico{"ritardo_doppio", 5}));

// A linear conveyor's length is its belt's in pixels, far beyond its 20 cells, and the body's
// longer side gives it back on reading.
TEST(CellRoundTrip, LinearConveyorKeepsItsLength) {
    // Fills only the cell objects. Lengths of 616 to 728 pixels must survive, since the reader
    // takes the length back from the body's longer side.
    stato_pulito();
    riempi_cella();
    const DueScritture d = scrivi_leggi_scrivi();
    EXPECT_EQ(d.prima, d.seconda);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(trasportatori_lineari[static_cast<size_t>(s)].get_moduli(), 56 * (s + 10));
}

// The PLC label fields hold 0,0 for a hidden label, so a shown label comes back shown wherever
// one of its coordinates is not 0 (the only position the line cannot carry is 0,0 itself).
TEST(PlcRoundTrip, LabelsOnAnAxisStayShown) {
    stato_pulito();
    riempi_plc();
    const DueScritture d = scrivi_leggi_scrivi();
    EXPECT_EQ(d.prima, d.seconda);
    // Slots 1..16: name label at (0,0) hidden, (3,4), (0,9), (8,0) shown; address likewise.
    for (int s = 1; s <= 16; ++s) {
        const auto i = static_cast<size_t>(s);
        // The name is hidden for slots 1 to 4 and shown for 5 to 16. The address is hidden for
        // slots 1, 5, 9 and 13. For s = 6 both sit at (3,4) and both are shown.
        const bool nome = (s - 1) / 4 != 0, indirizzo = (s - 1) % 4 != 0;
        EXPECT_EQ(etichette_nome_pulsanti[i].get_presente(), nome) << s;
        // riempi_plc never sets the button's show-name flag, so after reading it must follow the
        // label's shown state.
        EXPECT_EQ(pulsanti[i].get_mostra_nome(), nome) << s;
        EXPECT_EQ(etichette_indirizzo_lampade[i].get_presente(), indirizzo) << s;
        EXPECT_EQ(lampade[i].get_mostra_indirizzo(), indirizzo) << s;
    }
}

} // namespace
