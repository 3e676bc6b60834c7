#pragma once
// Turns a manual's Markdown source into the Markdown the PDF is laid out from: the cover lines,
// chapter and section numbers, the contents, numbered figures and their references, and the
// chapter of messages made from the message catalogue.
//
// The source is plain Markdown with a few lines of our own:
//   % Title                 the cover's title, then its subtitle (the first two "% " lines)
//   % picture: name         the picture on the cover
//   ![Caption](name)        alone on a line: a numbered figure of the picture "name";
//   ![Caption](a,b)         a figure of pictures side by side ("a,b;c,d": in two rows)
//   {fig:name}              in the text: "Figure N" of that figure
//   @@messages              the catalogue's messages, section by section ("@@messages cell": only
//                           those of the work cell)
// "#" headings are numbered as chapters, "##" as sections; both go into the contents.
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

struct ManualError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words the layout writes itself, in the manual's language.
struct ManualLanguage {
    QString figure;         // "Figure"
    QString contents;       // "Contents"
    QString other_messages; // the section of messages that have no advice yet
};
ManualLanguage manual_language(const QString& code); // "en" or "it"

// One line of a message catalogue that the program shows: its number and its text.
struct CatalogueMessage {
    int number = 0;
    QString text;
};
// The messages of a catalogue: line N holds message N after a three-character prefix; lines that
// hold the catalogue's filler (the text of line 0) are never shown and are left out.
std::vector<CatalogueMessage> read_catalogue(const QString& path);

// What to do about each message, grouped in sections:
//   == Title            a section; "== [3D] Title": its messages also go into the work cell's
//                       manual
//   | text              the section's introduction (lines are joined)
//   NNN text            what to do about message NNN; "NNN* text": also in the cell's manual
//   # ...               a comment
struct AdviceSection {
    QString title;
    QString introduction;
    bool cell = false;
    struct Entry {
        int number = 0;
        QString advice;
        bool cell = false;
    };
    std::vector<Entry> entries;
};
std::vector<AdviceSection> read_advice(const QString& path);

// Marks at the start of a paragraph that the layout turns into its own blocks.
constexpr char16_t mark_figure = 0xE000;   // followed by the figure's index
constexpr char16_t mark_message = 0xE001;  // a message's number and text
constexpr char16_t mark_advice = 0xE002;   // what to do about it
constexpr char16_t mark_contents = 0xE003; // a line of the contents: level, "|", text
constexpr char16_t mark_cover = 0xE004;    // a line of the cover: "0" the product, "1" the title,
                                           // "2" the subtitle, "3" the picture
constexpr char16_t mark_list_goes_on = 0xE005; // the first item of a numbered list that goes on
                                               // from an earlier one: its number, "|"

struct Figure {
    QStringList pictures;  // every picture, row after row
    std::vector<int> rows; // the number of pictures in each row
    QString caption; // "Figure N. " and the caption's text
};

struct ManualText {
    QString title, subtitle, cover;
    QString markdown;
    std::vector<Figure> figures;
    QStringList warnings;
};

ManualText assemble_manual(const QString& source, const ManualLanguage& language,
                           const std::vector<CatalogueMessage>& catalogue,
                           const std::vector<AdviceSection>& advice);
