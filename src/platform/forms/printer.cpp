#include "platform/forms/printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTreeView>
#include <algorithm>

#include "platform/forms/modal.h"
#include "platform/paths.h"
#include "platform/text_list.h"

namespace {

std::function<std::vector<std::string>()> elenco_stampanti;
#if QT_CONFIG(pdf)
bool pdf_disponibile = true;
#else
bool pdf_disponibile = false;
#endif

// The printers are made at high resolution, which a PDF file takes as 1200 dots per inch; the
// page layouts are worked out in the printer's pixels, whatever their size.
constexpr int risoluzione_pdf = 1200;

std::vector<std::string> stampanti_di_sistema() {
    std::vector<std::string> nomi;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        nomi.push_back(n.toStdString());
    return nomi;
}

std::vector<std::string> stampanti_installate() {
    return elenco_stampanti ? elenco_stampanti() : stampanti_di_sistema();
}

// The folder the last PDF file went to: the next print offers it again.
QString& cartella_pdf() {
    static QString cartella = QDir::homePath();
    return cartella;
}

// The file dialog's columns in the toolkit's default locale, which follows the program's language:
// the toolkit writes sizes and dates in the system's, and asks a folder's type under a name its
// Italian catalogue lacks, while it holds the same word under the file dialog's.
class ColonneNellaLingua : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const QVariant testo = QIdentityProxyModel::data(index, role);
        const auto* file = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !file) return testo;
        const QModelIndex voce = mapToSource(index);
        switch (index.column()) {
        case 1:
            return file->isDir(voce) ? testo : QLocale().formattedDataSize(file->size(voce));
        case 2:
            return file->isDir(voce)
                       ? QCoreApplication::translate("QFileDialog", testo.toString().toUtf8().constData())
                       : testo;
        // The month by name, so that a date reads one way in either language.
        case 3:
            return QLocale().toString(file->lastModified(voce), QStringLiteral("d MMM yyyy HH:mm:ss"));
        default:
            return testo;
        }
    }
};

// Each column of the list at least as wide as its header, whose words change with the language,
// and, once a folder is listed, the size, type and date columns as wide as their words too: a type
// such as "Documento PDF", or a date with its month's name, is longer than the toolkit's guess. The
// names keep their column as the user sets it. The dialog's list does not stretch its last column
// to its edge, so the dates are widened as the others are.
void colonne_larghe_come_le_intestazioni(QFileDialog& dialogo) {
    QTreeView* albero = dialogo.findChild<QTreeView*>();
    // Never true here: the caller asks for the toolkit's own dialog, which has the list, before
    // this. Kept because this cannot see that: a native dialog has no list to widen.
    if (!albero) return;
    const QAbstractItemView* vista = albero; // its measure of a column's items, which the tree hides
    QHeaderView* intestazione = albero->header();
    const auto allarga = [vista, intestazione](bool anche_le_voci) {
        for (int i = 0; i < intestazione->count(); ++i) {
            const int voci = anche_le_voci && i > 0 ? vista->sizeHintForColumn(i) : 0;
            const int larghezza = std::max({intestazione->sectionSize(i), intestazione->sectionSizeHint(i), voci});
            if (larghezza != intestazione->sectionSize(i)) intestazione->resizeSection(i, larghezza);
        }
    };
    allarga(false);
    if (auto* file = dialogo.findChild<QFileSystemModel*>())
        QObject::connect(file, &QFileSystemModel::directoryLoaded, vista, [allarga] { allarga(true); });
}

