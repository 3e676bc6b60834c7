#include "document/sections.h"

#include <array>

#include "document/load_services.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/writer.h"

namespace {

using famiglia = famiglia_sezione;

// Readers that do not depend on the format or the tag.
template <void (*leggi)(const campi_riga&)>
void senza_formato(std::string_view, const campi_riga& c, formato_documento) {
    leggi(c);
}
template <void (*leggi)(const campi_riga&, formato_documento)>
void con_formato(std::string_view, const campi_riga& c, formato_documento f) {
    leggi(c, f);
}
void impostazione(std::string_view tag, const campi_riga& c, formato_documento) {
    leggi_impostazione(tag, c);
}

constexpr bool tutti = true, no = false;

const std::array sezioni = {
    sezione_documento{"cilindri", famiglia::circuito, tutti, tutti, tutti, con_formato<leggi_sezione_cilindri>,
                      scrivi_cilindri},
    sezione_documento{"valvole", famiglia::circuito, tutti, tutti, tutti, con_formato<leggi_sezione_valvole>,
                      scrivi_valvole},
    sezione_documento{"linee", famiglia::circuito, tutti, tutti, tutti, senza_formato<leggi_sezione_linee>,
                      scrivi_linee},
    sezione_documento{"segmenti", famiglia::circuito, tutti, tutti, tutti, senza_formato<leggi_sezione_segmenti>,
                      scrivi_segmenti},
    sezione_documento{"programmi", famiglia::plc, tutti, tutti, no, senza_formato<leggi_sezione_programmi>,
                      scrivi_programmi},
    sezione_documento{"sorgenti", famiglia::circuito, tutti, tutti, tutti, con_formato<leggi_sezione_sorgenti>,
                      scrivi_sorgenti},
    sezione_documento{"giunzioni", famiglia::circuito, tutti, tutti, tutti, senza_formato<leggi_sezione_giunzioni>,
                      scrivi_giunzioni},
    sezione_documento{"commenti", famiglia::circuito, tutti, tutti, tutti, con_formato<leggi_sezione_commenti>,
                      scrivi_commenti},
    sezione_documento{"porte", famiglia::circuito, tutti, tutti, tutti, con_formato<leggi_sezione_porte>,
                      scrivi_porte},
    sezione_documento{"simboli", famiglia::circuito, tutti, tutti, tutti, con_formato<leggi_sezione_simboli>,
                      scrivi_simboli},
    sezione_documento{"chiamate", famiglia::plc, tutti, tutti, no, senza_formato<leggi_sezione_chiamate>,
                      scrivi_chiamate},
    sezione_documento{"pulsanti", famiglia::plc, tutti, tutti, no, con_formato<leggi_sezione_pulsanti>,
                      scrivi_pulsanti},
    sezione_documento{"lampade", famiglia::plc, tutti, tutti, no, con_formato<leggi_sezione_lampade>,
                      scrivi_lampade},
    sezione_documento{"alimenti", famiglia::dispositivo, tutti, no, no, senza_formato<leggi_sezione_alimenti>,
                      scrivi_alimenti},
    sezione_documento{"scarichi", famiglia::dispositivo, tutti, no, no, senza_formato<leggi_sezione_scarichi>,
                      scrivi_scarichi},
    sezione_documento{"tra_lin", famiglia::dispositivo, tutti, no, no, senza_formato<leggi_sezione_tra_lin>,
                      scrivi_tra_lin},
    sezione_documento{"tra_rot", famiglia::dispositivo, tutti, no, no, senza_formato<leggi_sezione_tra_rot>,
                      scrivi_tra_rot},
    // The cell lines: a tag, then "risorse..." lines and data lines the line walker reads.
    sezione_documento{"lineare", famiglia::cella, no, no, no, nullptr, scrivi_cella},
    sezione_documento{"rotativo", famiglia::cella, no, no, no, nullptr, nullptr},
    sezione_documento{"robot", famiglia::cella, no, no, no, nullptr, nullptr},
    // The symbol set in every format, the other settings keys in ".pn2" only.
    sezione_documento{"regione", famiglia::impostazione, tutti, tutti, tutti, senza_formato<leggi_regione>,
                      scrivi_impostazioni},
    sezione_documento{"europa_come", famiglia::impostazione, tutti, no, no, impostazione, nullptr},
    sezione_documento{"morsetti_come", famiglia::impostazione, tutti, no, no, impostazione, nullptr},
    sezione_documento{"bordo_etichette", famiglia::impostazione, tutti, no, no, impostazione, nullptr},
    sezione_documento{"bucato_come", famiglia::impostazione, tutti, no, no, impostazione, nullptr},
    sezione_documento{"connetto_globale", famiglia::impostazione, tutti, no, no, impostazione, nullptr},
    sezione_documento{"griglia_come", famiglia::impostazione, tutti, no, no, impostazione, nullptr},
};

bool letta_nel_formato(const sezione_documento& s, formato_documento f) {
    switch (f) {
    case formato_documento::pn2:
        return s.pn2;
    case formato_documento::pn0:
        return s.pn0;
    case formato_documento::pn8:
        return s.pn8;
    }
    return false;
}

void leggi_riga_formato(const std::string& riga, const std::string& tag, formato_documento f) {
    const campi_riga c(riga);
    const sezione_documento* s = trova_sezione(tag);
    if (s && s->leggi && letta_nel_formato(*s, f)) s->leggi(tag, c, f);
    if (f == formato_documento::pn2 && !lettura_solo_verifica) servizi_documento().aggiorna_segni_menu();
}

void leggi_riga_controllata(const std::string& riga, const std::string& tag, formato_documento f) {
    senza_errori([&] {
        // Check first so that a damaged line writes nothing.
        lettura_solo_verifica = true;
        leggi_riga_formato(riga, tag, f);
        lettura_solo_verifica = false;
        leggi_riga_formato(riga, tag, f);
    });
    lettura_solo_verifica = false;
}

} // namespace

