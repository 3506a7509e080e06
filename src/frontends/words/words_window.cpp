// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/words_window.h"

#include "app/glyph_row.h"
#include "app/metrics.h"
#include "app/platform.h"
#include "app/scroll_bars.h"
#include "app/sound.h"
#include "app/speech.h"
#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "dictionary/entry_display.h"
#include "dictionary/lesson.h"
#include "dictionary/met_words.h"
#include "frontends/words/loudspeaker.h"
#include "frontends/words/selection_words.h"
#include "frontends/words/word_export.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qb::words {
namespace fs = std::filesystem;

namespace {

// Sizes at the base scale (an 800 x 600 display); every size, font and
// margin of the window grows with its scale.
constexpr QSize lookupSize(400, 560);
constexpr QSize listSize(760, 560);
constexpr int screenMargin = 8;
constexpr int loudspeakerSide = 22;

// Dictionary and list texts are Windows-1250 and pass through here on their way to a widget. Text
// coming from a widget goes back with fromUtf8 before it is looked up.
QString qs(const std::string& cp1250) {
    return QString::fromStdString(toUtf8(cp1250));
}

// The grammar note without its irregular-forms marker ("v *irr:went, gone*"
// -> "v").
QString wordClass(const std::string& note) {
    // The marker's position is used as a length: with no marker, an npos result makes substr keep
    // the whole note.
    const std::size_t marker = findNoCase(note, "*irr:");
    return qs(std::string(trim(note.substr(0, marker))));
}

// The sentence of a card as rich text, its word marked.
QString sentenceHtml(const LearnerWord& w) {
    // The three parts are escaped one by one, so the bold span added below is the only markup in
    // the result. Without a marked word the text is m.before alone, with no span.
    const MarkedSentence m = splitMarked(w.sentence, w.english);
    const auto esc = [](const std::string& t) { return qs(t).toHtmlEscaped(); };
    if (m.word.empty()) return esc(m.before);
    return esc(m.before) + "<b style=\"color: rgb(64, 0, 0); background: rgb(255, 224, 160);\">" +
           esc(m.word) + "</b>" + esc(m.after);
}

// The number in brackets is the grade's value and also the key that gives it: keyPressEvent turns
// key 3 into grade 3.
QString gradeKeyText(Grade g) {
    return QString("%1 (%2)").arg(gradeName(g)).arg(static_cast<int>(g));
}

// The object name is what the # rules of windowStyle match, so a label named cardBack takes the
// QLabel#cardBack colours and size. The parent owns the label.
QLabel* label(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

const char* windowStyle = R"(
qb--words--WordsWindow, QScrollArea, QWidget#lookupContent { background: rgb(200, 182, 145); }
QLabel { color: rgb(64, 64, 64); font-size: 14px; }
QLabel#headword { color: rgb(123, 94, 64); font-size: 20px; font-weight: bold; }
QLabel#grammar { color: rgb(123, 94, 64); font-style: italic; }
QLabel#translation { color: rgb(64, 0, 0); font-size: 17px; font-weight: bold; }
QLabel#wordHeading, QLabel#listTitle { color: rgb(64, 0, 0); font-weight: bold; }
QLabel#cardFront { color: rgb(123, 94, 64); font-size: 28px; font-weight: bold; }
QLabel#cardBack { color: rgb(64, 0, 0); font-size: 20px; font-weight: bold; }
QLabel#cardSentence { color: rgb(64, 64, 64); font-size: 16px; background: rgb(236, 226, 204);
              border: 1px solid rgb(180, 162, 130); border-radius: 4px; padding: 8px; }
QLabel#cardInfo, QLabel#startNote { color: rgb(123, 94, 64); font-style: italic; }
QLabel#startTitle { color: rgb(64, 0, 0); font-size: 20px; font-weight: bold; }
QLabel#startDue { color: rgb(64, 0, 0); font-size: 17px; font-weight: bold; }
QPushButton#gradeButton { padding: 6px 4px; }
QPushButton#practiseStart { font-size: 16px; padding: 8px 10px; }
QPushButton#practiseStart:focus { padding: 6px 8px; }
QFrame#card { background: rgb(219, 204, 170); border: 1px solid rgb(123, 94, 64); border-radius: 4px; }
QFrame#card QLabel { border: none; }
QPushButton { background: rgb(123, 94, 64); color: rgb(236, 226, 204); border: none;
              padding: 4px 10px; font-size: 12px; font-weight: bold; border-radius: 3px; }
QPushButton:focus { border: 2px solid rgb(64, 0, 0); padding: 2px 8px; }
QPushButton:disabled { background: rgb(180, 162, 130); color: rgb(236, 226, 204); }
QPushButton#suggestion { background: transparent; color: rgb(64, 0, 0); text-decoration: underline; }
QLineEdit { background: rgb(64, 64, 64); color: rgb(219, 204, 170); border: none; padding: 4px;
              font-size: 12px; }
QHeaderView { font-size: 12px; }
QTableWidget, QListWidget { background: rgb(236, 226, 204); color: rgb(64, 64, 64); font-size: 14px;
              selection-background-color: rgb(123, 94, 64); selection-color: rgb(236, 226, 204); }
)";

