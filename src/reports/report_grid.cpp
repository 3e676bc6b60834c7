/*
 * Turns a filled table's row 0 into a fixed, left-aligned horizontal header, then hides that row
 * so the headings show only once.
 */
#include "reports/report_grid.h"

#include <QHeaderView>
#include <QTableWidget>

void fissa_riga_titoli(QTableWidget* griglia, int altezza) {
    QStringList titoli;
    for (int c = 0; c < griglia->columnCount(); ++c) {
        const QTableWidgetItem* i = griglia->item(0, c);
        // A missing cell gives an empty heading, so the label list still has one entry per column.
        titoli << (i ? i->text() : QString());
    }
    griglia->setHorizontalHeaderLabels(titoli);
    QHeaderView* h = griglia->horizontalHeader();
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    h->setSectionsClickable(false); // a heading, not a sort or selection control
    h->setHighlightSections(false);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setFixedHeight(altezza);
    h->show();
    griglia->setRowHidden(0, true);
}
