// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace qb::words {

namespace {

constexpr int requestTimeoutMs = 2000;
// sockaddr_un holds about 108 bytes of path.
constexpr int maxSocketPath = 100;

QString runtimeFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}

} // namespace

QByteArray wordRequest(const QString& word) {
    QString w = word;
    for (QChar& c : w)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = ' ';
    QByteArray line = "W " + w.toUtf8();
    if (line.size() > SingleInstance::maxRequestBytes - 1)
        line.truncate(SingleInstance::maxRequestBytes - 1);
    return line + '\n';
}

SingleInstance::SingleInstance(const QString& playDir) {
    const QString canonical = QDir(playDir).canonicalPath();
    const QByteArray key =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString base = "quillbrook-words-" + QString::number(::getuid()) + '-' + key;
    const QString folder = runtimeFolder();
    lock_ = std::make_unique<QLockFile>(folder + '/' + base + ".lock");
    lock_->setStaleLockTime(0); // only a dead owner makes the lock stale
    socketName_ = folder + '/' + base + ".sock";
    // A runtime folder with a long path cannot hold a socket; the plain name
    // puts it into the temporary folder, still open to this user only.
    if (socketName_.toLocal8Bit().size() > maxSocketPath) socketName_ = base;
}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
}

bool SingleInstance::becomePrimary() {
    if (!primary_) primary_ = lock_->tryLock(0);
    return primary_;
}

std::optional<QByteArray> SingleInstance::ask(const QByteArray& request, int waitMs) {
    QElapsedTimer clock;
    clock.start();
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(socketName_);
        if (socket.waitForConnected(200)) {
            socket.write(request);
            socket.flush();
            QByteArray answer;
            while (socket.state() == QLocalSocket::ConnectedState &&
                   socket.waitForReadyRead(requestTimeoutMs))
                answer += socket.readAll();
            answer += socket.readAll();
            if (!answer.isEmpty()) return answer;
        }
        // No manager answers: it may be starting (the lock is taken before the
        // socket listens), or it may have gone.
        if (becomePrimary()) return std::nullopt;
        if (clock.elapsed() > waitMs) return std::nullopt;
        QThread::msleep(50);
    }
}

bool SingleInstance::listen() {
    if (!primary_) return false;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a manager that crashed would stop listen().
    QLocalServer::removeServer(socketName_);
    if (!server_->listen(socketName_)) return false;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection())
            serve(s);
    });
    return true;
}

void SingleInstance::serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A client that does not finish its request in time is dropped.
    QTimer::singleShot(requestTimeoutMs, socket, [socket] { socket->abort(); });
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        const qsizetype end = buffer->indexOf('\n');
        if (end < 0) {
            if (buffer->size() >= maxRequestBytes) socket->abort();
            return;
        }
        const QByteArray line = buffer->left(end);
        buffer->clear();
        handle(socket, line);
    });
}

void SingleInstance::handle(QLocalSocket* socket, const QByteArray& line) {
    QByteArray answer;
    QString word;
    bool gotWord = false;
    bool quit = false;
    if (line.startsWith("W ")) {
        word = QString::fromUtf8(line.mid(2));
        gotWord = true;
        answer = "+\n";
    } else if (line == "Q") {
        quit = true;
        answer = "+\n";
    } else if (line == "S") {
        answer = (shownText ? shownText() : QString()).toUtf8() + '\n';
    } else {
        answer = "?\n";
    }
    socket->write(answer);
    socket->flush();
    socket->disconnectFromServer();
    if (gotWord) emit wordReceived(word);
    if (quit) emit quitRequested();
}

} // namespace qb::words
