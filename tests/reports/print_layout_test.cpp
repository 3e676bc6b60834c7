#include <gtest/gtest.h>

#include <QPrinter>

#include "model/store.h"
#include "reports/print_layout.h"
#include "reports/report_printer.h"
#include "test_support.h"

namespace {

std::vector<std::vector<std::string>> griglia(int righe) {
    std::vector<std::vector<std::string>> g {{" Component", "Amount"}};
    for (int i = 1; i <= righe; ++i) g.push_back({"Part " + std::to_string(i), std::to_string(i)});
    return g;
}

// The texts of a page that start with `inizio`.
std::vector<TestoPagina> con(const PaginaStampa& p, const std::string& inizio) {
    std::vector<TestoPagina> r;
    for (const TestoPagina& t : p)
        if (t.testo.rfind(inizio, 0) == 0) r.push_back(t);
    return r;
}

TEST(BillPrint, LineHeightAndLeftEdge) {
    EXPECT_EQ(passo_riga_riporto(8, 6400), 100);
    EXPECT_EQ(passo_riga_riporto(10, 5000), 100);
    struct Case {
        int m, x0;
    };
    for (const Case c : {Case {0, 0}, Case {1, 200}, Case {2, 400}, Case {10, 1200}, Case {50, 6000}})
        EXPECT_EQ(bordo_sinistro_riporto(c.m, 6000), c.x0) << c.m;
}

TEST(BillPrint, OnePageLayout) {
    lingua_corrente = "Inglese";
    // H = 6400, size 8: h = 100, 60 lines a page; top margin 10% = line 6.
    StampaRiporto s;
    s.intestazione = "prova.pn2";
    auto g = griglia(2);
    g[1][0].clear(); // a row whose name is empty is still printed
    const auto pagine = pagine_riporto(6000, 6400, s, g, "7,5");
    ASSERT_EQ(pagine.size(), 1u);
    const PaginaStampa attese {
        {200, 600, " prova.pn2"},  {200, 800, " Component"}, {200 + 6000 * 23 / 60, 800, "Amount"},
        {200 + 6000 * 23 / 60, 1000, "1"}, {200, 1100, "Part 2"}, {200 + 6000 * 23 / 60, 1100, "2"},
        {200, 1300, " Total Expenditure   7,5"}, {200, 6300, "Page 1"},
    };
    EXPECT_EQ(pagine[0], attese);
}

// A bill of `righe` rows at 10 points with no margins on pages 5000 high: h = 100, 46 lines a page;
// the heading row and a blank line, then rows 1, 2 ... from line 2.
std::vector<PaginaStampa> pagine_dieci_punti(int righe) {
    StampaRiporto s;
    s.dimensione = 10;
    s.margine_sinistro = 0;
    s.margine_superiore = 0;
    return pagine_riporto(6000, 5000, s, griglia(righe), "0");
}

TEST(BillPrint, LongBillsBreakBeforeTheBottom) {
    lingua_corrente = "Italiano";
    const auto pagine = pagine_dieci_punti(150);
    ASSERT_EQ(pagine.size(), 4u);
    int righe = 0;
    for (size_t p = 0; p < pagine.size(); ++p) {
        for (const TestoPagina& t : pagine[p]) {
            EXPECT_LE(t.y, 5000 - 100) << t.testo;
            if (t.y != 5000 - 100) {
                EXPECT_LT(t.y, 46 * 100) << t.testo;
            }
        }
        righe += static_cast<int>(con(pagine[p], "Part ").size());
        EXPECT_EQ(con(pagine[p], "Pagina ").at(0).testo, "Pagina " + std::to_string(p + 1));
    }
    EXPECT_EQ(righe, 150);
    EXPECT_EQ(con(pagine[1], "Part ").at(0).y, 400); // next pages start at line 4
    EXPECT_EQ(con(pagine.back(), " Costo totale").size(), 1u);
    lingua_corrente = "Inglese";
}

// Rows that end on the page's next-to-last line leave the total its last line, on the same page.
TEST(BillPrint, TheTotalTakesThePagesLastLine) {
    lingua_corrente = "Inglese";
    const auto pagine = pagine_dieci_punti(43); // rows 1 to 43 on lines 2 to 44
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(con(pagine[0], " Total Expenditure").at(0).y, 46 * 100);
}

TEST(PlcPrint, EveryRowIsPrintedOnPagesWithFeet) {
    lingua_corrente = "Inglese";
    EXPECT_EQ(passo_riga_report_plc(1200), 250);
    EXPECT_EQ(passo_riga_report_plc(72), 15);
    // Comparison and operation rows have an empty first cell; they are all printed.
    std::vector<RigaReport> righe;
    for (int i = 0; i < 3; ++i) righe.push_back({"T" + std::to_string(i), "TON Timer", "Delay: 1", ""});
    for (int i = 0; i < 4; ++i) righe.push_back({"", "'Equal' Comparison ", "1 = " + std::to_string(i), ""});
    const int h = 100, H = 2000; // 16 lines a page: rows from line 8 to 15, then 4 to 15
    const auto pagine = pagine_report_plc(4000, H, h, true, "File: prova.pn2", titoli_stampa_report_plc(false), righe);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(con(pagine[0], "File: ").at(0), (TestoPagina {0, 200, "File: prova.pn2"}));
    EXPECT_EQ(con(pagine[0], "Related").at(0), (TestoPagina {3000, 600, "Related Component"}));
    EXPECT_EQ(con(pagine[0], "1 = 3").at(0), (TestoPagina {2000, 1400, "1 = 3"}));
    EXPECT_EQ(pagine[0].back(), (TestoPagina {0, 1900, "page1"}));

    righe.push_back({"", "'Equal' Comparison ", "1 = 4", ""}); // fills the first page
    righe.push_back({"X", "", "", ""});
    lingua_corrente = "Italiano";
    const auto due = pagine_report_plc(4000, H, h, false, "", titoli_stampa_report_plc(true), righe);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[1].front(), (TestoPagina {0, 400, "X"}));
    EXPECT_EQ(due[0].back().testo, "pagina1");
    EXPECT_EQ(due[1].back().testo, "pagina2");
    EXPECT_EQ(con(due[0], "Componente").at(0).testo, "Componente Correlato");
    lingua_corrente = "Inglese";
}

TEST(PlcPrint, PagesGoToAPdf) {
    const std::string pdf = make_temp_folder() + "/report.pdf";
    QPrinter& p = stampante_report();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf));
    const std::vector<PaginaStampa> pagine {{{0, 0, "first"}}, {{100, 200, "second"}}};
    ASSERT_TRUE(stampa_pagine(p, pagine, 10));
    const std::string bytes = read_file(pdf);
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    size_t pagine_pdf = 0;
    for (size_t at = bytes.find("/Type /Page\n"); at != std::string::npos; at = bytes.find("/Type /Page\n", at + 1))
        ++pagine_pdf;
    EXPECT_EQ(pagine_pdf, 2u);
    EXPECT_EQ(pagine_ultima_stampa(), pagine);
}

} // namespace
