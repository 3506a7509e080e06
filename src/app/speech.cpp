// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/speech.h"

#include "app/label_button.h"
#include "app/metrics.h"
#include "app/platform.h"
#include "app/registry.h"
#include "common/text.h"
#include "engine/game.h"
#include "engine/transcript.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QTextToSpeech>

#include <algorithm>
#include <cmath>

namespace qb {

namespace {

// Reads game text aloud through a replaceable speech engine. ReplyReader turns a turn's result
// into plain text, ReadAloud decides whether it is spoken, and QtSpeech queues it and speaks one
// text after another. The on/off choice and the rate live in the registry and are read again for
// each use, so a change in ReadAloudBox works from the next text on. The pointer here is not
// owned; while it is null, speechEngine() supplies the Qt engine.
SpeechEngine* installed = nullptr;
// Shared by ReadAloud::ready and ReadAloudBox, so the notice about missing speech appears once,
// whichever meets it first, until resetReported.
bool missingReported = false;

Registry optionKey(const char* key) {
    Registry reg;
    reg.Appname = "Quillbrook";
    reg.Section = "Options";
    reg.Key = key;
    return reg;
}

const QColor kBeige(0xDB, 0xCC, 0xAA);

} // namespace

QtSpeech::QtSpeech() {
    // Without a speech plug-in QTextToSpeech has nothing to speak with; it
    // is not made at all then.
    if (QTextToSpeech::availableEngines().isEmpty()) return;
    tts_ = std::make_unique<QTextToSpeech>();
    if (tts_->state() == QTextToSpeech::Error) {
        // A null tts_ marks the engine as unavailable, and the other methods test for it.
        tts_.reset();
        return;
    }
    QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, this,
                     [this](QTextToSpeech::State s) {
                         // Becoming ready again after a text is what moves the queue on.
                         if (s == QTextToSpeech::Ready) next();
                     });
}

QtSpeech::~QtSpeech() = default;

bool QtSpeech::available() const {
    return tts_ && tts_->state() != QTextToSpeech::Error;
}

void QtSpeech::say(const QString& text) {
    if (!available() || text.trimmed().isEmpty()) return;
    waiting_.push(text);
    // While a text is being spoken the new one just waits; speaking it now would break off the
    // current one.
    if (tts_->state() == QTextToSpeech::Ready) next();
}

void QtSpeech::next() {
    if (!tts_ || waiting_.empty()) return;
    const QString text = waiting_.front();
    waiting_.pop();
    tts_->say(text);
}

void QtSpeech::stop() {
    // Emptied before the engine is stopped: stopping makes it ready, and next() would then start a
    // text still waiting.
    waiting_ = {};
    if (tts_) tts_->stop();
}

void QtSpeech::setRate(double rate) {
    if (tts_) tts_->setRate(std::clamp(rate, -1.0, 1.0));
}

SpeechEngine& speechEngine() {
    if (installed) return *installed;
    // Made on first use (only when something is to be spoken) and ended with
    // the application, before Qt's own plug-ins are unloaded.
    static QtSpeech* qt = nullptr;
    if (!qt) {
        qt = new QtSpeech;
        if (QCoreApplication::instance()) {
            qt->setParent(QCoreApplication::instance());
            // Clears the pointer when the application deletes the engine, so a later call does not
            // use a deleted object.
            QObject::connect(qt, &QObject::destroyed, [] { qt = nullptr; });
        }
    }
    return *qt;
}

void setSpeechEngine(SpeechEngine* engine) {
    installed = engine;
}

bool readAloudWanted() {
    Registry reg = optionKey("ReadAloud");
    reg.RegGet();
    // A setting that was never saved reads as empty text, so reading aloud starts switched off.
    return reg.Setting.compare("On", Qt::CaseInsensitive) == 0;
}

void setReadAloudWanted(bool on) {
    Registry reg = optionKey("ReadAloud");
    reg.Setting = on ? "On" : "Off";
    reg.RegSave();
}

double speechRate() {
    Registry reg = optionKey("SpeechRate");
    reg.RegGet();
    bool ok = false;
    const double r = reg.Setting.toDouble(&ok);
    return ok && std::isfinite(r) ? std::clamp(r, -1.0, 1.0) : learnerRate;
}

void setSpeechRate(double rate) {
    Registry reg = optionKey("SpeechRate");
    reg.Setting = QString::number(std::clamp(rate, -1.0, 1.0), 'f', 2);
    reg.RegSave();
}

bool ReadAloud::reported() {
    return missingReported;
}

void ReadAloud::resetReported() {
    missingReported = false;
}

bool ReadAloud::ready() {
    SpeechEngine& engine = speechEngine();
    if (engine.available()) {
        // Set before each text, so a moved slider needs no link to the engine.
        engine.setRate(speechRate());
        return true;
    }
    if (!missingReported) {
        missingReported = true;
        platform().showMessage(MessageIcon::Information, noSpeechMessage);
    }
    return false;
}

