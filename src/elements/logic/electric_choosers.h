#pragma once
// Which picture of the electric symbol store a preview of the contact, relay, output and pole
// pages shows, from the page's selected buttons. An element drawn "sotto" (vertical) shows the
// European picture, one drawn "destra" the American one. An empty result leaves the picture as
// it was (no kind, type or acting selected).
#include <string>

// Solenoids: a horizontal one has a single look; a vertical one bears the valve mark of the IEC
// labelling, with a spring when monostable, and on the other side when it works the left side
// of a bistable valve (`sinistro`).
std::string figura_solenoide(bool verticale, bool iec, bool monostabile, bool sinistro);

// Power poles: plus or minus, vertical or horizontal, the 24 V / 0 V symbols or the +/- signs.
std::string figura_polo(bool piu, bool verticale, bool numeri);

// The contact page. `tipo` names the selected kind radio: "_finecorsa", "_sensore", "_contatto",
// "_pulsante", "_ritardo_ap", "_ritardo_ch" ("" for none); N.O. / N.C. by `na` and `nc`; `mono`
// and `bista` the push-button's acting.
std::string figura_contatto(const std::string& tipo, bool na, bool nc, bool europeo, bool mono, bool bista);

// The relay page of the logic dialog. `tipo` names the kind radio: "rele_norm", "set", "reset",
// "rele_off", "rele_on", "rele_impulso".
std::string figura_rele(const std::string& tipo, bool verticale, bool monostabile);
// A PLC output coil: "uscita", "set" or "reset".
std::string figura_uscita_plc(const std::string& tipo);