// A length in pixels at the base scale, at `scale` (a length is never
// rounded away).
int grown(int pixels, double scale) {
    return std::max(pixels > 0 ? 1 : 0, int(std::lround(pixels * scale)));
}

// The window's style sheet with every length in pixels grown by the scale.
QString scaledStyle(const char* sheet, double scale) {
    static const QRegularExpression length("(\\d+)px");
    QString out;
    const QString in = QString::fromUtf8(sheet);
    qsizetype at = 0;
    for (auto it = length.globalMatch(in); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += in.mid(at, m.capturedStart() - at);
        out += QString("%1px").arg(grown(m.captured(1).toInt(), scale));
        at = m.capturedEnd();
    }
    return out + in.mid(at);
}

} // namespace

double WordsWindow::scaleForDisplay(QSize display) {
    return metrics::scaleForDisplay(display);
}

WordsWindow::WordsWindow(fs::path playDir, double scale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), root_(std::move(playDir)),
      lookup_(std::make_unique<DictionaryLookup>(root_)), scale_(scale > 0 ? scale : 1.0) {
    lookup_->setHelp({.suggestions = true, .accentFreeCzech = true});
    setObjectName("wordsWindow");
    setWindowTitle("Quillbrook words");
    setAttribute(Qt::WA_StyledBackground);
    {
        // Text the style sheet gives no size of its own.
        QFont f = font();
        f.setPixelSize(scaled(12));
        setFont(f);
    }
    setStyleSheet(scaledStyle(windowStyle, scale_));
    clock = [] { return static_cast<Seconds>(QDateTime::currentSecsSinceEpoch()); };
    list_.load(root_, clock());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(scaled(8), scaled(8), scaled(8), scaled(8));
    auto* top = new QHBoxLayout;
    search_ = new QLineEdit(this);
    search_->setObjectName("search");
    search_->setPlaceholderText("Type a word and press Enter");
    search_->setMaxLength(SelectionWords::maxTextLength);
    listButton_ = new QPushButton("My words", this);
    listButton_->setObjectName("listButton");
    top->addWidget(search_, 1);
    top->addWidget(listButton_);
    outer->addLayout(top);
    pages_ = new QStackedWidget(this);
    outer->addWidget(pages_, 1);
    buildLookupPage();
    buildListPage();
    buildPracticePage();
    buildStartPage();

    connect(search_, &QLineEdit::returnPressed, this, [this] {
        const QString text = search_->text();
        search_->clear();
        showText(text);
    });
    connect(listButton_, &QPushButton::clicked, this, [this] {
        if (page() == Page::Start)
            showList();
        else
            showStart();
    });
    chooseExportFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, "Export my words", suggested);
    };
    setFocusPolicy(Qt::StrongFocus);
    takeNewWords();
    fillStart();
    setPage(Page::Start);
    resize(pageSize(Page::Start));
}

int WordsWindow::scaled(int pixels) const {
    return grown(pixels, scale_);
}

QSize WordsWindow::pageSize(Page p) const {
    const QSize base = p == Page::List ? listSize : lookupSize;
    QSize size(scaled(base.width()), scaled(base.height()));
    // Never larger than the display leaves room for.
    if (QScreen* s = screen()) {
        const QSize room = s->availableGeometry().size() - QSize(2, 2) * scaled(screenMargin);
        size = size.boundedTo(room);
    }
    return size;
}

WordsWindow::~WordsWindow() = default;

void WordsWindow::buildLookupPage() {
    lookupScroll_ = new QScrollArea(pages_);
    lookupScroll_->setObjectName("lookupScroll");
    lookupScroll_->setWidgetResizable(true);
    lookupScroll_->setFrameShape(QFrame::NoFrame);
    // Tab goes from the search line straight to the entries' buttons.
    lookupScroll_->setFocusPolicy(Qt::NoFocus);
    lookupContent_ = new QWidget;
    lookupContent_->setObjectName("lookupContent");
    new QVBoxLayout(lookupContent_);
    lookupScroll_->setWidget(lookupContent_);
    styleScrollBars(lookupScroll_, scrollBarWidth());
    pages_->addWidget(lookupScroll_);
}

