#pragma once
// The running tick's network pass with its redraw; in step mode once per step.

void avanza_simulazione();
