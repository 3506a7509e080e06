// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/words_window.h"

#include "app/glyph_row.h"
#include "app/platform.h"
#include "app/sound.h"
#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "dictionary/entry_display.h"
#include "dictionary/lesson.h"
#include "frontends/words/loudspeaker.h"
#include "frontends/words/selection_words.h"
#include "frontends/words/word_export.h"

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
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qb::words {
namespace fs = std::filesystem;

namespace {

constexpr QSize lookupSize(400, 560);
constexpr QSize listSize(760, 560);
constexpr int screenMargin = 8;

QString qs(const std::string& cp1250) {
    return QString::fromStdString(toUtf8(cp1250));
}

// The grammar note without its irregular-forms marker ("v *irr:went, gone*"
// -> "v").
QString wordClass(const std::string& note) {
    const std::size_t marker = findNoCase(note, "*irr:");
    return qs(std::string(trim(note.substr(0, marker))));
}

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
QLabel#wordHeading, QLabel#listTitle, QLabel#lessonTitle { color: rgb(64, 0, 0); font-weight: bold; }
QLabel#cardFront { color: rgb(123, 94, 64); font-size: 28px; font-weight: bold; }
QLabel#cardBack { color: rgb(64, 0, 0); font-size: 20px; font-weight: bold; }
QFrame#card { background: rgb(219, 204, 170); border: 1px solid rgb(123, 94, 64); border-radius: 4px; }
QFrame#card QLabel { border: none; }
QPushButton { background: rgb(123, 94, 64); color: rgb(236, 226, 204); border: none;
              padding: 4px 10px; font-weight: bold; border-radius: 3px; }
QPushButton:focus { border: 2px solid rgb(64, 0, 0); padding: 2px 8px; }
QPushButton:disabled { background: rgb(180, 162, 130); color: rgb(236, 226, 204); }
QPushButton#suggestion { background: transparent; color: rgb(64, 0, 0); text-decoration: underline; }
QLineEdit { background: rgb(64, 64, 64); color: rgb(219, 204, 170); border: none; padding: 4px; }
QTableWidget, QListWidget { background: rgb(236, 226, 204); color: rgb(64, 64, 64); font-size: 14px;
              selection-background-color: rgb(123, 94, 64); selection-color: rgb(236, 226, 204); }
)";

} // namespace

WordsWindow::WordsWindow(fs::path playDir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), root_(std::move(playDir)),
      lookup_(std::make_unique<DictionaryLookup>(root_)) {
    lookup_->setHelp({.suggestions = true, .accentFreeCzech = true});
    setObjectName("wordsWindow");
    setWindowTitle("Quillbrook words");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(windowStyle);
    list_.load(root_);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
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

    connect(search_, &QLineEdit::returnPressed, this, [this] {
        const QString text = search_->text();
        search_->clear();
        showText(text);
    });
    connect(listButton_, &QPushButton::clicked, this, [this] {
        if (page() == Page::Lookup)
            showList();
        else
            setPage(Page::Lookup);
    });
    chooseExportFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, "Export my words", suggested);
    };
    setFocusPolicy(Qt::StrongFocus);
    setPage(Page::Lookup);
    resize(lookupSize);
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
    pages_->addWidget(lookupScroll_);
}

void WordsWindow::buildListPage() {
    auto* page = new QWidget(pages_);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);

    auto* left = new QVBoxLayout;
    listTitle_ = label("", "listTitle", page);
    myWords_ = new QTableWidget(0, 3, page);
    myWords_->setObjectName("myWords");
    myWords_->setHorizontalHeaderLabels({"English", "Czech", "Box"});
    myWords_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    myWords_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    myWords_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    myWords_->verticalHeader()->hide();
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

    auto* right = new QVBoxLayout;
    lessonTitle_ = label("", "lessonTitle", page);
    lessonWords_ = new QListWidget(page);
    lessonWords_->setObjectName("lessonWords");
    lessonWords_->setSelectionMode(QAbstractItemView::NoSelection);
    right->addWidget(lessonTitle_);
    right->addWidget(lessonWords_, 1);

    row->addLayout(left, 3);
    row->addLayout(right, 2);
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
    cardBack_ = label("", "cardBack", page);
    cardDefinition_ = label("", "cardDefinition", page);
    for (QLabel* l : {cardFront_, cardBack_, cardDefinition_})
        l->setAlignment(Qt::AlignCenter);
    revealButton_ = new QPushButton("Show Czech (Space)", page);
    revealButton_->setObjectName("revealButton");
    knownButton_ = new QPushButton("Known (K)", page);
    knownButton_->setObjectName("knownButton");
    notYetButton_ = new QPushButton("Not yet (N)", page);
    notYetButton_->setObjectName("notYetButton");
    auto* answers = new QHBoxLayout;
    answers->addWidget(notYetButton_);
    answers->addWidget(knownButton_);
    col->addWidget(cardInfo_);
    col->addStretch(1);
    col->addWidget(cardFront_);
    col->addWidget(cardBack_);
    col->addWidget(cardDefinition_);
    col->addStretch(1);
    col->addWidget(revealButton_);
    col->addLayout(answers);
    pages_->addWidget(page);
    for (QPushButton* b : {revealButton_, knownButton_, notYetButton_})
        b->setFocusPolicy(Qt::NoFocus);
    connect(revealButton_, &QPushButton::clicked, this, &WordsWindow::revealCard);
    connect(knownButton_, &QPushButton::clicked, this, [this] { answerCard(true); });
    connect(notYetButton_, &QPushButton::clicked, this, [this] { answerCard(false); });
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
    listButton_->setText(p == Page::Lookup ? "My words" : "Back");
    const QSize size = p == Page::List ? listSize : lookupSize;
    if (this->size() != size) {
        resize(size);
        if (isVisible()) placeAtTopRight();
    }
}