void WordsWindow::buildListPage() {
    auto* page = new QWidget(pages_);
    auto* left = new QVBoxLayout(page);
    left->setContentsMargins(0, 0, 0, 0);
    listTitle_ = label("", "listTitle", page);
    myWords_ = new QTableWidget(0, 4, page);
    myWords_->setObjectName("myWords");
    myWords_->setHorizontalHeaderLabels({"English", "Czech", "From", "Due"});
    myWords_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    myWords_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    myWords_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    myWords_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    myWords_->verticalHeader()->hide();
    // The style's row height, grown with the rows' text.
    myWords_->verticalHeader()->setDefaultSectionSize(scaled(30));
    styleScrollBars(myWords_, scrollBarWidth());
    myWords_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    myWords_->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* buttons = new QHBoxLayout;
    auto* remove = new QPushButton("Remove", page);
    remove->setObjectName("removeButton");
    auto* practise = new QPushButton("Practise", page);
    practise->setObjectName("practiseButton");
    auto* anki = new QPushButton("Export for Anki", page);
    anki->setObjectName("ankiButton");
    auto* csv = new QPushButton("Export CSV", page);
    csv->setObjectName("csvButton");
    for (QPushButton* b : {remove, practise, anki, csv})
        buttons->addWidget(b);
    left->addWidget(listTitle_);
    left->addWidget(myWords_, 1);
    left->addLayout(buttons);
    pages_->addWidget(page);

    connect(remove, &QPushButton::clicked, this, &WordsWindow::removeSelected);
    connect(practise, &QPushButton::clicked, this, &WordsWindow::startPractice);
    connect(anki, &QPushButton::clicked, this, [this] {
        const QString file = chooseExportFile(QDir::home().filePath("quillbrook-anki.txt"));
        if (!file.isEmpty()) exportAnki(file);
    });
    connect(csv, &QPushButton::clicked, this, [this] {
        const QString file = chooseExportFile(QDir::home().filePath("quillbrook-words.csv"));
        if (!file.isEmpty()) exportCsv(file);
    });
}

void WordsWindow::buildPracticePage() {
    auto* page = new QWidget(pages_);
    auto* col = new QVBoxLayout(page);
    cardInfo_ = label("", "cardInfo", page);
    cardFront_ = label("", "cardFront", page);
    cardSentence_ = label("", "cardSentence", page);
    // sentenceHtml returns escaped text. Left to guess the format, the label could take an
    // unmarked sentence for plain text and show an escaped ampersand as its entity.
    cardSentence_->setTextFormat(Qt::RichText);
    cardBack_ = label("", "cardBack", page);
    cardDefinition_ = label("", "cardDefinition", page);
    for (QLabel* l : {cardFront_, cardBack_, cardDefinition_})
        l->setAlignment(Qt::AlignCenter);
    auto* speak = new QPushButton("Hear it", page);
    speak->setObjectName("speakButton");
    speak->setToolTip("Read the word and its sentence aloud");
    revealButton_ = new QPushButton("Show the answer (Space)", page);
    revealButton_->setObjectName("revealButton");
    auto* grades = new QHBoxLayout;
    for (Grade g : allGrades) {
        auto* b = new QPushButton(page);
        b->setObjectName("gradeButton");
        b->setProperty("grade", static_cast<int>(g));
        // A click must not move the focus to the button, or the next Space would press that button
        // instead of reaching keyPressEvent. The reveal and speak buttons are set the same way
        // below.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, g] { answerCard(g); });
        // Grades count from 1 and the array from 0, so grade 1 sits in slot 0 and grade 4 in slot
        // 3. showCard finds the buttons by the same sum.
        gradeButtons_[static_cast<std::size_t>(static_cast<int>(g) - 1)] = b;
        grades->addWidget(b);
    }
    auto* head = new QHBoxLayout;
    head->addWidget(cardInfo_, 1);
    head->addWidget(speak);
    col->addLayout(head);
    col->addStretch(1);
    col->addWidget(cardFront_);
    col->addWidget(cardSentence_);
    col->addWidget(cardBack_);
    col->addWidget(cardDefinition_);
    col->addStretch(1);
    col->addWidget(revealButton_);
    col->addLayout(grades);
    pages_->addWidget(page);
    for (QPushButton* b : {revealButton_, speak})
        b->setFocusPolicy(Qt::NoFocus);
    connect(revealButton_, &QPushButton::clicked, this, &WordsWindow::revealCard);
    connect(speak, &QPushButton::clicked, this, &WordsWindow::speakCard);
}

