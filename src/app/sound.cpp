// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound.h"

#include "common/text.h"
#include "dictionary/entry_display.h"

#include <QAudioDevice>
#include <QCryptographicHash>
#include <QMediaDevices>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

namespace qb {
namespace fs = std::filesystem;

// Finds a recording for a word and plays it. recordingFor tries the sound bank first and then
// spokenRecording, which reuses a cached wave file or has espeak-ng write one. Playing goes
// through soundOutput(), where play notes the request before it asks hasOutput, so the list grows
// on a silent machine too.
void SoundOutput::play(const QString& file) {
    requested_.append(file);
    if (hasOutput()) start(file);
}

// Defined here, where QSoundEffect is a complete type, as the unique_ptr member needs for its
// deletion.
MultimediaSoundOutput::MultimediaSoundOutput() = default;
MultimediaSoundOutput::~MultimediaSoundOutput() = default;

bool MultimediaSoundOutput::hasOutput() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void MultimediaSoundOutput::start(const QString& file) {
    // Made at the first sound that is really played, then reused, so a new recording cuts off the
    // old one.
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(file));
    effect_->play();
}

namespace {
SoundOutput* installedOutput = nullptr;
} // namespace

SoundOutput& soundOutput() {
    if (installedOutput) return *installedOutput;
    // Built on the first call that finds no installed output, so tests that install theirs
    // beforehand never create it.
    static MultimediaSoundOutput real;
    return real;
}

void setSoundOutput(SoundOutput* output) {
    installedOutput = output;
}

Recording bankRecording(const fs::path& root, std::string_view baseName) {
    const std::string name = resolveSoundFile(root, baseName);
    if (name.empty()) return {};
    auto path = soundBankFile(root, name);
    if (!path) return {};
    return {*path, QString::fromStdString(toUtf8(name)), false};
}

namespace {

constexpr std::size_t maxSpokenLength = 64;
constexpr const char* voice = "en-us";

// Trimmed and in lower case, so " Dog" and "dog" share one cache file.
QString spokenText(std::string_view word) {
    return QString::fromStdString(toUtf8(trim(word))).toLower();
}

} // namespace

fs::path spokenRecordingPath(const fs::path& root, std::string_view word) {
    // The voice is part of the key, so changing it leads to new files instead of reusing those of
    // the old voice.
    const QByteArray key = (QString(voice) + '\n' + spokenText(word)).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return root / "Dictionary" / "SpeechCache" / (hash.left(20).toStdString() + ".wav");
}

Recording spokenRecording(const fs::path& root, std::string_view word) {
    const QString text = spokenText(word);
    if (text.isEmpty() || static_cast<std::size_t>(text.size()) > maxSpokenLength) return {};
    const fs::path target = spokenRecordingPath(root, word);
    const QString name = QString::fromStdString(target.filename().string());
    std::error_code ec;
    // A file of 44 bytes or fewer does not count as a recording and is made again.
    if (fs::is_regular_file(target, ec) && fs::file_size(target, ec) > 44)
        return {target, name, true};

    const QString program = QStandardPaths::findExecutable("espeak-ng");
    if (program.isEmpty()) return {};
    fs::create_directories(target.parent_path(), ec);
    if (ec) return {};
    // Written beside the target and renamed over it, so that a half-written
    // file is never taken for a recording.
    fs::path temporary = target;
    temporary += ".part";
    QProcess espeak;
    espeak.setProgram(program);
    espeak.setArguments(
        {"-v", voice, "-w", QString::fromStdString(temporary.string()), "--", text});
    espeak.setStandardInputFile(QProcess::nullDevice());
    espeak.setStandardOutputFile(QProcess::nullDevice());
    espeak.setStandardErrorFile(QProcess::nullDevice());
    espeak.start();
    // This blocks the caller for up to ten seconds, plus one more after a kill. It is also false
    // when the program could not be started.
    const bool done = espeak.waitForFinished(10000);
    if (!done) {
        espeak.kill();
        espeak.waitForFinished(1000);
    }
    // A normal exit is not enough: the file must exist and pass the same size test as a cached
    // one, or the partial file is removed and the word stays without a recording.
    if (!done || espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0 ||
        !fs::is_regular_file(temporary, ec) || fs::file_size(temporary, ec) <= 44) {
        fs::remove(temporary, ec);
        return {};
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return {};
    }
    return {target, name, true};
}

Recording recordingFor(const fs::path& root, std::string_view baseName,
                       std::string_view spokenWord) {
    Recording r = bankRecording(root, baseName);
    if (!r.isNull()) return r;
    return spokenRecording(root, spokenWord);
}

} // namespace qb
