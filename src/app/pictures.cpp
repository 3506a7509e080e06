// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pictures.h"

#include "app/palette.h"

#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSvgRenderer>

#include <cmath>

namespace qb {

namespace {

// Renderers are parsed once and shared by every box that shows the picture.
std::shared_ptr<QSvgRenderer> rendererFor(const QString& resource) {
    // Failures are cached as null pointers too, so a missing picture is looked for only once.
    // Entries stay until the program ends, and there is no lock, so pictures must be created on
    // one thread.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(resource);
    if (it != cache.end()) return *it;
    std::shared_ptr<QSvgRenderer> r;
    if (QFile::exists(resource)) {
        r = std::make_shared<QSvgRenderer>(resource);
        // An unreadable drawing ends up like a missing one, so isNull() covers both cases.
        if (!r->isValid()) r.reset();
    }
    cache.insert(resource, r);
    return r;
}

QString twoDigits(int n) {
    // 7 becomes "07" and 12 stays "12"; longer numbers are not cut.
    return QString::number(n).rightJustified(2, '0');
}

} // namespace

// The renderer is looked up through the member, because the parameter has been moved from. This
// needs resource_ to be declared before renderer_, as members are initialised in that order.
Picture::Picture(QString resource)
    : resource_(std::move(resource)), renderer_(rendererFor(resource_)) {}

bool Picture::isNull() const {
    return !renderer_;
}

QSize Picture::baseSize() const {
    // Without a picture the size is invalid, not zero by zero, so callers can test it with
    // isValid().
    return renderer_ ? renderer_->defaultSize() : QSize();
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    // A null picture still paints something visible; a caller that wants nothing there must check
    // isNull() first, as the glyph row does.
    if (renderer_)
        renderer_->render(&painter, target);
    else
        pictures::paintPlainPanel(painter, target);
}

namespace pictures {

QString roomName(int room) {
    return "rooms/room_" + twoDigits(room);
}
QString alternativeName(int number) {
    return "alt/alt_" + twoDigits(number);
}

Picture named(const QString& name) {
    // Names are relative to the resource root and carry no extension. An empty name, or one that
    // could climb out of its folder, gives a null picture.
    if (name.isEmpty() || name.contains("..")) return {};
    return Picture(":/" + name + ".svg");
}

Picture picRm(int room) {
    // Room numbers start at 1 and the upper limit is included; anything else gives a null picture.
    if (room < 1 || room > kRoomPictures) return {};
    return named(roomName(room));
}

Picture picAlt(int number) {
    if (number < 1 || number > kAlternativePictures) return {};
    return named(alternativeName(number));
}

Picture picDark() {
    return named("rooms/dark");
}
Picture picBck() {
    return named("backgrounds/title");
}
Picture picBck2() {
    return named("backgrounds/game");
}

void paintPlainPanel(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.fillRect(target, palette::kBeige);
    // A brown frame about 1/120 of the height wide, at least one pixel.
    const qreal w = std::max<qreal>(1.0, std::round(target.height() / 120.0));
    const QColor& brown = palette::kBrown;
    painter.fillRect(QRectF(target.left(), target.top(), target.width(), w), brown);
    // QRectF::bottom() is top plus height, so no + 1 is needed here, unlike with the QRect in
    // FrameBox.
    painter.fillRect(QRectF(target.left(), target.bottom() - w, target.width(), w), brown);
    painter.fillRect(QRectF(target.left(), target.top(), w, target.height()), brown);
    painter.fillRect(QRectF(target.right() - w, target.top(), w, target.height()), brown);
    painter.restore();
}

} // namespace pictures

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    // A valid drawSize_ replaces the widget's size, so a picture can be drawn larger than its box
    // and be cut off at the edge.
    const QSize size = drawSize_.isValid() ? drawSize_ : this->size();
    if (size.isEmpty()) return;
    const qreal dpr = devicePixelRatioF();
    // The key names the picture as well as its size and pixel ratio, so setPicture() need not
    // clear the cache, and setting the same picture again reuses it.
    const QString key = picture_.resource() + '@' + QString::number(size.width()) + 'x' +
                        QString::number(size.height()) + '@' + QString::number(dpr);
    if (key != cacheKey_ || cache_.isNull()) {
        // The pixmap is sized in device pixels while the painter keeps working in widget units: a
        // 100 x 50 box at ratio 2 gets 200 x 100 pixels, and the vector drawing stays sharp.
        cache_ = QPixmap(size * dpr);
        cache_.setDevicePixelRatio(dpr);
        // A new pixmap has undefined contents, and a drawing may leave parts uncovered; those must
        // let the background show.
        cache_.fill(Qt::transparent);
        QPainter cp(&cache_);
        cp.setRenderHint(QPainter::Antialiasing);
        cp.setRenderHint(QPainter::SmoothPixmapTransform);
        picture_.paint(cp, QRectF(QPointF(0, 0), QSizeF(size)));
        cacheKey_ = key;
    }
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawPixmap(0, 0, cache_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the box does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers press, release, double-click, release, so a left double click emits clicked()
    // both before and after this signal. Handlers of both must allow for that.
    emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace qb