void WordsWindow::buildStartPage() {
    auto* page = new QWidget(pages_);
    auto* col = new QVBoxLayout(page);
    col->addWidget(label("Your words", "startTitle", page));
    startDue_ = label("", "startDue", page);
    startNoteLabel_ = label("", "startNote", page);
    startPractise_ = new QPushButton(page);
    startPractise_->setObjectName("practiseStart");
    startNewest_ = new QPushButton("Practise the newest words", page);
    startNewest_->setObjectName("practiseNewest");
    startNew_ = label("", "startNew", page);
    startNewWords_ = new QListWidget(page);
    startNewWords_->setObjectName("startNewWords");
    startNewWords_->setSelectionMode(QAbstractItemView::NoSelection);
    startNewWords_->setWordWrap(true);
    styleScrollBars(startNewWords_, scrollBarWidth());
    auto* all = new QPushButton("All my words", page);
    all->setObjectName("allWordsButton");
    col->addWidget(startDue_);
    col->addWidget(startPractise_);
    col->addWidget(startNoteLabel_);
    col->addWidget(startNewest_);
    col->addSpacing(scaled(8));
    col->addWidget(startNew_);
    col->addWidget(startNewWords_, 1);
    col->addWidget(all);
    pages_->addWidget(page);
    connect(startPractise_, &QPushButton::clicked, this, &WordsWindow::startPractice);
    connect(startNewest_, &QPushButton::clicked, this, &WordsWindow::practiseNewest);
    connect(all, &QPushButton::clicked, this, &WordsWindow::showList);
}

WordsWindow::Page WordsWindow::page() const {
    return static_cast<Page>(pages_->currentIndex());
}

void WordsWindow::setPage(Page p) {
    pages_->setCurrentIndex(static_cast<int>(p));
    // Only the page shown sets the window's smallest size.
    for (int i = 0; i < pages_->count(); ++i) {
        const auto policy =
            i == pages_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        pages_->widget(i)->setSizePolicy(policy, policy);
    }
    listButton_->setText(p == Page::Start ? "My words" : "Back");
    const QSize size = pageSize(p);
    if (this->size() != size) {
        resize(size);
        if (isVisible()) placeAtTopRight();
    }
}

// The entry point for text from the search line and from the suggestion buttons. New words are
// taken in first, so that the Add buttons of the cards already know them.
void WordsWindow::showText(const QString& text) {
    takeNewWords();
    const QString t = text.trimmed();
    // Blank text and this one word, in upper or lower case, lead to the start page instead of a
    // lookup.
    if (t.isEmpty() || t.compare("quillbrook", Qt::CaseInsensitive) == 0) {
        showStart();
        return;
    }
    lookUp(t);
    setPage(Page::Lookup);
}

// Brings words from the lesson and from the met words into list_, and saves only if something
// changed. It shares lookup_ with the lookup page, but the results shown there do not change,
// because each WordResult holds its own copies of the entries.
void WordsWindow::takeNewWords() {
    const Seconds now = clock();
    bool changed = list_.takeLesson(root_, now);
    for (const MetWord& met : takeMetWords(root_)) {
        const WordSource source = met.source == "dictionary" ? WordSource::Dictionary
                                  : met.source == "lesson"   ? WordSource::Lesson
                                                             : WordSource::Game;
        // A word or a short phrase is learnt; a longer selection was only
        // looked up.
        const SelectionWords sel = selectionWords(qs(met.text));
        // Three words are still taken and four are not. The words of a short phrase are learnt one
        // by one, each with the same sentence but with its own word marked in it.
        if (sel.words.isEmpty() || sel.words.size() > 3) continue;
        for (const QString& word : sel.words) {
            const std::string w = fromUtf8(word.toStdString());
            const WordResult r = lookUpWord(*lookup_, w);
            if (r.entries.empty()) continue;
            // Only the first match is learnt, so a word with three entries adds one card. front()
            // relies on the check for empty entries just above.
            LearnerWord learner = WordList::fromEntry(r.entries.front(), r.czech);
            learner.source = source;
            learner.sentence = markWord(met.sentence, w);
            const std::size_t before = list_.words().size();
            // The recorded time counts only if it lies between 1 and now; a zero or a time in the
            // future is replaced by now.
            list_.add(std::move(learner), met.time > 0 && met.time <= now ? met.time : now);
            // The list growing is not the only reason to save: a met word with a sentence counts
            // as a change even when the number of words stays the same.
            changed = changed || list_.words().size() != before || !met.sentence.empty();
        }
    }
    if (changed) saveList();
}

void WordsWindow::showStart() {
    takeNewWords();
    fillStart();
    setPage(Page::Start);
    // Space or Enter practises at once.
    if (startPractise_->isEnabled()) startPractise_->setFocus();
}

