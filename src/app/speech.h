// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading text aloud: a small speech interface with three engines (Qt
// TextToSpeech over whatever speech back end the machine has, a silent one,
// and one that only records what it was given, for the tests), the learner's
// settings for it, and the "Read aloud" switch of the game screen.
//
// Settings (per user, "Quillbrook/Options"): "ReadAloud" "On" reads the
// game's replies aloud (off by default); "SpeechRate" is the rate from -1
// (slowest) to 1 (fastest), 0 the voice's normal speed; a learner's
// default is learnerRate, a little slower than normal.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <queue>

class QTextToSpeech;
class QCheckBox;
class QSlider;

namespace qb {

class Game;
struct TurnResult;

class SpeechEngine {
  public:
    virtual ~SpeechEngine() = default;
    // Whether anything can be spoken at all.
    virtual bool available() const = 0;
    // Speaks `text` after what is being spoken now.
    virtual void say(const QString& text) = 0;
    // Stops speaking and forgets what was waiting.
    virtual void stop() = 0;
    // -1 .. 1, 0 the voice's normal speed.
    virtual void setRate(double rate) = 0;
};

class SilentSpeech : public SpeechEngine {
  public:
    bool available() const override { return false; }
    void say(const QString&) override {}
    void stop() override {}
    void setRate(double) override {}
};

// Speaks nothing and remembers everything (tests).
class RecordingSpeech : public SpeechEngine {
  public:
    bool available() const override { return true; }
    void say(const QString& text) override { said << text; }
    void stop() override { ++stops; }
    void setRate(double r) override { rate = r; }
    QStringList said;
    int stops = 0;
    double rate = 0;
};

// Qt TextToSpeech with the machine's default engine, one text after the
// other.  Without any engine (no speech plug-in, or one that fails to
// start) it is not available and speaks nothing.
class QtSpeech : public QObject, public SpeechEngine {
    Q_OBJECT
  public:
    QtSpeech();
    ~QtSpeech() override;
    bool available() const override;
    void say(const QString& text) override;
    void stop() override;
    void setRate(double rate) override;

  private:
    void next();
    std::unique_ptr<QTextToSpeech> tts_;
    std::queue<QString> waiting_;
};

// The engine in use: Qt TextToSpeech (made on first use) unless another is
// installed; nullptr restores it.
SpeechEngine& speechEngine();
void setSpeechEngine(SpeechEngine* engine);

inline constexpr double learnerRate = -0.3;
bool readAloudWanted();
void setReadAloudWanted(bool on);
double speechRate();
void setSpeechRate(double rate);

// The message shown once when "Read aloud" is on and nothing can speak.
inline constexpr const char* noSpeechMessage =
    "Read aloud: no speech engine is installed on this computer, so the game goes on silently. "
    "(Install the qt6-speech-flite-plugin or qt6-speech-speechd-plugin package to hear it.)";

// Reads what the game says: speak() at the learner's rate when "Read
// aloud" is on (the settings are read each time, so a change applies at
// once); the last text is kept for replay(), which speaks it even when the
// switch is off.  With no engine the message above is shown once per
// program run and nothing else happens.
class ReadAloud {
  public:
    // Speaks when "Read aloud" is on; `remember` keeps it for replay().
    void speak(const QString& text, bool remember = true);
    void replay();
    // Speaks now whatever the switch says (a card's loudspeaker, replay).
    void sayNow(const QString& text);
    // Whether the missing engine has been reported.
    static bool reported();
    static void resetReported(); // tests
    const QString& last() const { return last_; }

  private:
    bool ready();
    QString last_;
};

// Reads a game screen's turns: each new reply, and the room's description
// when the player has come into another room.
class ReplyReader : public QObject {
    Q_OBJECT
  public:
    explicit ReplyReader(QObject* parent) : QObject(parent) {}
    void heard(const TurnResult& result, const Game& game);
    void replay() { reader_.replay(); }
    const ReadAloud& reader() const { return reader_; }

  private:
    ReadAloud reader_;
    int room_ = -1;
};

// The check box and speed slider of the setting, writing it at once.
class ReadAloudBox : public QWidget {
    Q_OBJECT
  public:
    static constexpr const char* kCaption = "Read the game's replies aloud (F8 repeats)";
    explicit ReadAloudBox(QWidget* parent);
    QCheckBox* checkBox() const { return check_; }
    QSlider* rateSlider() const { return rate_; }

  private:
    QCheckBox* check_;
    QSlider* rate_;
};

} // namespace qb
