#pragma once
// How a check before a run reports a fault: the detail line of the message dialog (a label in the
// current language followed by the culprit's name or address), then the numbered message. While a
// check runs the tick stands still: the message dialog's own event loop keeps the timer firing.
#include <string>

// Shows the detail line (Italian label + value, or English label + value; any other language
// leaves the line's text alone) and then message n.
void segnala_errore_avvio(const std::string& italiano, const std::string& inglese, const std::string& valore,
                          int n);

// 1 while a check chain or the diagnosis runs; the tick does nothing then.
extern int controlli_in_corso;

// Marks a check chain in progress for its lifetime.
class ControlloInCorso {
  public:
    ControlloInCorso() { ++controlli_in_corso; }
    ~ControlloInCorso() { --controlli_in_corso; }
    ControlloInCorso(const ControlloInCorso&) = delete;
    ControlloInCorso& operator=(const ControlloInCorso&) = delete;
};
