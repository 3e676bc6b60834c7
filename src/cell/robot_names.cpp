/*
 * Keeps robot names apart from uninstalled robots of the other kind and manages the names stored
 * inside a cylindrical robot's parts. nomina_parti_cilindrico writes each part's own name and its
 * links through the slots the robot record holds. leggi_nomi_nelle_parti takes a snapshot of those
 * names and rimetti_nomi_nelle_parti writes them back after a rebuild, so the two are called
 * around it in that order; a rename is carried through by mapping each part's former name to its
 * new one.
 */
#include "cell/robot_names.h"

#include <utility>
#include <vector>

#include "model/store.h"

namespace {
// The first uninstalled record with the same name and kind decides; the padded name, such as " R1
// " for "R1", is not checked again.
std::string distingui(const std::string& nome, const char* tipo_disinstallato) {
    for (int i = 1; i < max_robot; ++i) {
        const robot& r = elenco_robot[static_cast<std::size_t>(i)];
        if (r.get_nome_disinstallato() == nome && r.get_tipo_disinstallato() == tipo_disinstallato)
            return " " + nome + " ";
    }
    return nome;
}
} // namespace

std::string distingui_da_cartesiano_disinstallato(const std::string& nome) {
    return distingui(nome, "carte");
}

std::string distingui_da_cilindrico_disinstallato(const std::string& nome) {
    return distingui(nome, "cili");
}

std::string adatta_nome_robot(const std::string& nome, const std::string& tipo) {
    // Each kind is compared with the uninstalled robots of the other kind; any other tipo keeps
    // the name.
    if (tipo == "cilindrico") return distingui_da_cartesiano_disinstallato(nome);
    if (tipo == "cartesiano") return distingui_da_cilindrico_disinstallato(nome);
    return nome;
}

namespace {

// A box of the chain: its own name, the part it carries and the part it hangs from.
void name_box(int i, const std::string& nome, const std::string& porta, const std::string& appesa_a) {
    cilindro3D* c = parte_3d_slot(i);
    // A slot that holds no box leaves nothing to name.
    if (!c) return;
    c->set_asse(nome);
    c->set_tabella_testi_1(porta, 0);
    c->set_coppia_facce(appesa_a);
}

} // namespace

void nomina_parti_cilindrico(int slot, const std::string& nome) {
    if (slot < 1 || slot >= max_robot) return;
    const robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    if (piastra* base = piastra_slot(r.get_parte_base())) {
        // The base plate's numero_moduli is its name and senso the part it carries.
        base->set_numero_moduli(nome + "_base");
        base->set_senso(nome + "_pilastro");
    }
    // Each box names the part it carries in text entry 0 and the part it hangs from in
    // coppia_facce.
    name_box(r.get_parte_montante(), nome + "_pilastro", nome + "_braccio", nome + "_base");
    name_box(r.get_parte_braccio(), nome + "_braccio", nome + "_polso_p", nome + "_pilastro");
    name_box(r.get_parte_polso_p(), nome + "_polso_p", nome + "_polso_r", nome + "_braccio");
    if (cilindro3D* braccio = parte_3d_slot(r.get_parte_braccio()))
        braccio->set_tabella_numeri(r.get_parte_polso_p(), 0);
    if (piastra* polso_r = piastra_slot(r.get_parte_polso_r())) {
        // The plate's name before renaming is kept to find the wrist entry that lists it.
        const std::string vecchio = polso_r->get_numero_moduli();
        const std::string nuovo = nome + "_polso_r";
        polso_r->set_numero_moduli(nuovo);
        polso_r->set_lato(nome + "_polso_p");
        polso_r->set_senso(nome + "_zepp");
        // Replaced, never added: a second entry would list the plate twice and grow on every load.
        if (cilindro3D* polso = parte_3d_slot(r.get_parte_polso_p()); polso && !vecchio.empty())
            for (int k = 0; k < cilindro3D::voci_tabella; ++k)
                if (polso->get_tabella_testi_2(k) == vecchio) polso->set_tabella_testi_2(nuovo, k);
    }
    if (cilindro3D* zeppa = parte_3d_slot(r.get_parte_zeppa())) {
        // The wedge carries both jaws, in entries 0 and 1; its hang-from link is not written here.
        zeppa->set_asse(nome + "_zepp");
        zeppa->set_tabella_testi_1(nome + "_pinza_1", 0);
        zeppa->set_tabella_testi_1(nome + "_pinza_2", 1);
    }
    if (cilindro3D* pinza = parte_3d_slot(r.get_parte_pinza_1())) {
        pinza->set_asse(nome + "_pinza_1");
        // A jaw carries nothing, so its entry 0 is cleared.
        pinza->set_tabella_testi_1("", 0);
    }
    if (cilindro3D* pinza = parte_3d_slot(r.get_parte_pinza_2())) {
        pinza->set_asse(nome + "_pinza_2");
        pinza->set_tabella_testi_1("", 0);
    }
}

