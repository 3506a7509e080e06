// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in pictures (the picture assets of the control form), looked up
// by name and index.  Every picture is an SVG compiled into the program and
// drawn at whatever size its box has, so it stays sharp at every scale.  A
// name or index with no picture gives an empty Picture, which a PictureBox
// shows as a plain framed panel.
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace qb {

class Picture {
  public:
    Picture() = default;
    explicit Picture(QString resource);
    bool isNull() const;
    const QString& resource() const { return resource_; }
    // The picture's own size in pixels at the base scale.
    QSize baseSize() const;
    // Draws the picture stretched over `target`; a null picture draws the
    // plain framed panel.
    void paint(QPainter& painter, const QRectF& target) const;

  private:
    QString resource_;
    std::shared_ptr<QSvgRenderer> renderer_;
};

namespace pictures {

constexpr int kRoomPictures = 49;        // picRm(1) .. picRm(49)
constexpr int kAlternativePictures = 28; // picAlt(1) .. picAlt(28)

Picture picRm(int room);
Picture picAlt(int number);
Picture picDark();
Picture picBck();  // title screen background
Picture picBck2(); // game screen background
// Any other built-in picture by its resource name without the ".svg", e.g.
// "backgrounds/story", "buttons/menu", "panels/quit", "splash", "icons/app".
Picture named(const QString& name);

// The resource name of picRm(n) / picAlt(n) ("rooms/room_07"), whether or not
// it exists.
QString roomName(int room);
QString alternativeName(int number);

// The plain framed panel that stands in for a missing picture.
void paintPlainPanel(QPainter& painter, const QRectF& target);

} // namespace pictures

// A picture box: draws its picture stretched to its own size.  With a fixed
// drawing size the picture is drawn at that size from the top left and the
// box cuts it off at its own edges (the unrolling title menu).
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }
    void setDrawSize(QSize size) {
        drawSize_ = size;
        update();
    }

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    Picture picture_;
    QSize drawSize_;
    // The picture rendered once at the box's size; redrawn when either changes.
    QPixmap cache_;
    QString cacheKey_;
};

} // namespace qb
