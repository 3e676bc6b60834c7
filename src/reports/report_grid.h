#pragma once
// The report grids keep their headings in row 0, where the fill writes them and the prints read
// them; on screen that row stays in place while the rows below it scroll.
class QTableWidget;

// Call once the grid is filled: row 0's texts become the fixed heading, `altezza` pixels high.
void fissa_riga_titoli(QTableWidget* griglia, int altezza);
