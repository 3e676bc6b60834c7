#pragma once
// The report dialog.
#include "platform/forms/form.h"

QV_SHELL_FORM(TReport, Report);

extern TReport* Report;
