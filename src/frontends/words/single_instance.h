// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One vocabulary manager per user and play directory.  The first start takes
// a lock file and listens on a local socket in the user's runtime folder;
// every later start hands its request to that one over the socket and ends.
//
// A request is one line of UTF-8 text: "W " and the word (a word to show),
// "S" (what does the window show?) or "Q" (close the window).  The running
// manager answers "+" to a word or "Q", and the shown text to "S", then
// closes the connection.  Requests are
// bounded in size and time, so that a client that sends nothing or too much
// is dropped.
#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace qb::words {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    static constexpr int maxRequestBytes = 64 * 1024;

    // The lock and socket names for a play directory (its canonical path).
    explicit SingleInstance(const QString& playDir);
    ~SingleInstance() override;

    // Takes the lock when no manager runs for the play directory.  False
    // when another one holds it.
    bool becomePrimary();
    // Sends a request to the running manager, trying for up to `waitMs` (it
    // may still be starting); its answer, or nothing when none answered.
    // Takes the lock instead, and returns nothing, when the running manager
    // has gone meanwhile (so `isPrimary()` tells the caller to carry on).
    std::optional<QByteArray> ask(const QByteArray& request, int waitMs = 5000);
    bool isPrimary() const { return primary_; }

    // Starts listening (needs the event loop of the running manager).
    bool listen();

    // Answers "S" requests.
    std::function<QString()> shownText;

    const QString& socketName() const { return socketName_; }

  signals:
    void wordReceived(const QString& word);
    void quitRequested();

  private:
    void serve(QLocalSocket* socket);
    void handle(QLocalSocket* socket, const QByteArray& line);

    QString socketName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    bool primary_ = false;
};

// The request line for a word (control characters become blanks).
QByteArray wordRequest(const QString& word);

} // namespace qb::words
