#include "cell/robot_names.h"

#include "model/store.h"

namespace {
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
    if (tipo == "cilindrico") return distingui_da_cartesiano_disinstallato(nome);
    if (tipo == "cartesiano") return distingui_da_cilindrico_disinstallato(nome);
    return nome;
}
