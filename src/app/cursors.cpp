// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cursors.h"

#include "common/files.h"
#include "common/paths.h"

#include <QImage>
#include <QPixmap>
#include <QtEndian>

#include <filesystem>
#include <map>
#include <string>

namespace qb::cursors {

namespace {

quint16 word(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(b.constData()) + at);
}

// The cursor of a file below the current directory, read once per directory
// (tests and the screenshot runs change it).
QCursor fromWorld(const char* name, Qt::CursorShape fallback) {
    static std::map<std::string, QCursor> cache;
    std::error_code ec;
    const auto dir = std::filesystem::current_path(ec);
    const std::string key = dir.string() + '|' + name;
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    QCursor cursor(fallback);
    if (auto path = resolvePath(dir, name))
        if (auto bytes = readFileBytes(*path))
            if (auto read = fromCurFile(QByteArray::fromStdString(*bytes))) cursor = *read;
    cache.emplace(key, cursor);
    return cursor;
}

} // namespace

std::optional<QCursor> fromCurFile(const QByteArray& bytes) {
    // Header: reserved 0, type 2 (cursor), image count; then 16-byte entries
    // whose words at 4 and 6 are the hot spot.
    if (bytes.size() < 22 || word(bytes, 0) != 0 || word(bytes, 2) != 2 || word(bytes, 4) < 1)
        return std::nullopt;
    const int hotX = word(bytes, 10), hotY = word(bytes, 12);
    // Qt's icon reader reads the images of cursor files as well.
    QImage image = QImage::fromData(bytes, "ICO");
    if (image.isNull()) image = QImage::fromData(bytes, "CUR");
    if (image.isNull()) return std::nullopt;
    return QCursor(QPixmap::fromImage(image), qMin(hotX, image.width() - 1),
                   qMin(hotY, image.height() - 1));
}

QCursor point() {
    return fromWorld("Quillbrook\\gfx\\icons\\point.cur", Qt::PointingHandCursor);
}

QCursor noDrop() {
    return fromWorld("Quillbrook\\gfx\\icons\\nodrop1.cur", Qt::ForbiddenCursor);
}

} // namespace qb::cursors
