#pragma once
// The report dialog.
#include "platform/form.h"

QV_SHELL_FORM(TReport, Report);

extern TReport* Report;