// Writes the whole start page from list_ and the clock, in three cases: an empty list, nothing
// due, and cards due. startNote_ is a message for one showing, left by startPractice or
// nextCardOrStart.
void WordsWindow::fillStart() {
    const Seconds now = clock();
    const std::size_t due = list_.dueCards(now).size();
    if (list_.words().empty()) {
        startDue_->setText("Your list is empty.");
        startNoteLabel_->setText("Select a word in the game, look one up in its dictionary, or "
                                 "type one above: it comes here with the sentence you met it in.");
    } else if (due == 0) {
        startDue_->setText("No cards are due now.");
        const auto next = list_.nextDue();
        // A waiting message goes before the time of the next card. With no message and no next
        // card the note stays empty and is hidden below.
        startNoteLabel_->setText(startNote_.isEmpty() && next
                                     ? QString("The next card is due in %1.")
                                           .arg(QString::fromStdString(spanText(*next - now)))
                                     : startNote_);
    } else {
        startDue_->setText(due == 1 ? QString("1 card is due today.")
                                    : QString("%1 cards are due today.").arg(due));
        startNoteLabel_->setText(startNote_);
    }
    // Cleared once used, so the next visit to the page shows the ordinary text again.
    startNote_.clear();
    startNoteLabel_->setVisible(!startNoteLabel_->text().isEmpty());
    startPractise_->setText(due > 0 ? QString("Practise (%1)").arg(due) : QString("Practise"));
    // The button works with nothing due as well: startPractice then returns here with a note, and
    // the button for the newest words is visible.
    startPractise_->setEnabled(!list_.words().empty());
    startNewest_->setVisible(due == 0 && !list_.words().empty());

    const auto fresh = list_.newSinceLastPractice();
    startNew_->setText(list_.lastPractice()
                           ? QString("New since your last practice: %1").arg(fresh.size())
                           : QString("New words: %1").arg(fresh.size()));
    startNewWords_->clear();
    // fresh holds indexes into list_.words(), not words, so it is good only while the list stays
    // unchanged.
    for (std::size_t i : fresh) {
        const LearnerWord& w = list_.words()[i];
        QString line = qs(w.english) + " \u2013 " + qs(w.czech);
        if (!w.sentence.empty()) {
            const MarkedSentence m = splitMarked(w.sentence, w.english);
            line += "\n   \u201C" + qs(m.before + m.word + m.after) + "\u201D";
        }
        line += QString("  (%1)").arg(sourceLabel(w.source));
        startNewWords_->addItem(line);
    }
}

void WordsWindow::placeAtTopRight() {
    QScreen* s = screen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    move(area.right() - frame.width() + 1 - scaled(screenMargin),
         area.top() + scaled(screenMargin));
}

