#pragma once
// The frame's side of the property editor and the motor dialogs: the services they ask of the
// window and the settings files, and Repeat Last Command for their insert commands.
#include <string>

void installa_servizi_proprieta();
// Reopens the new-text or new-motor dialog when it was the last insert command.
void ripeti_comando_proprieta(const std::string& comando);