const sezione_documento* trova_sezione(std::string_view tag) {
    for (const sezione_documento& s : sezioni)
        if (s.tag == tag) return &s;
    return nullptr;
}

bool tag_cella(std::string_view t) {
    const sezione_documento* s = trova_sezione(t);
    return s && s->famiglia == famiglia_sezione::cella;
}

bool tag_impostazione(std::string_view t) {
    const sezione_documento* s = trova_sezione(t);
    return s && s->famiglia == famiglia_sezione::impostazione;
}

void leggi_riga_verificata(const std::string& riga, const std::string& tag, formato_documento f) {
    leggi_riga_formato(riga, tag, f);
}
void leggi_riga(const std::string& riga, const std::string& tag, formato_documento f) {
    leggi_riga_controllata(riga, tag, f);
}

void leggi_riga_pn2_verificata(const std::string& riga, const std::string& tag) {
    leggi_riga_formato(riga, tag, formato_documento::pn2);
}
void leggi_riga_pn0_verificata(const std::string& riga, const std::string& tag) {
    leggi_riga_formato(riga, tag, formato_documento::pn0);
}
void leggi_riga_pn8_verificata(const std::string& riga, const std::string& tag) {
    leggi_riga_formato(riga, tag, formato_documento::pn8);
}

void leggi_riga_pn2(std::string riga, std::string tag) {
    leggi_riga_controllata(riga, tag, formato_documento::pn2);
}
void leggi_riga_pn0(std::string riga, std::string tag) {
    leggi_riga_controllata(riga, tag, formato_documento::pn0);
}
void leggi_riga_pn8(std::string riga, std::string tag) {
    leggi_riga_controllata(riga, tag, formato_documento::pn8);
}

void scrivi_documento(u8 selezione) {
    for (const sezione_documento& s : sezioni)
        if (s.scrivi) s.scrivi(selezione);
}
