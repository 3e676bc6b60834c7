#pragma once
// Junction links of electric circuits: up to three conductors meet at a junction (lines ending
// there, a line running through it, a contact's output terminal).

// Rewrites the three links of junction j at sheet pixels (x, y); 1 when at least one was made.
// A line starting there records j in stato_51, one ending there in stato_52.
int collega_giunzione(int j, int x, int y);
// 1 when a linked line is live or a linked contact passes current.
int giunzione_alimentata(int j);
