/*
 * Runs the look-ups and checks over the PLC and work-cell arrays. Each public function walks one
 * or more store arrays through qualche, which tries slots 1 to bound - 1 and stops at the first
 * slot its test accepts. Most look-ups also require a present record or a non-empty name. The
 * checks map the first refusal they meet to a message number, and only controlla_nome_cella shows
 * anything, through mostra. The three colour functions share the ten-pair colori table, which
 * keeps each stored Italian name paired with one English name.
 */
#include "model/name_checks_cell.h"

#include <array>
#include <utility>

#include "model/notify.h"
#include "model/store.h"

namespace {

// Blocks are created in slots 1..48 and calls in 1..198: the look-ups walk only those.
constexpr int ultimo_programma = max_programmi - 2;
constexpr int ultima_chiamata = max_chiamate - 2;

// Turns a check's answer into a 1/0 that also shows the message. 0 stays 0. A positive number is
// shown and answers 1. A negative one (rifiuto_senza_messaggio) answers 1 and shows nothing.
u8 mostra(int messaggio) {
    if (messaggio == 0) return 0;
    if (messaggio > 0) segnala_messaggio(messaggio);
    return 1;
}

// Slot 0 is never tested. The test also gets the slot, so conflitto can tell the asking element
// apart from the others.
template <typename A, typename Test> u8 qualche(const A& array, int bound, Test test) {
    for (int i = 1; i < bound; ++i)
        if (test(array[static_cast<std::size_t>(i)], i)) return 1;
    return 0;
}

// There is no presence test: any slot whose nome equals the name matches.
template <typename A> u8 nome_in(const A& array, int bound, const std::string& nome) {
    return qualche(array, bound, [&](const auto& r, int) { return r.get_nome() == nome; });
}

// Example: a lamp in slot 3 that asks with tipo "lampada" and slot 3 about its own address finds
// no conflict. A push-button in slot 3 with that address is a conflict, because the kind tag
// differs.
bool conflitto(const std::string& trovato, const std::string& indirizzo, const char* tipo_trovato,
               int slot_trovato, const std::string& tipo, int slot) {
    return trovato == indirizzo && (tipo != tipo_trovato || slot != slot_trovato);
}

constexpr std::array<std::pair<const char*, const char*>, 10> colori{{
    {"Silver", "Grigio"},
    {"Gray", "Grigio Scuro"},
    {"Red", "Rosso"},
    {"Lime", "Verde"},
    {"Green", "Verde Scuro"},
    {"Blue", "Blu"},
    {"Navy", "Blu Scuro"},
    {"SkyBlue", "Azzurro"},
    {"Yellow", "Giallo"},
    {"White", "Bianco"},
}};

} // namespace

u8 indirizzo_plc_usato(const std::string& indirizzo, const std::string& tipo, int slot) {
    // Lamps and push-buttons count only while presente is 1. Valves and cylinders need a non-empty
    // name instead.
    if (qualche(lampade, max_lampade, [&](const lampada& l, int i) {
            return l.get_presente() == 1 && conflitto(l.get_indirizzo(), indirizzo, "lampada", i, tipo, slot);
        }))
        return 1;
    if (qualche(pulsanti, max_pulsanti, [&](const pulsante& p, int i) {
            return p.get_presente() == 1 &&
                   conflitto(p.get_indirizzo(), indirizzo, "pulsante", i, tipo, slot);
        }))
        return 1;
    if (qualche(valvole, max_valvole, [&](const valvola& v, int i) {
            // Valve records with numero_vie 10 are skipped, along with unnamed ones.
            if (v.get_nome().empty() || v.get_numero_vie() == 10) return false;
            return conflitto(v.get_indirizzo_destro(), indirizzo, "valvola_pn", i, tipo, slot) ||
                   conflitto(v.get_indirizzo_sinistro(), indirizzo, "valvola_pn", i, tipo, slot);
        }))
        return 1;
    return qualche(cilindri, max_cilindri, [&](const cilindro& c, int i) {
        // Only the kinds "semplice" and "doppio" are compared. The braced list holds pointers to
        // the record's own strings and is walked in order.
        if (c.get_nome().empty() || (c.get_tipo() != "semplice" && c.get_tipo() != "doppio")) return false;
        for (const std::string* a :
             {&c.get_indirizzo_primo_finecorsa(), &c.get_indirizzo_secondo_finecorsa(),
              &c.get_indirizzo_sensore_1(), &c.get_indirizzo_sensore_2(), &c.get_indirizzo_sensore_3()})
            if (conflitto(*a, indirizzo, "cilindro_pn", i, tipo, slot)) return true;
        return false;
    });
}

u8 cerca_pulsante_plc_per_nome(const std::string& nome) {
    return qualche(pulsanti, max_pulsanti, [&](const pulsante& p, int) {
        return p.get_presente() == 1 && p.get_tipo() != "cablato" && p.get_nome() == nome;
    });
}

u8 cerca_lampada_per_nome(const std::string& nome) {
    return qualche(lampade, max_lampade,
                   [&](const lampada& l, int) { return l.get_presente() == 1 && l.get_nome() == nome; });
}

u8 cerca_icona_per_nome(const std::string& nome) {
    // An icon is matched by its primo_finecorsa field, not by its nome.
    return qualche(cilindri, max_cilindri, [&](const cilindro& c, int) {
        return !c.get_nome().empty() && c.get_tipo() == "icona" && c.get_primo_finecorsa() == nome;
    });
}

