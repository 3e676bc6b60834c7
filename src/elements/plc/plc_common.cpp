#include "elements/plc/plc_common.h"

#include "document/load_services.h"
#include "document/undo.h"
#include "editor/editor_services.h"
#include "drawing/redraw.h"
#include "elements/symbols/symbol_apply.h"
#include "model/name_checks_cell.h"
#include "model/notify.h"
#include "model/store.h"

std::string pulito(const std::string& testo) {
    return senza_spazi(testo);
}

int rifiuto_cella(const std::string& nome) {
    return esito_nome_cella(nome);
}

int primo_rifiuto(const std::string& nome, const std::vector<ControlloNome>& controlli) {
    for (const ControlloNome& c : controlli)
        if (c.usato(nome) == 1) return c.messaggio;
    return 0;
}

u8 nome_comando_elettrico_usato(const std::string& nome) {
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_numero_vie() != 10 || v.get_nome() != nome) continue;
        const std::string& k = v.get_comando_sinistro();
        if (k != "CONTATTO" && k != "FINECORSA") return 1;
    }
    return 0;
}

bool rifiuta(int m) {
    if (m > 0) segnala_messaggio(m);
    return false;
}

void prima_della_modifica() {
    document_services().deselect_all();
    take_undo_snapshot();
}

void dopo_la_modifica() {
    ridisegna_circuito();
    if (document_services().focus_sheet) document_services().focus_sheet();
}

void vista_3d_cella() {
    editor_services().passa_a_vista_3d();
}

void vista_2d() {
    if (document_services().switch_to_2d_view) document_services().switch_to_2d_view();
}