namespace {

std::array<cilindro3D*, 6> scatole_di(const robot& r) {
    // The order matches NomiNelleParti::scatole: pillar, arm, wrist, wedge, jaw 1, jaw 2; a slot
    // without a part gives null, which the callers skip.
    return {parte_3d_slot(r.get_parte_montante()), parte_3d_slot(r.get_parte_braccio()),
            parte_3d_slot(r.get_parte_polso_p()),  parte_3d_slot(r.get_parte_zeppa()),
            parte_3d_slot(r.get_parte_pinza_1()),  parte_3d_slot(r.get_parte_pinza_2())};
}

std::array<piastra*, 2> piastre_di(const robot& r) {
    return {piastra_slot(r.get_parte_base()), piastra_slot(r.get_parte_polso_r())};
}

} // namespace

NomiNelleParti leggi_nomi_nelle_parti(int slot) {
    NomiNelleParti n;
    // An invalid slot or a missing part leaves the matching entries empty.
    if (slot < 1 || slot >= max_robot) return n;
    const robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    n.nome_robot = r.get_nome();
    const auto scatole = scatole_di(r);
    for (std::size_t i = 0; i < scatole.size(); ++i) {
        if (!scatole[i]) continue;
        const cilindro3D& c = *scatole[i];
        NomiNelleParti::Scatola& s = n.scatole[i];
        s.asse = c.get_asse();
        s.coppia_facce = c.get_coppia_facce();
        for (int k = 0; k < cilindro3D::voci_tabella; ++k) {
            s.testi_1[static_cast<std::size_t>(k)] = c.get_tabella_testi_1(k);
            s.testi_2[static_cast<std::size_t>(k)] = c.get_tabella_testi_2(k);
        }
    }
    const auto piastre_robot = piastre_di(r);
    for (std::size_t i = 0; i < piastre_robot.size(); ++i) {
        if (!piastre_robot[i]) continue;
        const piastra& p = *piastre_robot[i];
        NomiNelleParti::Piastra& q = n.piastre[i];
        q.numero_moduli = p.get_numero_moduli();
        q.senso = p.get_senso();
        q.lato = p.get_lato();
        for (int k = 0; k < piastra::numero_posti; ++k)
            q.posti[static_cast<std::size_t>(k)] = p.get_posto(k);
    }
    return n;
}

void rimetti_nomi_nelle_parti(int slot, const NomiNelleParti& prima) {
    if (slot < 1 || slot >= max_robot) return;
    const robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    const auto scatole = scatole_di(r);
    const auto piastre_robot = piastre_di(r);
    // Renamed: each former part name and the name the rebuild has just given that part.
    std::vector<std::pair<std::string, std::string>> nuovi;
    // Only a rename builds the map; otherwise every name below comes back exactly as read, each
    // part's own name included, over the one the rebuild gave.
    if (r.get_nome() != prima.nome_robot) {
        for (std::size_t i = 0; i < scatole.size(); ++i)
            if (scatole[i] && !prima.scatole[i].asse.empty())
                nuovi.emplace_back(prima.scatole[i].asse, scatole[i]->get_asse());
        for (std::size_t i = 0; i < piastre_robot.size(); ++i)
            if (piastre_robot[i] && !prima.piastre[i].numero_moduli.empty())
                nuovi.emplace_back(prima.piastre[i].numero_moduli, piastre_robot[i]->get_numero_moduli());
    }
    // First match wins; a name that is no former part name, such as a link to another robot,
    // stays. Example: robot A renamed B maps A_braccio to the name the rebuild gave the arm, say
    // B_braccio, and the pillar's link A_braccio becomes B_braccio.
    auto nome = [&nuovi](const std::string& vecchio) {
        for (const auto& [da, a] : nuovi)
            if (vecchio == da) return a;
        return vecchio;
    };
    for (std::size_t i = 0; i < scatole.size(); ++i) {
        if (!scatole[i]) continue;
        cilindro3D& c = *scatole[i];
        const NomiNelleParti::Scatola& s = prima.scatole[i];
        c.set_asse(nome(s.asse));
        c.set_coppia_facce(nome(s.coppia_facce));
        for (int k = 0; k < cilindro3D::voci_tabella; ++k) {
            c.set_tabella_testi_1(nome(s.testi_1[static_cast<std::size_t>(k)]), k);
            c.set_tabella_testi_2(nome(s.testi_2[static_cast<std::size_t>(k)]), k);
        }
    }
    // Plates get the same treatment, their places included.
    for (std::size_t i = 0; i < piastre_robot.size(); ++i) {
        if (!piastre_robot[i]) continue;
        piastra& p = *piastre_robot[i];
        const NomiNelleParti::Piastra& q = prima.piastre[i];
        p.set_numero_moduli(nome(q.numero_moduli));
        p.set_senso(nome(q.senso));
        p.set_lato(nome(q.lato));
        for (int k = 0; k < piastra::numero_posti; ++k)
            p.set_posto(nome(q.posti[static_cast<std::size_t>(k)]), k);
    }
}
