// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vocabulary manager's one window: a compact box that stays on top at
// the screen's top right.  Its start page tells what is due and what is new;
// it shows the dictionary entries of a word handed over by the game (or
// typed into its search line), the learner's word list and the flashcards.
//
// The list holds the words the learner added here, the words met in the
// game (taken from the game's hand-over file with the sentence they were
// met in), the words looked up in the game's dictionary screen and the
// words of the game's lesson file; each is practised on the same schedule.
// The word list is the manager's own file; the lesson file is only read.
#include "app/metrics.h"
#include "app/scroll_bars.h"
#include "dictionary/dictionary_lookup.h"
#include "frontends/words/word_list.h"
#include "frontends/words/word_lookup.h"

#include <QString>
#include <QWidget>

#include <array>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;

namespace qb::words {

class WordsWindow : public QWidget {
    Q_OBJECT
  public:
    enum class Page { Lookup, List, Practice, Start };

    // `scale` grows the window, its fonts and controls as the game's screens
    // grow on a large display (scaleForDisplay); 1 is the size for 800 x 600.
    explicit WordsWindow(std::filesystem::path playDir, double scale = 1.0,
                         QWidget* parent = nullptr);
    ~WordsWindow() override;

    // A text handed over: "quillbrook" (or nothing) opens the start page,
    // anything else is looked up word by word.  Either way the words the
    // game has handed over meanwhile are taken into the list first.
    void showText(const QString& text);
    void showStart();
    // Shows the window at the top right of its screen, in front, with the
    // focus.
    void bringToFront();

    void showList();
    // Practises the cards due; with none due, says so on the start page and
    // offers the newest words.
    void startPractice();
    // Practises the newest words, due or not.
    void practiseNewest();
    // The flashcard shown: reveal the Czech side, answer it.
    void revealCard();
    void answerCard(Grade grade);
    // Speaks the card's word and sentence.
    void speakCard();

    // Writes the learner's words for Anki / as CSV; false (with a message)
    // when the file cannot be written.
    bool exportAnki(const QString& file);
    bool exportCsv(const QString& file);

    // What the window shows, as plain text (headwords and translations, the
    // list, the card).
    QString shownText() const;

    Page page() const;
    double scale() const { return scale_; }
    // The scale for a display of the given size: the game's screens' scale.
    static double scaleForDisplay(QSize display);
    const WordList& wordList() const { return list_; }
    const std::vector<WordResult>& results() const { return results_; }
    std::optional<std::size_t> currentCard() const { return card_; }
    bool cardRevealed() const { return revealed_; }

    // Asks for the file an export writes to (a save dialog unless replaced).
    std::function<QString(const QString& suggested)> chooseExportFile;
    // The time now (seconds since 1970, UTC); tests set their own clock.
    std::function<Seconds()> clock;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildLookupPage();
    void buildListPage();
    void buildPracticePage();
    void buildStartPage();
    void fillStart();
    // Takes what the game handed over and the lesson's new words.
    void takeNewWords();
    void nextCardOrStart();
    void lookUp(const QString& text);
    void showResults();
    void addCard(QVBoxLayout* layout, const DictEntry& entry, bool czech);
    void addWord(const DictEntry& entry, bool czech, QPushButton* button);
    void playEntry(const DictEntry& entry, bool czech);
    void fillList();
    void removeSelected();
    void showCard();
    bool saveList();
    bool writeExport(const QString& file, const std::string& text);
    void setPage(Page page);
    void placeAtTopRight();
    // Pixels at the base scale to pixels at the window's scale.
    int scaled(int pixels) const;
    int scrollBarWidth() const { return scaled(kScrollBarWidthTw / metrics::kTwipsPerPixel); }
    // The window's size for a page, within the display.
    QSize pageSize(Page page) const;

    std::filesystem::path root_;
    std::unique_ptr<DictionaryLookup> lookup_;
    double scale_ = 1.0;
    WordList list_;
    std::vector<WordResult> results_;
    QString lookedUp_;
    int dropped_ = 0;
    std::optional<std::size_t> card_;
    bool revealed_ = false;
    // Practising the newest words: the cards still to come.
    std::vector<std::size_t> newestQueue_;
    bool newestMode_ = false;
    QString startNote_;

    QLineEdit* search_ = nullptr;
    QPushButton* listButton_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QScrollArea* lookupScroll_ = nullptr;
    QWidget* lookupContent_ = nullptr;
    QLabel* listTitle_ = nullptr;
    QTableWidget* myWords_ = nullptr;
    QLabel* cardFront_ = nullptr;
    QLabel* cardBack_ = nullptr;
    QLabel* cardDefinition_ = nullptr;
    QLabel* cardInfo_ = nullptr;
    QLabel* cardSentence_ = nullptr;
    QPushButton* revealButton_ = nullptr;
    std::array<QPushButton*, 4> gradeButtons_{};
    QLabel* startDue_ = nullptr;
    QLabel* startNew_ = nullptr;
    QLabel* startNoteLabel_ = nullptr;
    QListWidget* startNewWords_ = nullptr;
    QPushButton* startPractise_ = nullptr;
    QPushButton* startNewest_ = nullptr;
};

} // namespace qb::words