u8 cerca_nome_in_plc(const std::string& nome) {
    // The bound is exclusive, hence the + 1: calls up to ultima_chiamata and blocks up to
    // ultimo_programma are walked, with no presence test.
    if (qualche(chiamate, ultima_chiamata + 1,
                [&](const chiamata& c, int) { return c.get_nome_blocco() == nome; }))
        return 1;
    return nome_in(programmi, ultimo_programma + 1, nome);
}

u8 cerca_attuatore_alimentatore(const std::string& nome) {
    return qualche(alimentatori, max_alimentatori, [&](const alimentatore& a, int) {
        return !a.get_nome().empty() && a.get_nome_attuatore() == nome;
    });
}

u8 cerca_attuatore_trasp_lineare(const std::string& nome) {
    return qualche(trasportatori_lineari, max_trasportatori_lineari, [&](const traspo& t, int) {
        return !t.get_nome().empty() && t.get_attuatore_pos() == nome;
    });
}

u8 cerca_attuatore_trasp_rotativo(const std::string& nome) {
    return qualche(trasportatori_rotativi, max_trasportatori_rotativi, [&](const traspo& t, int) {
        return !t.get_nome().empty() && t.get_attuatore_pos() == nome;
    });
}

u8 cerca_attuatore_robot(const std::string& nome) {
    return qualche(elenco_robot, max_robot, [&](const robot& r, int) {
        return !r.get_nome().empty() &&
               (r.get_attuatore_base_pos() == nome || r.get_attuatore_montante_pos() == nome ||
                r.get_attuatore_braccio_pos() == nome || r.get_attuatore_polso_pos() == nome ||
                r.get_attuatore_pinze_pos() == nome);
    });
}

std::string chiave_nome_robot(const std::string& nome) {
    // Example: "  R2 " gives "R2", and an empty or all-blank name gives "". Only spaces are
    // dropped, not tabs.
    const size_t primo = nome.find_first_not_of(' ');
    if (primo == std::string::npos) return {};
    return nome.substr(primo, nome.find_last_not_of(' ') - primo + 1);
}

int esito_nome_cella(const std::string& nome) {
    // An empty name is accepted here; verifica_nome_cella refuses it earlier with 487.
    if (nome.empty()) return 0;
    if (nome_in(alimentatori, max_alimentatori, nome)) return 679;
    if (nome_in(scaricatori, max_scaricatori, nome)) return 680;
    // A robot " R2 " and a robot "R2" would make a document its own reader refuses.
    const std::string chiave = chiave_nome_robot(nome);
    if (qualche(elenco_robot, max_robot, [&](const robot& r, int) {
            // A name made only of blanks has an empty key, so it is compared whole. Otherwise keys
            // are compared, so " R2 " against a stored "R2" answers 681.
            return !r.get_nome().empty() &&
                   (chiave.empty() ? r.get_nome() == nome : chiave_nome_robot(r.get_nome()) == chiave);
        }))
        return 681;
    if (nome_in(trasportatori_lineari, max_trasportatori_lineari, nome)) return 682;
    if (nome_in(trasportatori_rotativi, max_trasportatori_rotativi, nome)) return 683;
    return 0;
}

u8 controlla_nome_cella(const std::string& nome) {
    return mostra(esito_nome_cella(nome));
}

int esito_nomi_diversi(const std::string& n1, const std::string& n2, const std::string& n3,
                       const std::string& n4, const std::string& n5) {
    const std::array<const std::string*, 5> nomi{&n1, &n2, &n3, &n4, &n5};
    // Each of the ten pairs is tested once, and an empty name never conflicts. Example: n1 "A" and
    // n3 "A" answer 732.
    for (std::size_t a = 0; a < nomi.size(); ++a)
        for (std::size_t b = a + 1; b < nomi.size(); ++b)
            if (!nomi[a]->empty() && *nomi[a] == *nomi[b]) return 732;
    return 0;
}

int esito_caratteri_nome(const std::string& nome) {
    // Characters are taken in order, so "a.b,c" answers 677: the "." comes before the ",".
    for (char c : nome) {
        switch (c) {
        case ',':
            return 41;
        case ';':
            return 675;
        case '*':
            return 676;
        case '.':
            return 677;
        default:
            break;
        }
    }
    return 0;
}

int esito_colore(const std::string& colore) {
    // Example: in "Inglese", "Rosso" answers 685, since only the English column is compared; in
    // "Italiano", "Red" answers 685 instead.
    const bool italiano = lingua_corrente == "Italiano";
    if (!italiano && lingua_corrente != "Inglese") return 0;
    for (const auto& [inglese, italiano_] : colori)
        if (colore == (italiano ? italiano_ : inglese)) return 0;
    return 685;
}

std::string colore_italiano(const std::string& colore) {
    // Does not look at lingua_corrente: an English name of the list is turned into its Italian
    // name whatever the language.
    for (const auto& [inglese, italiano] : colori)
        if (colore == inglese) return italiano;
    return colore;
}

std::string colore_nella_lingua(const std::string& colore) {
    // Undoes colore_italiano for the list, and only in "Inglese". Example: a stored "Rosso" shows
    // as "Red".
    if (lingua_corrente != "Inglese") return colore;
    for (const auto& [inglese, italiano] : colori)
        if (colore == italiano) return inglese;
    return colore;
}

int esito_campo_numerico(const std::string& testo, const std::string& campo) {
    // The first non-digit decides. An empty text passes, while signs, blanks and decimal points
    // are refused.
    for (char c : testo) {
        if (c >= '0' && c <= '9') continue;
        if (campo == "trasportatore") return 687;
        if (campo == "base") return 690;
        if (campo == "braccio") return 693;
        if (campo == "corsa_braccio") return 696;
        if (campo == "sensore_traspo_lin") return 715;
        return rifiuto_senza_messaggio;
    }
    return 0;
}
