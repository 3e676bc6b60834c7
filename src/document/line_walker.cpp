#include "document/line_walker.h"

#include <algorithm>

#include "document/import_renumber.h"
#include "document/reader.h"
#include "document/reader_common.h"
#include "document/sections.h"
#include "model/store.h"
#include "platform/text_list.h"

namespace {

bool della_famiglia(std::string_view t, famiglia_sezione f) {
    const sezione_documento* s = trova_sezione(t);
    return s && s->famiglia == f;
}
bool tag_circuito(std::string_view t) {
    return della_famiglia(t, famiglia_sezione::circuito);
}
bool tag_plc(std::string_view t) {
    return della_famiglia(t, famiglia_sezione::plc);
}
bool tag_dispositivo(std::string_view t) {
    return della_famiglia(t, famiglia_sezione::dispositivo);
}
bool impostazione_nota(const percorso_righe& p, std::string_view t) {
    return p.tutte_impostazioni ? tag_impostazione(t) : t == "regione";
}

} // namespace

bool tag_noto(const percorso_righe& p, std::string_view t) {
    return tag_circuito(t) || (p.plc && tag_plc(t)) || impostazione_nota(p, t) ||
           (p.dispositivi && tag_dispositivo(t));
}

namespace {

// A cell part index names a slot of the 3D part tables; on import it must be free.
void verifica_indice_cella(const std::string& tag, int indice) {
    indice_valido(indice, std::min(max_cilindri_3d, max_piastre));
    if (modo_importa != 1 || indice == 0) return;
    if (tag == "lineare" && !cilindri_3d[indice].get_asse().empty())
        throw errore_lettura{messaggio_importazione_piena};
    if (tag == "rotativo" && !piastre[indice].get_numero_moduli().empty())
        throw errore_lettura{messaggio_importazione_piena};
}

} // namespace

int percorri_righe(const TextList& righe, const percorso_righe& p, std::map<std::string, int>* conteggi) {
    std::string tag;
    int indice_cella = 0;
    const int n = righe.count();
    for (int i = 0; i < n; ++i) {
        const std::string& riga = righe[i];
        if (p.cella_3d && (tag_cella(riga) || impostazione_nota(p, riga))) {
            tag = riga;
        } else if (p.cella_3d && riga.compare(0, 7, "risorse") == 0) {
            indice_cella = leggi_indice_risorse(riga);
            if (lettura_solo_verifica) verifica_indice_cella(tag, indice_cella);
            if (tag == "lineare")
                leggi_riga_cilindro3d(riga, indice_cella);
            else if (tag == "rotativo")
                leggi_riga_piastra(riga, indice_cella);
        } else if (p.cella_3d && tag_cella(tag)) {
            if (tag == "lineare")
                leggi_riga_cilindro3d(riga, indice_cella);
            else if (tag == "rotativo")
                leggi_riga_piastra(riga, indice_cella);
            else
                leggi_robot(riga);
        } else if (tag_noto(p, riga)) {
            tag = riga;
        } else {
            if (p.formato && p.righe_singole)
                leggi_riga(riga, tag, *p.formato);
            else if (p.formato)
                leggi_riga_verificata(riga, tag, *p.formato);
            if (conteggi && p.formato && sezione_rinumerata(tag)) ++(*conteggi)[tag];
            if (p.taglia_a_regione && (riga == "Europa,," || riga == "USA,,")) return i + 1;
        }
    }
    return n;
}