void ReadAloud::speak(const QString& text, bool remember) {
    const QString t = text.simplified();
    if (t.isEmpty()) return;
    // Remembered even with reading switched off, so that replay still has the latest text.
    if (remember) last_ = t;
    // The wish is tested first: ready() may create the engine and show the notice, which must not
    // happen while reading is off.
    if (readAloudWanted() && ready()) speechEngine().say(t);
}

// Speaks on request whatever the on/off setting says, dropping the current text and those waiting.
// With empty text, such as a replay before anything was remembered, it does nothing.
void ReadAloud::sayNow(const QString& text) {
    const QString t = text.simplified();
    if (t.isEmpty() || !ready()) return;
    speechEngine().stop();
    speechEngine().say(t);
}

void ReadAloud::replay() {
    sayNow(last_);
}

// Queues the text added to an earlier reply first, then the replies in order, and last the room
// description if the room has changed.
void ReplyReader::heard(const TurnResult& result, const Game& game) {
    const auto plain = [](std::string_view marked) {
        return QString::fromStdString(toUtf8(plainText(renderReplyLine(marked, false))));
    };
    if (!result.appendedToEarlier.empty()) reader_.speak(plain(result.appendedToEarlier));
    for (const Exchange& e : result.exchanges)
        reader_.speak(plain(e.reply));
    const int room = game.state().currentRoom;
    if (room != room_) {
        room_ = room;
        QStringList paragraphs;
        for (const StyledParagraph& p : game.roomPanel())
            paragraphs << QString::fromStdString(toUtf8(plainText(p)));
        // Not remembered, so replay repeats the last reply and not the room description.
        reader_.speak(paragraphs.join(' '), false);
    }
}

ReadAloudBox::ReadAloudBox(QWidget* parent) : QWidget(parent) {
    using metrics::rectTw;
    setObjectName("fmeReadAloud");
    setAttribute(Qt::WA_TranslucentBackground);
    // Measures in twips, turned into pixels by rectTw and px.
    constexpr int kBoxSide = 215, kCaptionLeft = 300, kCaptionWidth = 4300, kHeight = 300,
                  kSliderWidth = 1400, kSpeedWidth = 700;

    check_ = new QCheckBox(this);
    check_->setObjectName("chkReadAloud");
    check_->setGeometry(rectTw(0, (kHeight - kBoxSide) / 2, kBoxSide, kBoxSide));
    // The indicator never gets smaller than 9 pixels, however small the scale.
    check_->setStyleSheet(QString("QCheckBox { background-color: #DBCCAA; }"
                                  " QCheckBox::indicator { width: %1px; height: %1px; }")
                              .arg(std::max(9, metrics::px(195))));
    check_->setFocusPolicy(Qt::NoFocus);
    check_->setCursor(handCursor());
    check_->setChecked(readAloudWanted());

    auto* caption = new LabelButton(kCaption, this);
    caption->setObjectName("lblReadAloud");
    caption->setGeometry(rectTw(kCaptionLeft, 0, kCaptionWidth, kHeight));
    caption->setFont(metrics::screenFont("Arial", 9.75, true));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelColours(caption, kBeige);

    auto* speed = new QLabel("Speed", this);
    speed->setGeometry(rectTw(kCaptionLeft + kCaptionWidth, 0, kSpeedWidth, kHeight));
    speed->setFont(metrics::screenFont("Arial", 9.75, true));
    speed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLabelColours(speed, kBeige);

    rate_ = new QSlider(Qt::Horizontal, this);
    rate_->setObjectName("sldSpeechRate");
    rate_->setRange(-10, 10);
    // The slider counts in tenths: a rate of 0.3 stands at 3, and a stored 0.25 is shown at 3 as
    // well.
    rate_->setValue(static_cast<int>(std::lround(speechRate() * 10)));
    rate_->setFocusPolicy(Qt::NoFocus);
    rate_->setToolTip("Slower to the left, the voice's normal speed in the middle");
    rate_->setGeometry(
        rectTw(kCaptionLeft + kCaptionWidth + kSpeedWidth + 100, 0, kSliderWidth, kHeight));

    const auto save = [this] {
        setReadAloudWanted(check_->isChecked());
        // The engine is asked for only when the box is ticked, so unticking never creates one.
        if (check_->isChecked() && !speechEngine().available() && !missingReported) {
            missingReported = true;
            platform().showMessage(MessageIcon::Information, noSpeechMessage);
        }
    };
    connect(check_, &QCheckBox::clicked, this, save);
    connect(caption, &LabelButton::clicked, this, [this, save] {
        // toggle() does not emit clicked, so the caption has to call save itself.
        check_->toggle();
        save();
    });
    // Connected after the starting value is set, so opening the box does not write a rounded rate
    // back.
    connect(rate_, &QSlider::valueChanged, this, [](int v) { setSpeechRate(v / 10.0); });
    resize(metrics::px(kCaptionLeft + kCaptionWidth + kSpeedWidth + 100 + kSliderWidth),
           metrics::px(kHeight));
}

} // namespace qb
