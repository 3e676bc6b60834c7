#pragma once
// The report dialogs: the bill of materials and the PLC dialog.
#include "reports/plc_report_form.h"
#include "reports/report_form.h"

extern FormOnDemand<TReport> Report;
extern FormOnDemand<Tfigure> figure;