void WordsWindow::bringToFront() {
    if (!isVisible()) {
        // Placed twice: before show() so that the window does not appear elsewhere first, and
        // after it because the frame's title bar and borders may not be part of frameGeometry
        // until the window is shown.
        placeAtTopRight();
        show();
        placeAtTopRight();
    }
    // Clears only the minimized flag, so a maximized window stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// ---- Looking up -----------------------------------------------------------

void WordsWindow::lookUp(const QString& text) {
    const SelectionWords sel = selectionWords(text);
    results_.clear();
    // Kept only for the message that nothing could be looked up; the cut at 60 characters keeps
    // that message short and does not touch the lookup.
    lookedUp_ = text.left(60);
    dropped_ = sel.dropped;
    if (!sel.phrase.isEmpty()) {
        // A phrase is added only if it has an entry, while each single word is added even without
        // one, so that showResults can say so. A phrase of two words thus gives three results when
        // it is found and two when it is not.
        WordResult phrase = lookUpWord(*lookup_, fromUtf8(sel.phrase.toStdString()), true);
        if (!phrase.entries.empty()) results_.push_back(std::move(phrase));
    }
    for (const QString& w : sel.words)
        results_.push_back(lookUpWord(*lookup_, fromUtf8(w.toStdString())));
    showResults();
}

void WordsWindow::showResults() {
    // A fresh content widget: the old cards go at once.
    lookupContent_ = new QWidget;
    lookupContent_->setObjectName("lookupContent");
    auto* layout = new QVBoxLayout(lookupContent_);
    layout->setContentsMargins(0, 0, scaled(4), 0);
    std::error_code ec;
    const auto dictionary = resolvePath(root_, "Dictionary");
    if (!dictionary || !fs::is_directory(*dictionary, ec)) {
        layout->addWidget(label("The dictionary data is missing: there is no Dictionary folder in "
                                "the play directory.",
                                "missingData", lookupContent_));
    }
    if (results_.empty())
        layout->addWidget(label(QString("Nothing to look up in \u201C%1\u201D.").arg(lookedUp_),
                                "nothing", lookupContent_));
    const bool headings = results_.size() > 1;
    for (const WordResult& r : results_) {
        if (headings)
            layout->addWidget(
                label(QString("\u201C%1\u201D").arg(qs(r.word)), "wordHeading", lookupContent_));
        if (r.entries.empty()) {
            layout->addWidget(label(QString("No entry for \u201C%1\u201D.").arg(qs(r.word)) +
                                        (r.suggestions.empty() ? "" : " Did you mean:"),
                                    "noMatch", lookupContent_));
            for (const std::string& s : r.suggestions) {
                auto* b = new QPushButton(qs(s), lookupContent_);
                b->setObjectName("suggestion");
                b->setCursor(Qt::PointingHandCursor);
                connect(b, &QPushButton::clicked, this, [this, w = qs(s)] { showText(w); });
                layout->addWidget(b, 0, Qt::AlignLeft);
            }
            continue;
        }
        for (const DictEntry& e : r.entries)
            addCard(layout, e, r.czech);
    }
    if (dropped_ > 0)
        layout->addWidget(
            label(QString("%1 more word(s) of the selection were not looked up.").arg(dropped_),
                  "dropped", lookupContent_));
    layout->addStretch(1);
    lookupScroll_->setWidget(lookupContent_);
}

void WordsWindow::addCard(QVBoxLayout* layout, const DictEntry& e, bool czech) {
    auto* card = new QFrame(lookupContent_);
    card->setObjectName("card");
    auto* col = new QVBoxLayout(card);
    col->setSpacing(scaled(3));
    const EntryView view =
        czech ? viewCzechEntry(root_, e) : viewEnglishEntry(root_, e, Notation::Ipa);

    auto* head = new QHBoxLayout;
    head->addWidget(label(qs(e.headword), "headword", card));
    const QString cls = wordClass(e.grammarNote);
    if (!cls.isEmpty()) head->addWidget(label(cls, "grammar", card));
    head->addStretch(1);
    col->addLayout(head);

    // The pronunciation: the glyph row and the loudspeaker.
    auto* sound = new QHBoxLayout;
    if (view.glyphs) {
        auto* glyphs = new GlyphRowWidget(card);
        glyphs->setObjectName("glyphRow");
        glyphs->setRow(*view.glyphs);
        glyphs->setFixedSize(glyphs->rowSize());
        sound->addWidget(glyphs);
    }
    QToolButton* speaker = makeLoudspeaker(czech, card, scaled(loudspeakerSide));
    connect(speaker, &QToolButton::clicked, this, [this, e, czech] { playEntry(e, czech); });
    sound->addWidget(speaker);
    sound->addStretch(1);
    col->addLayout(sound);
    col->addWidget(label(qs(e.translation), "translation", card));
    if (!e.definition.empty()) col->addWidget(label(qs(e.definition), "definition", card));
    if (!view.irregularForms.empty())
        col->addWidget(label("Irregular forms: " + qs(view.irregularForms), "irregular", card));

    auto* add = new QPushButton(card);
    add->setObjectName("addButton");
    const bool held = list_.find(WordList::fromEntry(e, czech)).has_value();
    add->setText(held ? "In my words" : "Add to my words");
    add->setEnabled(!held);
    connect(add, &QPushButton::clicked, this, [this, e, czech, add] { addWord(e, czech, add); });
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(add);
    col->addLayout(foot);
    layout->addWidget(card);
}

void WordsWindow::playEntry(const DictEntry& e, bool czech) {
    // The bank's recording, or the English word spoken (a Czech entry's
    // translation is the English word).
    const std::string& english = czech ? e.translation : e.headword;
    // For a Czech entry with headword pes and translation dog, both the base name and the
    // recording are sought for dog.
    const std::string base = recordingBaseName(splitSoundField(e.soundField), english);
    const Recording r = recordingFor(root_, base, english);
    // Without a recording the click stays silent and shows no message.
    if (!r.isNull()) soundOutput().play(QString::fromStdString(r.path.string()));
}

// The button changes only after the word is both in the list and on disk. A word that add refuses
// leaves everything as it was.
void WordsWindow::addWord(const DictEntry& e, bool czech, QPushButton* button) {
    if (!list_.add(WordList::fromEntry(e, czech), clock())) {
        // add can refuse for other reasons than a full list; only the full list gets a message.
        if (static_cast<int>(list_.words().size()) >= WordList::capacity)
            platform().showMessage(MessageIcon::Information,
                                   "Your word list is full: remove some words first.");
        return;
    }
    if (!saveList()) {
        // Takes the word out again so that the list in memory matches the file. This relies on add
        // putting new words at the end.
        list_.remove(list_.words().size() - 1);
        return;
    }
    button->setText("In my words");
    button->setEnabled(false);
}

// Reports a failed save to the user itself and returns false. addWord, removeSelected and
// answerCard then undo their change, so they need no message of their own.
bool WordsWindow::saveList() {
    try {
        list_.save(root_);
        return true;
    } catch (const DataError& e) {
        platform().showMessage(MessageIcon::Error, "Your word list could not be saved: " +
                                                       QString::fromStdString(toUtf8(e.file())));
        return false;
    }
}

// ---- The word list --------------------------------------------------------

void WordsWindow::showList() {
    fillList();
    setPage(Page::List);
}

void WordsWindow::fillList() {
    const auto& words = list_.words();
    const Seconds now = clock();
    listTitle_->setText(QString("My words (%1)").arg(words.size()));
    // Sets the number of rows before the items are placed; after a removal this also drops the
    // surplus rows at the end.
    myWords_->setRowCount(static_cast<int>(words.size()));
    for (int i = 0; i < static_cast<int>(words.size()); ++i) {
        const LearnerWord& w = words[static_cast<std::size_t>(i)];
        myWords_->setItem(i, 0, new QTableWidgetItem(qs(w.english)));
        myWords_->setItem(i, 1, new QTableWidgetItem(qs(w.czech)));
        myWords_->setItem(i, 2, new QTableWidgetItem(sourceLabel(w.source)));
        // A due time equal to now already counts as due, so spanText is given only spans above
        // zero.
        const QString due = w.memory.due <= now
                                ? QString("now")
                                : "in " + QString::fromStdString(spanText(w.memory.due - now));
        myWords_->setItem(i, 3, new QTableWidgetItem(due));
        if (!w.sentence.empty()) {
            const MarkedSentence m = splitMarked(w.sentence, w.english);
            myWords_->item(i, 0)->setToolTip(qs(m.before + m.word + m.after));
        }
    }
}

void WordsWindow::removeSelected() {
    std::vector<int> rows;
    for (const QModelIndex& index : myWords_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty()) return;
    // Highest row first, because a removal moves the later words up. For rows 2 and 5, removing 5
    // leaves 2 where it was; the other way round, the word of row 5 would already be at 4.
    std::sort(rows.rbegin(), rows.rend());
    // A copy of the whole list, put back if saving fails, so that several removals are undone
    // together.
    const WordList before = list_;
    for (int row : rows)
        list_.remove(static_cast<std::size_t>(row));
    if (!saveList()) list_ = before;
    // The table is filled again in both cases, as its rows must match the indexes of list_.
    fillList();
}

// Shared by both exports. A failed write is reported here, and the result tells the caller whether
// the file was written.
bool WordsWindow::writeExport(const QString& file, const std::string& text) {
    try {
        writeFileAtomic(fs::path(file.toStdString()), text);
        return true;
    } catch (const DataError&) {
        platform().showMessage(MessageIcon::Error, "The file could not be written: " + file);
        return false;
    }
}

bool WordsWindow::exportAnki(const QString& file) {
    return writeExport(file, ankiText(list_.words()));
}

bool WordsWindow::exportCsv(const QString& file) {
    return writeExport(file, csvText(list_.words()));
}

// ---- Flashcards -----------------------------------------------------------

void WordsWindow::startPractice() {
    // Words met since the last look are taken in first, so they can be among the cards of this
    // round.
    takeNewWords();
    // Ends an unfinished round of the newest words; otherwise nextCardOrStart would go on with
    // that queue instead of asking for due cards.
    newestMode_ = false;
    newestQueue_.clear();
    card_ = list_.nextCard(clock());
    if (!card_) {
        // Nothing due: the start page says so and offers the newest words.
        startNote_ = list_.words().empty() ? QString()
                                           : QString("Nothing is due now. You can practise "
                                                     "your newest words instead.");
        fillStart();
        setPage(Page::Start);
        return;
    }
    setPage(Page::Practice);
    showCard();
    // The keys of the cards go to the window, not to the search line.
    setFocus();
}

// Practises new words even when they are not due. The queue holds only the cards still to come:
// with ten words, the first is shown at once and nine wait.
void WordsWindow::practiseNewest() {
    newestQueue_ = list_.newest(10);
    newestMode_ = true;
    if (newestQueue_.empty()) return;
    card_ = newestQueue_.front();
    newestQueue_.erase(newestQueue_.begin());
    setPage(Page::Practice);
    showCard();
    setFocus();
}

// Shows the question side of the card in card_, which must be set. The answer and the definition
// are filled in but hidden, and the grade buttons stay disabled until revealCard.
void WordsWindow::showCard() {
    revealed_ = false;
    const LearnerWord& w = list_.words()[*card_];
    const CardMemory& m = w.memory;
    QString state = m.isNew() ? "new word" : m.state == CardState::Review ? "review" : "learning";
    cardInfo_->setText(QString("%1 \u00B7 %2").arg(sourceLabel(w.source), state));
    cardFront_->setText(QString::fromStdString(cardFront(w)));
    cardSentence_->setText(sentenceHtml(w));
    cardSentence_->setVisible(!w.sentence.empty());
    cardBack_->setText(qs(w.czech));
    cardDefinition_->setText(qs(w.definition));
    cardBack_->setVisible(false);
    cardDefinition_->setVisible(false);
    revealButton_->setVisible(true);
    // Read once, so that the intervals on all the grade buttons are reckoned from the same moment.
    const Seconds now = clock();
    for (Grade g : allGrades) {
        QPushButton* b = gradeButtons_[static_cast<std::size_t>(static_cast<int>(g) - 1)];
        b->setText(gradeKeyText(g) + "\n" +
                   QString::fromStdString(spanText(list_.intervalIf(*card_, g, now))));
        b->setEnabled(false);
    }
}

void WordsWindow::revealCard() {
    // The keys lead here as well as the button, so the state is checked. A second press after the
    // answer is shown changes nothing.
    if (page() != Page::Practice || !card_) return;
    revealed_ = true;
    cardBack_->setVisible(true);
    cardDefinition_->setVisible(!cardDefinition_->text().isEmpty());
    revealButton_->setVisible(false);
    for (QPushButton* b : gradeButtons_)
        b->setEnabled(true);
}

void WordsWindow::answerCard(Grade grade) {
    // The digit keys call this directly and pass by the disabled buttons, so revealed_ is what
    // keeps a card from being graded before its answer is seen.
    if (page() != Page::Practice || !card_ || !revealed_) return;
    const WordList before = list_;
    const ReviewRecord record = list_.answer(*card_, grade, clock());
    // After a failed save the old list returns and the card stays revealed, so the same card can
    // be graded again.
    if (!saveList()) {
        list_ = before;
        return;
    }
    // The review is logged only once the list is saved, so the log gets no answer that the list
    // has lost.
    appendReview(root_, record);
    nextCardOrStart();
}

// Takes the next card from the queue in newest mode and from the list's due cards otherwise. With
// no card left it ends the round on the start page.
void WordsWindow::nextCardOrStart() {
    if (newestMode_) {
        // Reset first, so that an empty queue leaves no card and the round ends below.
        card_.reset();
        if (!newestQueue_.empty()) {
            card_ = newestQueue_.front();
            newestQueue_.erase(newestQueue_.begin());
        }
    } else {
        card_ = list_.nextCard(clock());
    }
    if (card_) {
        showCard();
        return;
    }
    newestMode_ = false;
    // Has to be set before fillStart, which shows the note and clears it.
    startNote_ = "Well done: that was the last card for now.";
    fillStart();
    setPage(Page::Start);
}

void WordsWindow::speakCard() {
    if (!card_) return;
    const LearnerWord& w = list_.words()[*card_];
    const MarkedSentence m = splitMarked(w.sentence, w.english);
    // Created at the first use and kept until the program ends, so all cards share one reader.
    static ReadAloud reader;
    // Only the English word and its sentence are spoken, not the Czech answer. Without a sentence
    // just the word remains.
    reader.sayNow(qs(w.english) + ". " + qs(m.before + m.word + m.after));
}

// Gets the keys of a practice round while the window itself has the focus. Keys not handled here
// go on to QWidget.
void WordsWindow::keyPressEvent(QKeyEvent* event) {
    if (page() == Page::Practice) {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            revealCard();
            return;
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
        case Qt::Key_4:
            // Qt's codes for the digits follow one another, so Key_3 - Key_0 gives 3, the value of
            // the third grade.
            answerCard(static_cast<Grade>(event->key() - Qt::Key_0));
            return;
        case Qt::Key_Escape:
            // Leaves the round; the card on show is not graded and keeps its memory as it was.
            showStart();
            return;
        default:
            break;
        }
    } else if (event->key() == Qt::Key_Escape && page() != Page::Start) {
        showStart();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Gives the current page as plain lines of text, built partly from the data and partly from the
// labels.
QString WordsWindow::shownText() const {
    QStringList lines;
    switch (page()) {
    case Page::Lookup:
        if (results_.empty())
            lines << QString("Nothing to look up in \u201C%1\u201D.").arg(lookedUp_);
        for (const WordResult& r : results_) {
            if (r.entries.empty()) lines << QString("%1: no entry").arg(qs(r.word));
            for (const DictEntry& e : r.entries)
                lines << qs(e.headword) + " \u2013 " + qs(e.translation);
        }
        break;
    case Page::List:
        lines << listTitle_->text();
        for (const LearnerWord& w : list_.words())
            lines << qs(w.english) + " \u2013 " + qs(w.czech);
        break;
    case Page::Practice:
        lines << cardFront_->text();
        if (card_ && !list_.words()[*card_].sentence.empty()) {
            const LearnerWord& w = list_.words()[*card_];
            const MarkedSentence m = splitMarked(w.sentence, w.english);
            // The marked word stands in square brackets here in place of the colour, as in: He lit
            // the [lamp] again.
            lines << qs(m.before + "[" + m.word + "]" + m.after);
        }
        // The answer is left out until it is revealed, although its label already holds the text.
        if (revealed_) lines << cardBack_->text() << cardDefinition_->text();
        break;
    case Page::Start:
        lines << startDue_->text();
        // isHidden tells whether the label itself was hidden by fillStart. isVisible would also be
        // false whenever the window is not on screen, and the note would then be missing.
        if (!startNoteLabel_->isHidden()) lines << startNoteLabel_->text();
        lines << startNew_->text();
        for (int i = 0; i < startNewWords_->count(); ++i)
            lines << startNewWords_->item(i)->text();
        break;
    }
    return lines.join('\n');
}

} // namespace qb::words