// Asks for the PDF file's name until one can be written (or the user cancels): "" when cancelled.
QString chiedi_file_pdf(QWidget* parent, bool it, const std::function<void(PdfNameRefused)>& rifiutato) {
    QFileDialog dialogo(parent);
    dialogo.setObjectName(QStringLiteral("PdfFileDialog"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);  // shown like every other dialog, through the seam
    dialogo.setOption(QFileDialog::DontConfirmOverwrite); // asked below, in the program's words
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(it ? QStringLiteral("File PDF (*.pdf)") : QStringLiteral("PDF files (*.pdf)"));
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    dialogo.setWindowTitle(it ? QStringLiteral(" Stampa su file PDF") : QStringLiteral(" Print to PDF file"));
    dialogo.setLabelText(QFileDialog::LookIn, it ? QStringLiteral("Cerca in:") : QStringLiteral("Look in:"));
    dialogo.setLabelText(QFileDialog::FileName,
                         it ? QStringLiteral("Nome file:") : QStringLiteral("File name:"));
    dialogo.setLabelText(QFileDialog::FileType,
                         it ? QStringLiteral("Tipo file:") : QStringLiteral("Files of type:"));
    dialogo.setLabelText(QFileDialog::Accept, it ? QStringLiteral("Stampa") : QStringLiteral("Print"));
    dialogo.setLabelText(QFileDialog::Reject, it ? QStringLiteral("Annulla") : QStringLiteral("Cancel"));
    dialogo.setProxyModel(new ColonneNellaLingua(&dialogo));
    colonne_larghe_come_le_intestazioni(dialogo);
    dialogo.setDirectory(cartella_pdf());
    for (;;) {
        dialogo.setResult(QDialog::Rejected);
        if (show_modal(&dialogo) != QDialog::Accepted) return {};
        const QStringList scelti = dialogo.selectedFiles();
        if (scelti.isEmpty() || scelti.front().isEmpty()) return {};
        QString nome = scelti.front();
        if (QFileInfo(nome).suffix().isEmpty()) nome += QStringLiteral(".pdf");
        const QFileInfo file(nome);
        if (file.isDir()) continue;
        // A pipe would take the pages unseen, or block the print for good; a link that leads
        // nowhere would make a file the user never named.
        if (!is_file_or_free_name(nome.toStdString())) {
            rifiutato(PdfNameRefused::not_a_plain_file);
            continue;
        }
        if (!folder_takes_new_files(file.absolutePath().toStdString())) {
            rifiutato(PdfNameRefused::folder_takes_no_files);
            continue;
        }
        if (file.exists() && !ask_replace_file(it)) continue;
        cartella_pdf() = file.absolutePath();
        return file.absoluteFilePath();
    }
}

} // namespace

void imposta_elenco_stampanti(std::function<std::vector<std::string>()> elenco) {
    elenco_stampanti = std::move(elenco);
}

bool pdf_output_available() {
    return pdf_disponibile;
}
void set_pdf_output_available(bool available) {
#if QT_CONFIG(pdf)
    pdf_disponibile = available;
#else
    (void)available;
#endif
}

bool stampante_presente() {
    return !stampanti_installate().empty() || pdf_output_available();
}

bool scegli_stampante(QPrinter& printer, QWidget* parent, bool italiano,
                      const std::function<void(PdfNameRefused)>& rifiutato) {
    if (!stampanti_installate().empty()) {
        QPrintDialog dialogo(&printer, parent);
        dialogo.setObjectName(QStringLiteral("PrintDialog1"));
        return show_modal(&dialogo) == QDialog::Accepted;
    }
    if (!pdf_output_available()) return false;
    const QString nome = chiedi_file_pdf(parent, italiano, rifiutato);
    if (nome.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(risoluzione_pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setOutputFileName(nome);
    return true;
}

PrintJob::PrintJob(QPrinter& printer) : printer_(printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
    pages_ = std::make_unique<QBuffer>();
    pages_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(pages_.get());
    pdf_->setPdfVersion(printer.pdfVersion());
    pdf_->setResolution(printer.resolution());
    pdf_->setPageLayout(printer.pageLayout());
    pdf_->setCreator(printer.creator());
    pdf_->setTitle(printer.docName());
}

PrintJob::~PrintJob() = default;

QPagedPaintDevice& PrintJob::device() {
    if (pdf_) return *pdf_;
    return printer_;
}

bool PrintJob::finish(WriteFailure* why) {
    if (!pdf_) return true;
    if (pdf_->paintingActive()) return false;
    const QByteArray& bytes = pages_->data();
    if (bytes.isEmpty()) return true;
    return write_file_whole(printer_.outputFileName().toStdString(), bytes.toStdString(), Durability::synced,
                            why);
}
