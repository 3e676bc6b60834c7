/*
 * Defines the report and figure form holders that report_forms.h declares extern.
 */
#include "reports/report_forms.h"

FormOnDemand<TReport> Report;
FormOnDemand<Tfigure> figure;
