#include "reports/report_forms.h"

TReport* Report = nullptr;