void WordsWindow::showText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.compare("quillbrook", Qt::CaseInsensitive) == 0) {
        showList();
        return;
    }
    lookUp(t);
    setPage(Page::Lookup);
}

void WordsWindow::placeAtTopRight() {
    QScreen* s = screen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    move(area.right() - frame.width() + 1 - screenMargin, area.top() + screenMargin);
}

void WordsWindow::bringToFront() {
    if (!isVisible()) {
        placeAtTopRight();
        show();
        placeAtTopRight();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// ---- Looking up -----------------------------------------------------------

void WordsWindow::lookUp(const QString& text) {
    const SelectionWords sel = selectionWords(text);
    results_.clear();
    lookedUp_ = text.left(60);
    dropped_ = sel.dropped;
    if (!sel.phrase.isEmpty()) {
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
    layout->setContentsMargins(0, 0, 4, 0);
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
    col->setSpacing(3);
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
    QToolButton* speaker = makeLoudspeaker(czech, card);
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
    const std::string base = recordingBaseName(splitSoundField(e.soundField), english);
    const Recording r = recordingFor(root_, base, english);
    if (!r.isNull()) soundOutput().play(QString::fromStdString(r.path.string()));
}

void WordsWindow::addWord(const DictEntry& e, bool czech, QPushButton* button) {
    if (!list_.add(WordList::fromEntry(e, czech))) {
        if (static_cast<int>(list_.words().size()) >= WordList::capacity)
            platform().showMessage(MessageIcon::Information,
                                   "Your word list is full: remove some words first.");
        return;
    }
    if (!saveList()) {
        list_.remove(list_.words().size() - 1);
        return;
    }
    button->setText("In my words");
    button->setEnabled(false);
}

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
    listTitle_->setText(QString("My words (%1)").arg(words.size()));
    myWords_->setRowCount(static_cast<int>(words.size()));
    for (int i = 0; i < static_cast<int>(words.size()); ++i) {
        const LearnerWord& w = words[static_cast<std::size_t>(i)];
        myWords_->setItem(i, 0, new QTableWidgetItem(qs(w.english)));
        myWords_->setItem(i, 1, new QTableWidgetItem(qs(w.czech)));
        myWords_->setItem(i, 2, new QTableWidgetItem(QString::number(w.box)));
    }
    LessonList lesson;
    lesson.load(root_);
    lessonTitle_->setText(QString("The game's lesson, read only (%1)").arg(lesson.count()));
    lessonWords_->clear();
    for (const LessonWord& w : lesson.words())
        lessonWords_->addItem(qs(w.english) + " \u2013 " + qs(w.czech));
}

void WordsWindow::removeSelected() {
    std::vector<int> rows;
    for (const QModelIndex& index : myWords_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty()) return;
    std::sort(rows.rbegin(), rows.rend());
    const WordList before = list_;
    for (int row : rows)
        list_.remove(static_cast<std::size_t>(row));
    if (!saveList()) list_ = before;
    fillList();
}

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
    card_ = list_.nextCard();
    if (!card_) return;
    setPage(Page::Practice);
    showCard();
    // The keys of the cards go to the window, not to the search line.
    setFocus();
}

void WordsWindow::showCard() {
    revealed_ = false;
    const LearnerWord& w = list_.words()[*card_];
    cardInfo_->setText(QString("Box %1 of %2").arg(w.box).arg(WordList::boxes));
    cardFront_->setText(QString::fromStdString(cardFront(w)));
    cardBack_->setText(qs(w.czech));
    cardDefinition_->setText(qs(w.definition));
    cardBack_->setVisible(false);
    cardDefinition_->setVisible(false);
    revealButton_->setEnabled(true);
    knownButton_->setEnabled(false);
    notYetButton_->setEnabled(false);
}

void WordsWindow::revealCard() {
    if (page() != Page::Practice || !card_) return;
    revealed_ = true;
    cardBack_->setVisible(true);
    cardDefinition_->setVisible(!cardDefinition_->text().isEmpty());
    revealButton_->setEnabled(false);
    knownButton_->setEnabled(true);
    notYetButton_->setEnabled(true);
}

void WordsWindow::answerCard(bool known) {
    if (page() != Page::Practice || !card_ || !revealed_) return;
    const WordList before = list_;
    list_.answer(*card_, known);
    if (!saveList()) list_ = before;
    card_ = list_.nextCard();
    if (card_)
        showCard();
    else
        showList();
}

void WordsWindow::keyPressEvent(QKeyEvent* event) {
    if (page() == Page::Practice) {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            revealCard();
            return;
        case Qt::Key_K:
        case Qt::Key_Right:
            answerCard(true);
            return;
        case Qt::Key_N:
        case Qt::Key_Left:
            answerCard(false);
            return;
        case Qt::Key_Escape:
            showList();
            return;
        default:
            break;
        }
    } else if (event->key() == Qt::Key_Escape && page() == Page::List) {
        setPage(Page::Lookup);
        return;
    }
    QWidget::keyPressEvent(event);
}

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
        if (revealed_) lines << cardBack_->text() << cardDefinition_->text();
        break;
    }
    return lines.join('\n');
}

} // namespace qb::words
