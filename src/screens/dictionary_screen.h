// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary screen frmDictionary: the search box with its two
// directions, the nine entry buttons, "< Prev" / "Next >" over the result
// history, the entry (headword, covered translation, definition, picture,
// pronunciation glyphs, loudspeaker) and "Add to Lesson".  The lookups, the
// history and the lesson list are the core's; this class paints what they
// hold and routes the events to them.
#include "app/frame_window.h"
#include "app/sound.h"
#include "dictionary/dictionary_lookup.h"
#include "dictionary/entry_display.h"
#include "dictionary/lesson.h"

#include <QTimer>

#include <array>
#include <filesystem>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace qb {

class Shell;
class LabelButton;
class PictureBox;
class GlyphRowWidget;

// The one cache of the dictionary files below a working directory: every
// opening of the screen starts a fresh history, not a fresh cache.
std::shared_ptr<DictionaryFiles> sharedDictionaryFiles(const std::filesystem::path& root);

// The help beyond the lookup rules that the screen switches on (suggestions
// after an English lookup without a match, the accent-free Czech lookup);
// the tests of the rules switch it off.
LookupHelp& dictionaryLookupHelp();

class FrmDictionary : public Screen {
    Q_OBJECT
  public:
    explicit FrmDictionary(Shell& shell);
    ~FrmDictionary() override;
    void activated() override;

    // Search (the "Search" button, Enter, a double click in the definition,
    // an activation with text in the box).
    void search();
    // The close label and Esc: back to the screen that opened the
    // dictionary.  Does nothing when the opener is not known.
    void closeScreen();

    QRadioButton* optEn() const { return optEn_; }
    QLabel* lblHeading() const { return lblHeading_; }
    QRadioButton* optCz() const { return optCz_; }
    QLineEdit* text1() const { return text1_; }
    QPushButton* searchButton() const { return command1_; }
    QPushButton* entryButton(int i) const { return command3_.at(static_cast<std::size_t>(i)); }
    QPushButton* prevButton() const { return command2_; }
    QPushButton* nextButton() const { return command4_; }
    QPushButton* addButton() const { return command5_; }
    QLabel* lblEng() const { return lblEng_; }
    QLabel* lblCze() const { return lblCze_; }
    QLabel* lblIrreg() const { return lblIrreg_; }
    LabelButton* lblHideCz() const { return lblHideCz_; }
    QTextEdit* txtDef() const { return txtDef_; }
    QWidget* picPic() const { return picPic_; }
    QLabel* image1() const { return image1_; }
    PictureBox* imgSnd() const { return imgSnd_; }
    PictureBox* imgSndCz() const { return imgSndCz_; }
    GlyphRowWidget* frmPrn() const { return frmPrn_; }
    QWidget* rtbTutorixNot() const { return rtbTutorixNot_; }
    QWidget* fmeInstallTutorix() const { return fmeInstallTutorix_; }
    LabelButton* lblClose() const { return lblClose_; }
    // "Did you mean": the headwords offered after an English lookup without
    // a match.
    QPushButton* suggestionButton(int i) const {
        return suggestions_.at(static_cast<std::size_t>(i));
    }

    const DictionaryLookup& lookup() const { return lookup_; }
    const LessonList& lesson() const { return lesson_; }
    // The recording of the entry on display (lblSnd), null when it has none.
    const Recording& recording() const { return recording_; }

    QTimer tmrSound; // plays the chosen recording 40 ms after a display
    QTimer tmrPic;   // centres the picture on the next tick
    QTimer tmrSel;   // after a lookup: clears the definition's selection

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void settle(SearchOutcome outcome);
    void showSelected();
    void showEnglishEntry();
    void showCzechEntry();
    void showEnglishNoMatch();
    void showCzechNoMatch();
    void hideEntryExtras();
    void showPicture(const EntryView& view);
    void chooseRecording(const EntryView& view, std::string_view spokenWord, bool czechLayout);
    void paintButtons();
    void setAddState(bool czechLayout);
    void addToLesson();
    void entryButtonClicked(int i);
    void older();
    void newer();
    void replay();
    void placePictureTick();
    void clearSelectionTick();
    void searchSelectedDefinition();
    void showSuggestions();
    void writeLesson();

    Shell& shell_;
    std::filesystem::path root_;
    DictionaryLookup lookup_;
    LessonList lesson_;
    Recording recording_;
    PictureBox* background_ = nullptr;
    QRadioButton* optEn_ = nullptr;
    QRadioButton* optCz_ = nullptr;
    QLabel* lblHeading_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    std::array<QPushButton*, 9> command3_{};
    QPushButton* command2_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QLabel* lblEng_ = nullptr;
    QLabel* lblCze_ = nullptr;
    QLabel* lblIrreg_ = nullptr;
    LabelButton* lblHideCz_ = nullptr;
    QTextEdit* txtDef_ = nullptr;
    QWidget* picPic_ = nullptr;
    QLabel* image1_ = nullptr;
    bool imageReady_ = false;
    PicturePlace place_;
    PictureBox* imgSnd_ = nullptr;
    PictureBox* imgSndCz_ = nullptr;
    GlyphRowWidget* frmPrn_ = nullptr;
    QWidget* rtbTutorixNot_ = nullptr;
    QWidget* fmeInstallTutorix_ = nullptr;
    LabelButton* lblClose_ = nullptr;
    QLabel* suggestionTitle_ = nullptr;
    std::array<QPushButton*, 5> suggestions_{};
    bool closed_ = false;
};

} // namespace qb
