#include "reports/report_forms.h"

TReport* Report = nullptr;
Tfigure* figure = nullptr;
