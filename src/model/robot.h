#pragma once
// A cartesian or cylindrical robot of the work cell. A slot of `elenco_robot` is free while
// `nome` is empty. The parti_* fields are slots in `cilindri_3d`, except parte_polso_r and
// parte_base, which are slots in `piastre`.
#include <string>

#include "model/record.h"

class robot {
    QV_FIELD(std::string, nome_disinstallato);
    QV_FIELD(std::string, tipo_disinstallato); // "carte" or "cili"
    QV_FIELD(std::string, tipo);               // "cartesiano" or "cilindrico"
    QV_FIELD(std::string, nome);
    QV_FIELD(std::string, allineamento_base);  // cartesian: "X" or "Y"
    QV_FIELD(std::string, posizione_montante); // cartesian: "monte_sin_dav" or "monte_des_die"
    QV_FIELD(std::string, allineamento_braccio);
    QV_FIELD(std::string, posizione_pinze); // "A" or "B"
    QV_FIELD(std::string, colore);          // Italian colour name
    QV_FIELD(std::string, tipo_base);       // "fissa" or "mobile"
    QV_FIELD(int, corsa_base);
    QV_FIELD(std::string, attuatore_base_pos);
    QV_FIELD(std::string, attuatore_base_neg);
    QV_FIELD(std::string, attuatore_montante_pos);
    QV_FIELD(std::string, attuatore_montante_neg);
    QV_FIELD(std::string, tipo_braccio); // "fisso" or "mobile"
    QV_FIELD(int, lunghezza_braccio);
    QV_FIELD(int, corsa_braccio);
    QV_FIELD(std::string, attuatore_braccio_pos);
    QV_FIELD(std::string, attuatore_braccio_neg);
    QV_FIELD(std::string, tipo_polso); // "fisso" or "mobile"
    QV_FIELD(std::string, attuatore_polso_pos);
    QV_FIELD(std::string, attuatore_polso_neg);
    QV_FIELD(std::string, attuatore_pinze_pos);
    QV_FIELD(std::string, attuatore_pinze_neg);
    QV_FIELD(std::string, rotazione_base);  // cylindrical: "oraria" or "antioraria"
    QV_FIELD(std::string, rotazione_polso); // "oraria" or "antioraria"
    QV_FIELD(int, parte_base_f);
    QV_FIELD(int, parte_base_p);
    QV_FIELD(int, parte_montante);
    QV_FIELD(int, parte_braccio);
    QV_FIELD(int, parte_polso_p);
    QV_FIELD(int, parte_polso_r); // slot in `piastre`
    QV_FIELD(int, parte_zeppa);
    QV_FIELD(int, parte_pinza_1);
    QV_FIELD(int, parte_pinza_2);
    QV_FIELD(int, parte_base); // cylindrical: slot in `piastre`
    QV_FIELD(int, x);          // placement value: -100 cartesian, -10000 cylindrical
    QV_FIELD(u8, selezionato);
    QV_FIELD(int, y); // placement value beside x; set by the robot dialogs
};
