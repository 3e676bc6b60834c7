#pragma once
// The workpieces at work during a run: feeders deliver them, conveyors carry them step by step
// and hand them on, stations take them away, and the sensors of these devices switch the
// contacts that bear their names. Every step computes at the cell's grid step of 8 whatever the
// view; an index that names no slot leaves its device still.
#include <string>

// Every plain contact ("CONTATTO", one position, 10 ways) named like sensor `sensore`, other than
// the sensor itself, takes `posizione` and the cell mark `azionato` and is evaluated at once, in
// slot order.
void aziona_contatti_sensore(int sensore, const std::string& posizione, const std::string& azionato);
// Station `scaricatore` takes piece `pezzo` out of the cell; its sensor and the contacts named
// like it read "SI" and are held by the cell until the pass releases them.
void scarica_pezzo(int scaricatore, int pezzo);
// A feeder's sensor on ("SI": a piece was just pushed out) or off (anything else).
void aggiorna_sensore_alimentatore(int alimentatore, const std::string& stato);

// A feeder at an end of its pusher's stroke (travel 0 or 7, changed since the last call) makes a
// piece in front of its mouth, when the mouth is free, and puts it on linear conveyor
// `trasportatore`. `corpo_alimentatore` is the pusher's body, whose `valore_3` holds the travel.
void consegna_pezzo_lineare(int corpo_alimentatore, int trasportatore, int alimentatore);
// The same at the pusher of a feeder feeding rotary conveyor `trasportatore`, only while the
// table's row is wholly empty; a delivery that finds no free slot reports no piece.
void alimenta_trasportatore_rotativo(int corpo_alimentatore, int trasportatore, int tavola, int alimentatore);

// One belt step of linear conveyor `trasportatore` when the travel its body `corpo` holds in
// `valore_2` changed since its last step.
void aggiorna_trasportatore_lineare(int corpo, int trasportatore);
// One step: every piece of the row 8 further, the sensor from whether a piece covers it, pieces
// past the end handed on; a piece whose hand-over fails stays in its cell, halted at the end.
void avanza_trasportatore_lineare(int trasportatore, int corpo);

// One turn step of rotary conveyor `trasportatore` when the travel its table holds in
// `valore_3` changed since its last step.
void aggiorna_trasportatore_rotativo(int tavola, int trasportatore);
// One step: every piece turned by a fourteenth of a half turn; after seven turns (one waiting
// step more towards a linear conveyor or a table turning the other way) handed on.
void avanza_trasportatore_rotativo(int trasportatore, int tavola);
