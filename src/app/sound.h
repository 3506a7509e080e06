// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recordings of words: the sound output (a real one through Qt Multimedia
// and a silent one), the bank recording an entry plays (".am.wav", ".wav",
// ".br.wav" in that order) and, for a word the bank has no recording of, the
// word spoken by espeak-ng into a cached wave file below the play directory.
// The dictionary screen and the vocabulary manager both use these.
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string_view>

class QSoundEffect;

namespace qb {

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Starts playing a wave file and returns at once.  Where the machine
    // has no audio output nothing plays, nothing is said and nothing waits.
    // The file is remembered either way.
    void play(const QString& file);
    // The files handed to play(), oldest first (what a learner would have
    // heard; the tests read it).
    const QStringList& requested() const { return requested_; }
    void forget() { requested_.clear(); }
    // Whether anything can be heard.
    virtual bool hasOutput() const = 0;

  protected:
    virtual void start(const QString& file) = 0;

  private:
    QStringList requested_;
};

// Plays through the machine's default audio output, one recording at a
// time (a new one stops the one before).
class MultimediaSoundOutput : public SoundOutput {
  public:
    MultimediaSoundOutput();
    ~MultimediaSoundOutput() override;
    bool hasOutput() const override;

  protected:
    void start(const QString& file) override;

  private:
    std::unique_ptr<QSoundEffect> effect_;
};

// Plays nothing (tests, machines without sound).
class SilentSoundOutput : public SoundOutput {
  public:
    bool hasOutput() const override { return false; }

  protected:
    void start(const QString&) override {}
};

// The output in use: the Qt Multimedia one unless another is installed.
SoundOutput& soundOutput();
// Installs another output (tests); nullptr restores the Qt Multimedia one.
void setSoundOutput(SoundOutput* output);

// A recording chosen for a word.
struct Recording {
    std::filesystem::path path; // empty: the word has none
    QString name;               // the bank's file name, or the cache file's
    bool spoken = false;        // made by espeak-ng
    bool isNull() const { return path.empty(); }
};

// The bank's recording for a base name ("Dictionary\SndBank\" + base +
// ".am.wav", ".wav" or ".br.wav", the first that exists); null when none.
Recording bankRecording(const std::filesystem::path& root, std::string_view baseName);

// The word (Windows-1250 text) spoken by espeak-ng's American English
// voice, as a wave file in "Dictionary\SpeechCache\" below `root`, made on
// the first request and reused afterwards.  The file is named by a hash of
// the word, so a word never becomes part of a path; the program is started
// directly with the word as one argument after "--", so no shell and no
// option parser sees it.  Null when the word is empty or longer than 64
// characters, when espeak-ng is not installed or when it fails.
Recording spokenRecording(const std::filesystem::path& root, std::string_view word);

// The bank's recording of `baseName`, or else `spokenWord` spoken.
Recording recordingFor(const std::filesystem::path& root, std::string_view baseName,
                       std::string_view spokenWord);

// The cache file a word is spoken into (whether or not it exists yet).
std::filesystem::path spokenRecordingPath(const std::filesystem::path& root, std::string_view word);

} // namespace qb
