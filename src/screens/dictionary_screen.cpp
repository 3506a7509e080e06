// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/dictionary_screen.h"

#include "app/control_flags.h"
#include "app/glyph_row.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "app/scroll_bars.h"
#include "common/paths.h"
#include "common/text.h"
#include "dictionary/met_words.h"
#include "screens/game_screen.h"
#include "screens/shell.h"
#include "screens/story_screens.h"
#include "screens/title_screen.h"

#include <QDateTime>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>

namespace qb {
namespace fs = std::filesystem;

namespace {

using palette::kBeige;
using palette::kBrownText;
using palette::kNoticeText;
using palette::kOptionBack;
using palette::kSearchText;

// Where the controls stand, in twips.
namespace place {
using metrics::TwipsRect;
constexpr int kWidth = 5355, kHeight = 6795;
// In twips like the rest; buildControls() turns it into pixels and never lets the mark fall below
// 9.
constexpr int kOptionTick = 165;                            // the direction options' round mark
constexpr TwipsRect kEnglishOption{1040, 840, 1095, 255};   // optEn
constexpr TwipsRect kCzechOption{2120, 840, 1575, 255};     // optCz
constexpr TwipsRect kHeading{2940, 360, 2100, 330};         // lblHeading
constexpr TwipsRect kSearchBox{1040, 1080, 2655, 315};      // text1
constexpr TwipsRect kSearch{3720, 1080, 735, 275};          // Command1
constexpr TwipsRect kHeadword{480, 1800, 4335, 375};        // lblEng
constexpr TwipsRect kFirstEntryButton{360, 2220, 310, 255}; // Command3(0)
// The ninth button starts at 360 + 480 * 8 = 4200 and ends at 4510, within the width of 5355.
constexpr int kEntryButtonStep = 480;
constexpr int kSoundTop = 1920, kSoundSide = 240;       // the loudspeakers; the glyph row's top too
constexpr TwipsRect kTranslation{480, 2520, 4470, 375}; // lblCze
constexpr TwipsRect kTranslationCover{360, 2520, 4575, 375}; // lblHideCz
// The definition beside the picture, or across both when there is none.
constexpr TwipsRect kDefinition{480, 3000, 2415, 2295}; // txtDef
// Ends where the picture would end: 480 + 4455 = 4935 = 2880 + 2055. A change to one of these
// places needs the same change to the other.
constexpr TwipsRect kWideDefinition{480, 3000, 4455, 2295};
constexpr TwipsRect kPicture{2880, 3000, 2055, 2295}; // picPic
constexpr int kPictureTop = 120; // where the picture stands before it is placed
// Held, not seen: below the window's bottom edge.
constexpr TwipsRect kIrregularForms{120, 7200, 5000, 255}; // lblIrreg
constexpr TwipsRect kSuggestionTitle{480, 3000, 2415, 300};
constexpr TwipsRect kFirstSuggestion{600, 3360, 2055, 330};
// The fifth suggestion has its top at 3360 + 390 * 4 = 4920 and its bottom at 5250, just above the
// definition's bottom edge at 5295.
constexpr int kSuggestionStep = 390;
constexpr TwipsRect kTutorixNotice{360, 3000, 4575, 2175};  // rtbTutorixNot
constexpr TwipsRect kInstallTutorix{720, 3360, 4215, 855};  // fmeInstallTutorix
constexpr TwipsRect kInstallTutorixText{60, 60, 4095, 735}; // its Label3
constexpr TwipsRect kAddToLesson{1440, 5400, 2295, 495};    // Command5
constexpr TwipsRect kPrevious{1440, 6000, 975, 375};        // Command2
constexpr TwipsRect kNext{2760, 6000, 975, 375};            // Command4
constexpr TwipsRect kCloseCorner{5160, 0, 375, 255};        // lblClose
} // namespace place
constexpr const char* kTutorixAddress = "https://quillbrook.example/tutorix";

// Entry text reaches the widgets through this conversion; handing its bytes straight to
// QString::fromStdString, which expects UTF-8, would spoil accented letters.
QString q(std::string_view cp1250) {
    return QString::fromStdString(toUtf8(cp1250));
}
// The way back: what the learner typed is turned into the lookup's encoding before a search.
std::string cp(const QString& text) {
    return fromUtf8(text.toStdString());
}

// Once a style sheet sets background and border, Qt no longer draws the native button, so the
// disabled and focused looks have to be given here as well. The thicker border is what shows the
// learner where the keyboard is.
QPushButton* beigeButton(QWidget* parent, const QString& caption, QRect place, double points) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(place);
    b->setFont(metrics::screenFont("Arial", points, true));
    b->setFocusPolicy(Qt::StrongFocus);
    b->setStyleSheet(QString("QPushButton { background: %1; color: black; border: 1px solid %2; "
                             "padding: 0px; } QPushButton:disabled { color: %3; } "
                             "QPushButton:focus { border: 2px solid %4; }")
                         .arg(palette::css(kBeige), palette::css(palette::kBrown),
                              palette::css(palette::kDisabledText),
                              palette::css(palette::kDarkRed)));
    return b;
}

QLabel* entryLabel(QWidget* parent, QRect place, double points) {
    auto* l = new QLabel(parent);
    l->setGeometry(place);
    l->setFont(metrics::screenFont("Arial", points, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelColours(l, kBrownText, kBeige);
    // Plain text keeps Qt from reading an entry that happens to contain tags as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// One object for the whole program, handed out by reference: a setting changed through it is found
// by the next dictionary screen that is built.
LookupHelp& dictionaryLookupHelp() {
    static LookupHelp help{.suggestions = true, .accentFreeCzech = true};
    return help;
}

// Gives the same DictionaryFiles to each caller with the same root, so reopening the screen does
// not build another. The key is the path's text, so two spellings of one folder get two objects.
// The map keeps its share until the program ends.
std::shared_ptr<DictionaryFiles> sharedDictionaryFiles(const fs::path& root) {
    static QMap<QString, std::shared_ptr<DictionaryFiles>> cache;
    const QString key = QString::fromStdString(root.string());
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, std::make_shared<DictionaryFiles>(root));
    return *it;
}

// lookup_ is built from root_, so root_ must stay declared before it in the class: members are
// initialised in the order of declaration, not in the order written here. The root is the working
// directory at this moment and is kept for the screen's life.
FrmDictionary::FrmDictionary(Shell& shell)
    : Screen(shell.frame(), place::kWidth, place::kHeight), shell_(shell),
      root_(fs::current_path()), lookup_(sharedDictionaryFiles(root_)) {
    setObjectName("frmDictionary");
    setWindowTitle("Dictionary");
    lookup_.setHelp(dictionaryLookupHelp());
    buildControls();
    lesson_.load(root_);
}

// closeScreen() sets closed_ before it writes, so a screen closed in the ordinary way is not
// written a second time here.
FrmDictionary::~FrmDictionary() {
    // Ended without being closed (the program ends): the lesson is still
    // kept, without a message box.
    if (!closed_) lesson_.writeIfGrown(root_);
}

// Order matters in here. Among sibling widgets a later one lies above an earlier one, so the
// background comes first. The loop that installs the event filter comes after the controls, since
// it reaches only widgets that exist by then.
void FrmDictionary::buildControls() {
    using metrics::rectTw;
    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::named("panels/dictionary"));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto option = [this](const QString& caption, QRect place) {
        auto* o = new QRadioButton(caption, this);
        // The round mark grows with the screens.
        o->setStyleSheet(QString("QRadioButton::indicator { width: %1px; height: %1px; }")
                             .arg(std::max(9, metrics::px(place::kOptionTick))));
        o->setGeometry(place);
        o->setFont(metrics::screenFont("Arial", 8.25, true));
        o->setAutoFillBackground(true);
        // A button fills its background with the Button role, not Window.
        QPalette pal = o->palette();
        pal.setColor(QPalette::Window, kOptionBack);
        pal.setColor(QPalette::Button, kOptionBack);
        pal.setColor(QPalette::WindowText, kBeige);
        pal.setColor(QPalette::ButtonText, kBeige);
        o->setPalette(pal);
        return o;
    };
    optEn_ = option("English", rectTw(place::kEnglishOption));
    optEn_->setObjectName("optEn");
    optCz_ = option("Czech-English", rectTw(place::kCzechOption));
    optCz_->setObjectName("optCz");
    // The two options share a parent, so Qt keeps exactly one of them checked. That is why the
    // heading needs to listen to optCz_ alone: choosing either option toggles it.
    optEn_->setChecked(true);
    optEn_->setAccessibleDescription("Look up an English word");
    optCz_->setAccessibleDescription("Look up a Czech word");

    // The heading beside "Dictionary" names the direction of the lookup.
    lblHeading_ = new QLabel(this);
    lblHeading_->setObjectName("lblHeading");
    lblHeading_->setGeometry(rectTw(place::kHeading));
    {
        QFont f = metrics::screenFont("Arial", 9.75);
        // Only the family and the slant change; the size stays the one screenFont() worked out.
        f.setFamily("Liberation Serif");
        f.setItalic(true);
        lblHeading_->setFont(f);
    }
    setLabelColours(lblHeading_, kBeige);
    auto heading = [this] {
        lblHeading_->setText(optCz_->isChecked() ? QString::fromUtf8("Czech – English")
                                                 : QString::fromUtf8("English – Czech"));
    };
    // Called once by hand, because the signal comes only when the direction changes later.
    heading();
    connect(optCz_, &QRadioButton::toggled, this, heading);

    text1_ = new QLineEdit(this);
    text1_->setObjectName("text1");
    text1_->setGeometry(rectTw(place::kSearchBox));
    text1_->setFont(metrics::screenFont("Arial", 8.25, true));
    text1_->setFrame(false);
    {
        QPalette pal = text1_->palette();
        pal.setColor(QPalette::Base, Qt::black);
        pal.setColor(QPalette::Text, kSearchText);
        text1_->setPalette(pal);
    }
    command1_ = beigeButton(this, "Search", rectTw(place::kSearch), 8.25);
    command1_->setObjectName("Command1");
    connect(command1_, &QPushButton::clicked, this, &FrmDictionary::search);

    lblEng_ = entryLabel(this, rectTw(place::kHeadword), 14.25);
    lblEng_->setObjectName("lblEng");
    for (int i = 0; i < 9; ++i) {
        auto* b = beigeButton(
            this, QString::number(i + 1),
            rectTw(metrics::shifted(place::kFirstEntryButton, place::kEntryButtonStep * i, 0)),
            8.25);
        b->setObjectName(QString("Command3_%1").arg(i));
        b->hide();
        // The caption shows i + 1, but entryButtonClicked() and the lookup count from 0.
        connect(b, &QPushButton::clicked, this, [this, i] { entryButtonClicked(i); });
        command3_[static_cast<std::size_t>(i)] = b;
    }
    lblCze_ = entryLabel(this, rectTw(place::kTranslation), 13.5);
    lblCze_->setObjectName("lblCze");
    lblHideCz_ = new LabelButton("Click here for Czech translation", this);
    lblHideCz_->setObjectName("lblHideCz");
    lblHideCz_->setGeometry(rectTw(place::kTranslationCover));
    lblHideCz_->setFont(metrics::screenFont("Arial", 14.25, true));
    lblHideCz_->setAlignment(Qt::AlignCenter);
    setLabelColours(lblHideCz_, kBeige, Qt::black);
    lblHideCz_->hide();
    // The cover removes itself when clicked and so uncovers lblCze_, which already holds the
    // translation. showEnglishEntry() puts it back for the next entry.
    connect(lblHideCz_, &LabelButton::clicked, lblHideCz_, &QWidget::hide);

    txtDef_ = new QTextEdit(this);
    txtDef_->setObjectName("txtDef");
    txtDef_->setGeometry(rectTw(place::kDefinition));
    txtDef_->setFont(metrics::screenFont("Arial", 11.25, true));
    txtDef_->setFrameStyle(QFrame::NoFrame);
    txtDef_->setReadOnly(true);
    txtDef_->setAcceptRichText(false);
    styleScrollBars(txtDef_);
    {
        QPalette pal = txtDef_->palette();
        pal.setColor(QPalette::Base, kBeige);
        pal.setColor(QPalette::Text, kBrownText);
        txtDef_->setPalette(pal);
    }
    // A text box receives its mouse events on its viewport, so a double click would not be seen by
    // a filter on txtDef_ itself.
    txtDef_->viewport()->installEventFilter(this);

    picPic_ = new QWidget(this);
    picPic_->setObjectName("picPic");
    picPic_->setGeometry(rectTw(place::kPicture));
    picPic_->setAutoFillBackground(true);
    {
        QPalette pal = picPic_->palette();
        pal.setColor(QPalette::Window, kBeige);
        picPic_->setPalette(pal);
    }
    // A child of picPic_, so its position counts from the panel's corner, and hiding the panel
    // hides the picture too.
    image1_ = new QLabel(picPic_);
    image1_->setObjectName("Image1");
    image1_->move(0, metrics::px(place::kPictureTop));
    image1_->hide();
    picPic_->hide();

    // Both loudspeakers stand on the same spot. That works because hideEntryExtras() hides both
    // and chooseRecording() then shows at most one.
    auto loudspeaker = [this](const char* name, const char* picture) {
        auto* s = new PictureBox(this);
        s->setObjectName(name);
        s->setPicture(pictures::named(picture));
        s->setGeometry(
            rectTw(loudspeakerLeft, place::kSoundTop, place::kSoundSide, place::kSoundSide));
        s->setCursor(handCursor());
        s->setAccessibleName("Play the word");
        s->hide();
        connect(s, &PictureBox::clicked, this, &FrmDictionary::replay);
        return s;
    };
    imgSnd_ = loudspeaker("imgSnd", "icons/speaker_en");
    imgSndCz_ = loudspeaker("imgSndCz", "icons/speaker_cz");

    frmPrn_ = new GlyphRowWidget(this);
    frmPrn_->setObjectName("frmPrn");
    frmPrn_->hide();

    lblIrreg_ = new QLabel(this);
    lblIrreg_->setObjectName("lblIrreg");
    lblIrreg_->setGeometry(rectTw(place::kIrregularForms));
    lblIrreg_->setFont(metrics::screenFont("Arial", 6.75));

    suggestionTitle_ = entryLabel(this, rectTw(place::kSuggestionTitle), 8.25);
    suggestionTitle_->setText("Did you mean:");
    suggestionTitle_->hide();
    for (int i = 0; i < 5; ++i) {
        auto* b = beigeButton(
            this, QString(),
            rectTw(metrics::shifted(place::kFirstSuggestion, 0, place::kSuggestionStep * i)), 8.25);
        b->setObjectName(QString("suggestion%1").arg(i + 1));
        b->hide();
        // The button is captured, not its word: the caption is still empty here and is filled in
        // by showSuggestions(). The click then searches as if the word had been typed.
        connect(b, &QPushButton::clicked, this, [this, b] {
            text1_->setText(b->text());
            search();
        });
        suggestions_[static_cast<std::size_t>(i)] = b;
    }

    auto* notice = new QTextEdit(this);
    notice->setObjectName("rtbTutorixNot");
    notice->setGeometry(rectTw(place::kTutorixNotice));
    notice->setReadOnly(true);
    notice->setFont(metrics::screenFont("MS Sans Serif", 8.5));
    styleScrollBars(notice);
    notice->setPlainText(QString::fromUtf8(
        "Tutorix not present or game not installed properly. Tutorix nen\u00ed k dispozici nebo "
        "hra nen\u00ed nainstalov\u00e1na spr\u00e1vn\u011b."));
    notice->hide();
    rtbTutorixNot_ = notice;

    fmeInstallTutorix_ = new QWidget(this);
    fmeInstallTutorix_->setObjectName("fmeInstallTutorix");
    fmeInstallTutorix_->setGeometry(rectTw(place::kInstallTutorix));
    fmeInstallTutorix_->setAutoFillBackground(true);
    {
        QPalette pal = fmeInstallTutorix_->palette();
        pal.setColor(QPalette::Window, Qt::black);
        fmeInstallTutorix_->setPalette(pal);
    }
    auto* label3 = new QLabel("Please install TUTORIX to use the dictionary. More info at " +
                                  QString(kTutorixAddress),
                              fmeInstallTutorix_);
    label3->setObjectName("Label3");
    label3->setGeometry(rectTw(place::kInstallTutorixText));
    label3->setWordWrap(true);
    label3->setFont(metrics::screenFont("Arial", 12, true));
    setLabelColours(label3, kNoticeText);
    fmeInstallTutorix_->hide();

    command5_ = beigeButton(this, "Add to Lesson", rectTw(place::kAddToLesson), 14.25);
    command5_->setObjectName("Command5");
    command5_->setEnabled(false);
    connect(command5_, &QPushButton::clicked, this, &FrmDictionary::addToLesson);
    command2_ = beigeButton(this, "< Prev", rectTw(place::kPrevious), 11.25);
    command2_->setObjectName("Command2");
    command2_->setEnabled(false);
    connect(command2_, &QPushButton::clicked, this, &FrmDictionary::older);
    command4_ = beigeButton(this, "Next >", rectTw(place::kNext), 11.25);
    command4_->setObjectName("Command4");
    command4_->setEnabled(false);
    connect(command4_, &QPushButton::clicked, this, &FrmDictionary::newer);

    lblClose_ = new LabelButton(QString(), this);
    lblClose_->setObjectName("lblClose");
    lblClose_->setGeometry(rectTw(place::kCloseCorner));
    lblClose_->setCursor(handCursor());
    connect(lblClose_, &LabelButton::clicked, this, &FrmDictionary::closeScreen);

    // The short wait lets the entry appear before its word is spoken. Starting the timer again
    // while it runs begins the wait anew, so quick clicks on the loudspeaker give one playback.
    tmrSound.setSingleShot(true);
    tmrSound.setInterval(40);
    connect(&tmrSound, &QTimer::timeout, this, [this] {
        tmrSound.stop();
        // The recording is looked up when the timer fires, not when it was started, so what is
        // heard belongs to the entry shown now.
        if (!recording_.isNull())
            soundOutput().play(QString::fromStdString(recording_.path.string()));
    });
    tmrPic.setSingleShot(true);
    // Just long enough to return to the event loop, so the panel is shown before the picture is
    // moved into place.
    tmrPic.setInterval(1);
    connect(&tmrPic, &QTimer::timeout, this, &FrmDictionary::placePictureTick);
    tmrSel.setSingleShot(true);
    tmrSel.setInterval(100);
    connect(&tmrSel, &QTimer::timeout, this, &FrmDictionary::clearSelectionTick);

    // The search goes through children of children too, so Escape closes the screen whichever
    // control has the focus. A widget added after this loop must be given the filter on its own.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    setTabOrder(optEn_, optCz_);
    setTabOrder(optCz_, text1_);
    setTabOrder(text1_, command1_);
}

// A word already in the box is searched at once; otherwise the learner can start typing. The
// notice is raised last, so it lies above whatever that search displayed.
void FrmDictionary::activated() {
    if (!text1_->text().isEmpty())
        search();
    else
        text1_->setFocus();
    // The notice also stands when the dictionary data set itself is
    // missing: every lookup would find nothing.
    std::error_code ec;
    // The check with an error code cannot throw: a folder that cannot be read counts as missing,
    // like one that is not there.
    const auto dictionary = resolvePath(root_, "Dictionary");
    if (!frmControl().tutorixPresent || !dictionary || !fs::is_directory(*dictionary, ec)) {
        rtbTutorixNot_->show();
        rtbTutorixNot_->raise();
    }
}

// The one way into the lookup for the Search button, Enter, a suggestion and a double-clicked
// word. It always reads text1_, so the others put their word there first. An empty box leaves the
// entry on display and only takes the cover off.
void FrmDictionary::search() {
    lblHideCz_->hide();
    if (text1_->text().isEmpty()) return;
    imgSnd_->hide();
    frmPrn_->hide();
    // Passed to the lookup as a variable that it may rewrite. For English the result goes back
    // into the box, and the word noted as met is also taken from it.
    std::string box = cp(text1_->text());
    const DictDirection direction =
        optCz_->isChecked() ? DictDirection::CzechEnglish : DictDirection::English;
    const SearchOutcome outcome = lookup_.search(box, direction);
    if (direction == DictDirection::English) text1_->setText(q(box));
    // A word found is one the learner met: the vocabulary manager takes it.
    if (outcome == SearchOutcome::EnglishEntry || outcome == SearchOutcome::CzechEntry)
        appendMetWord(std::filesystem::current_path(),
                      {QDateTime::currentSecsSinceEpoch(), "dictionary", box, ""});
    // Comes after the box was rewritten, because a failed search selects the text in the box and a
    // successful one clears it.
    settle(outcome);
}

// Nothing leaves the display as it was, without repainting or starting tmrSel. In the other cases
// the buttons are painted first, then the entry, and the install notice is raised over both.
void FrmDictionary::settle(SearchOutcome outcome) {
    switch (outcome) {
    case SearchOutcome::Nothing:
        return;
    case SearchOutcome::EnglishEntry:
        paintButtons();
        showEnglishEntry();
        break;
    case SearchOutcome::EnglishNoMatch:
        paintButtons();
        showEnglishNoMatch();
        break;
    case SearchOutcome::CzechEntry:
        paintButtons();
        showCzechEntry();
        break;
    case SearchOutcome::CzechNoMatch:
        paintButtons();
        showCzechNoMatch();
        break;
    }
    if (lookup_.installNoticeShown()) {
        fmeInstallTutorix_->show();
        fmeInstallTutorix_->raise();
    }
    // Started only after a search. Entries reached by the numbered buttons or by Prev and Next
    // skip this function, so there the focus stays on the button that was pressed.
    tmrSel.start();
}

// Copies the lookup's state to the widgets, so it has to run after each change of selection or
// history. The index is used unchecked: buttons() must not hold more entries than the nine buttons
// built above.
void FrmDictionary::paintButtons() {
    const auto& buttons = lookup_.buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        command3_[i]->setText(QString::fromStdString(buttons[i].caption));
        command3_[i]->setEnabled(buttons[i].enabled);
        command3_[i]->setVisible(buttons[i].visible);
    }
    command2_->setEnabled(lookup_.prevEnabled());
    command4_->setEnabled(lookup_.nextEnabled());
}

// Every display starts from a clean slate: nothing of the entry shown
// before survives.
void FrmDictionary::hideEntryExtras() {
    imgSnd_->hide();
    imgSndCz_->hide();
    frmPrn_->hide();
    picPic_->hide();
    image1_->hide();
    // tmrPic is not stopped here; a tick still on its way sees this flag and leaves the old
    // picture hidden.
    imageReady_ = false;
    recording_ = {};
    // Without this, moving on within 40 ms of a display would let the timer fire for an entry that
    // has already gone.
    tmrSound.stop();
    suggestionTitle_->hide();
    for (auto* b : suggestions_)
        b->hide();
}

// A sound file named by the entry itself wins; otherwise a recording is sought by the spoken word.
// If neither is found, no loudspeaker appears and nothing plays. Call it after hideEntryExtras(),
// which clears the previous recording and both loudspeakers.
void FrmDictionary::chooseRecording(const EntryView& view, std::string_view spokenWord,
                                    bool czechLayout) {
    if (view.soundPath)
        recording_ = {*view.soundPath, q(view.soundFile), false};
    else
        recording_ = spokenRecording(root_, spokenWord);
    if (recording_.isNull()) return;
    (czechLayout ? imgSndCz_ : imgSnd_)->show();
    tmrSound.start();
}

// Sets the definition's width in both outcomes, so no earlier layout carries over. An entry
// without a picture and a file that fails to load both end as a null image and give the wide
// definition.
void FrmDictionary::showPicture(const EntryView& view) {
    QImage picture;
    if (view.picturePath) picture.load(QString::fromStdString(view.picturePath->string()));
    if (picture.isNull()) {
        picPic_->hide();
        txtDef_->setGeometry(metrics::rectTw(place::kWideDefinition));
        return;
    }
    picPic_->show();
    image1_->hide();
    // placePicture() works in twips, so the size in pixels is converted on the way in and the
    // result converted back below.
    place_ = placePicture(picture.width() * metrics::kTwipsPerPixel,
                          picture.height() * metrics::kTwipsPerPixel);
    const QSize size = metrics::sizeTw(place_.width, place_.height);
    // On a dense display the picture is scaled to real pixels and marked with the ratio. At a
    // ratio of 2, a label of 100 by 80 gets a pixmap of 200 by 160, which still fills 100 by 80
    // but stays sharp.
    const qreal dpr = devicePixelRatioF();
    QPixmap scaled = QPixmap::fromImage(
        picture.scaled(size * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(dpr);
    image1_->setPixmap(scaled);
    image1_->resize(size);
    imageReady_ = true;
    tmrPic.start();
    txtDef_->setGeometry(metrics::rectTw(place::kDefinition));
}

// Second half of showPicture(). A side that placePicture() left unset keeps the label's present
// coordinate. The label is shown only after the move, so it is never seen jumping.
void FrmDictionary::placePictureTick() {
    tmrPic.stop();
    if (!imageReady_) return;
    QPoint at = image1_->pos();
    if (place_.left) at.setX(metrics::px(*place_.left));
    if (place_.top) at.setY(metrics::px(*place_.top));
    image1_->move(at);
    image1_->show();
}

// Clearing comes first, since the steps after it only switch on what this entry has. The cover
// comes last and is raised, so the translation beneath stays hidden until the learner asks for it.
// The emptied box is ready for the next word.
void FrmDictionary::showEnglishEntry() {
    hideEntryExtras();
    const DictEntry& e = lookup_.selected();
    const EntryView view =
        viewEnglishEntry(root_, e, frmControl().optCFA ? Notation::Cfa : Notation::Ipa);
    lblEng_->setText(q(view.headword));
    lblIrreg_->setText(q(view.irregularForms));
    lblCze_->setText(q(view.translation));
    txtDef_->setPlainText(q(view.definition));
    // The headword is the word to be spoken; the Czech layout passes the translation instead.
    chooseRecording(view, e.headword, false);
    if (view.glyphs) {
        frmPrn_->setRow(*view.glyphs);
        frmPrn_->setGeometry(metrics::rectTw(view.glyphRowLeft, place::kSoundTop,
                                             view.glyphs->width, view.glyphs->height));
        frmPrn_->show();
        frmPrn_->raise();
    }
    showPicture(view);
    setAddState(false);
    lblHideCz_->show();
    lblHideCz_->raise();
    text1_->clear();
}

// Shows no glyph row and no picture, so the definition takes the full width whatever the entry
// before it looked like.
void FrmDictionary::showCzechEntry() {
    hideEntryExtras();
    const DictEntry& e = lookup_.selected();
    const EntryView view = viewCzechEntry(root_, e);
    lblEng_->setText(q(view.headword));
    lblCze_->setText(q(view.translation));
    txtDef_->setPlainText(q(view.definition));
    // The Czech entry's recording is that of its English word.
    chooseRecording(view, e.translation, true);
    lblHideCz_->hide(); // nothing to cover: the English word is the answer
    picPic_->hide();
    txtDef_->setGeometry(metrics::rectTw(place::kWideDefinition));
    setAddState(true);
    lblIrreg_->clear();
    text1_->clear();
}

void FrmDictionary::showEnglishNoMatch() {
    hideEntryExtras();
    // Said in the language that was searched: English here, Czech below.
    const DictEntry e = DictionaryLookup::noMatchEntry();
    lblEng_->setText(q(e.definition));
    lblIrreg_->clear();
    lblCze_->clear();
    txtDef_->clear();
    // What is typed next replaces the word that was not found.
    text1_->selectAll();
    // Nothing to add: the entry on display is no word.
    command5_->setEnabled(false);
    showSuggestions();
}

void FrmDictionary::showCzechNoMatch() {
    hideEntryExtras();
    lblEng_->setText(q(DictionaryLookup::noMatchEntry().translation));
    text1_->selectAll();
    lblIrreg_->clear();
    lblCze_->clear();
    txtDef_->clear();
    command5_->setEnabled(false);
}

// Suggestions are laid over the definition box, which the caller has just emptied. With three
// words the loop stops at the fourth button, and the rest stay hidden from hideEntryExtras().
// Words beyond the fifth are not shown.
void FrmDictionary::showSuggestions() {
    const auto& words = lookup_.suggestions();
    if (words.empty()) return;
    txtDef_->setGeometry(metrics::rectTw(place::kWideDefinition));
    suggestionTitle_->show();
    suggestionTitle_->raise();
    for (std::size_t i = 0; i < suggestions_.size(); ++i) {
        if (i >= words.size()) break;
        suggestions_[i]->setText(q(words[i]));
        suggestions_[i]->show();
        suggestions_[i]->raise();
    }
}

void FrmDictionary::setAddState(bool czechLayout) {
    const DictEntry& e = lookup_.selected();
    // The headword is tested first, because the entry of a failed search has none and must not
    // reach the lesson.
    command5_->setEnabled(!e.headword.empty() && lesson_.canAdd(e, czechLayout));
}

// Adds to the list in memory only; the file is written when the screen closes. Switching the
// button off keeps a second press from adding the same entry again.
void FrmDictionary::addToLesson() {
    if (lesson_.count() >= LessonList::capacity) return;
    lesson_.add(lookup_.selected(), optCz_->isChecked());
    command5_->setEnabled(false);
    text1_->setFocus();
}

// An entry chosen by its button or by "< Prev" / "Next >": a Czech word
// as a Czech entry, a search that found nothing as such, else English.
void FrmDictionary::showSelected() {
    const DictEntry& e = lookup_.selected();
    if (e.czech)
        showCzechEntry();
    else if (e.headword.empty())
        showEnglishNoMatch();
    else
        showEnglishEntry();
}

// The lookup changes its selection first, because both painting and display read it. No search
// runs, so going back to an entry does not note its word as met again.
void FrmDictionary::entryButtonClicked(int i) {
    lookup_.selectButton(i);
    paintButtons();
    showSelected();
}

void FrmDictionary::older() {
    imgSnd_->hide();
    lookup_.showOlder();
    paintButtons();
    showSelected();
}

void FrmDictionary::newer() {
    imgSnd_->hide();
    lookup_.showNewer();
    paintButtons();
    showSelected();
}

// Plays through the same timer as a new entry does. Without a recording there is nothing to
// repeat, so it returns before the check for a sound device.
void FrmDictionary::replay() {
    if (recording_.isNull()) return;
    tmrSound.start();
    // Pressed, the speaker must do something: without a sound device it says so.
    if (!soundOutput().hasOutput())
        platform().showMessage(MessageIcon::Information,
                               "No sound device was found, so the word cannot be played.");
}

void FrmDictionary::clearSelectionTick() {
    tmrSel.stop();
    // textCursor() returns a copy, so the change takes effect only when the cursor is set back.
    // Position 0 also brings a long definition back to its start.
    QTextCursor c = txtDef_->textCursor();
    c.clearSelection();
    c.setPosition(0);
    txtDef_->setTextCursor(c);
    text1_->setFocus();
}

// Runs after the double click has been handled, when the selection is in place. The word is looked
// up in whichever direction is chosen at that time.
void FrmDictionary::searchSelectedDefinition() {
    const QString selected = txtDef_->textCursor().selectedText();
    if (selected.isEmpty()) return;
    text1_->setText(selected);
    search();
}

bool FrmDictionary::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Any key pressed on the Czech option takes the cover off, since it belongs to the English
        // layout.
        if (watched == optCz_) lblHideCz_->hide();
        if (key->key() == Qt::Key_Escape) {
            closeScreen();
            // The key is used up even when closeScreen() leaves the screen open.
            return true;
        }
        if (watched == text1_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            search();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == txtDef_->viewport()) {
        // The text box selects the word first; the search follows.
        QTimer::singleShot(0, this, &FrmDictionary::searchSelectedDefinition);
    }
    return Screen::eventFilter(watched, event);
}

void FrmDictionary::writeLesson() {
    // With 12 words loaded and 12 now, there is nothing to save and no message. Past this line
    // words were added, so a false from writeIfGrown() means that the saving failed.
    if (lesson_.count() <= lesson_.countAtLoad()) return;
    if (lesson_.writeIfGrown(root_)) return;
    platform().showMessage(
        MessageIcon::Error,
        QString::fromUtf8("The words added to the lesson could not be saved in "
                          "Tutorix\\Lessons\\My Quillbrook Vcb.txt. Slov\u00ed\u010dka "
                          "p\u0159idan\u00e1 do lekce se nepoda\u0159ilo ulo\u017eit."));
}

// The early return on closed_ makes a second Escape or click harmless. Timers stop before the
// lesson is written, so no tick plays a sound or moves the focus while a message box is open.
// Handing the screen over comes last, when nothing here is needed any more.
void FrmDictionary::closeScreen() {
    if (closed_) return;
    // No known opener: the screen stays open.
    if (shell_.navigation().activeScreen() == FullScreen::None) return;
    closed_ = true;
    tmrSound.stop();
    tmrPic.stop();
    tmrSel.stop();
    writeLesson();
    shell_.closeOverActiveScreen(this);
}

} // namespace qb
