// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/map_screen.h"

#include "app/control_flags.h"
#include "app/cursors.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "app/scroll_bars.h"
#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "screens/game_screen.h"
#include "screens/shell.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <cmath>
#include <filesystem>

namespace qb {

namespace {

using palette::kBeige;
using palette::kBrown;
using palette::kDarkGrey;
const QColor kGrey(0x80, 0x80, 0x80); // lines of the map drawing

// Where the controls stand, in twips.
namespace place {
using metrics::TwipsRect;
constexpr TwipsRect kCompass{720, 480, 1635, 1710}; // imgDecoration
constexpr TwipsRect kRoomName{9000, 1380, 2145, 315};
constexpr TwipsRect kRoomImage{9000, 1605, 2145, 1410};
// The dark bars either side of the notes.
constexpr TwipsRect kNotesBars[2] = {{9000, 3480, 135, 3015}, {11040, 3480, 135, 3015}};
constexpr TwipsRect kNotes{9120, 3480, 1935, 3015};
// Wholly on the notes' parchment: reaching over its edge onto the dark
// ground it read as disabled.
constexpr TwipsRect kBack{8820, 8040, 2655, 375};
constexpr TwipsRect kCloseCorner{11640, 0, 375, 300};
// The selected room's mark, in the map drawing's twips: a room square's
// half side and a margin.
constexpr int kMarkHalfSide = 185 + 75;
} // namespace place

QColor colourOf(MapColour c) {
    switch (c) {
    case MapColour::Grey:
        return kGrey;
    case MapColour::Brown:
        return kBrown;
    case MapColour::Beige:
        return kBeige;
    case MapColour::White:
        return Qt::white;
    case MapColour::Foreground:
        break;
    }
    return Qt::black;
}

QString screenText(const std::string& cp1250) {
    return QString::fromStdString(toUtf8(cp1250));
}

// The notes box's text with its line breaks as carriage return and line feed
// (the form the files know), and back.
std::string boxToNote(const QString& box) {
    QString text = box;
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return fromUtf8(text.toStdString());
}

QString noteToBox(const std::string& cp1250) {
    QString text = screenText(cp1250);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

constexpr const char* kNoteKeptOpen =
    "The map stays open so that your note is not lost. Close the map again to leave "
    "without saving the note.";
constexpr const char* kNoteLeftBehind = "The note is not saved.";

} // namespace

// ---------------------------------------------------------------- map picture

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("picMap");
    setMouseTracking(true);
    // A click here takes the keyboard focus from the notes box, which stores
    // the note being typed.
    setFocusPolicy(Qt::ClickFocus);
}

void MapPicture::setMapLayout(const MapLayout* layout) {
    layout_ = layout;
    update();
}

QPointF MapPicture::toPixels(MapPoint twips) const {
    return {twips.x * double(width()) / metrics::kScreenWidthTw,
            twips.y * double(height()) / metrics::kScreenHeightTw};
}

MapPoint MapPicture::toTwips(QPointF pixels) const {
    return {int(std::lround(pixels.x() * metrics::kScreenWidthTw / std::max(1, width()))),
            int(std::lround(pixels.y() * metrics::kScreenHeightTw / std::max(1, height())))};
}

void MapPicture::setSelectedRoom(int room) {
    selectedRoom_ = room;
    update();
}

void MapPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kDarkGrey);
    pictures::named("panels/map").paint(p, QRectF(rect()));
    if (!layout_) return;
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel of the base screen, at least one device pixel.
    const double pen = std::max(1.0, std::round(metrics::scale()));
    // Places snap to the pixel grid (half a pixel in for odd pen widths) so
    // that straight lines and box edges stay sharp.
    const double half = std::fmod(pen, 2.0) == 1.0 ? 0.5 : 0.0;
    auto at = [&](MapPoint t) {
        const QPointF f = toPixels(t);
        return QPointF(std::round(f.x()) + half, std::round(f.y()) + half);
    };
    for (const MapShape& s : layout_->shapes()) {
        const QColor colour = colourOf(s.colour);
        switch (s.kind) {
        case MapShape::Kind::FilledBox: {
            const QPointF a = toPixels(s.from), b = toPixels(s.to);
            p.fillRect(QRectF(QPointF(std::round(a.x()), std::round(a.y())),
                              QPointF(std::round(b.x()) + 1, std::round(b.y()) + 1)),
                       colour);
            break;
        }
        case MapShape::Kind::BoxOutline:
            p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(at(s.from), at(s.to)));
            break;
        case MapShape::Kind::Line:
            p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(at(s.from), at(s.to));
            break;
        case MapShape::Kind::Circle: {
            p.setPen(QPen(colour, pen));
            p.setBrush(Qt::NoBrush);
            const QPointF c = toPixels(s.from);
            const double r = s.radius * double(width()) / metrics::kScreenWidthTw;
            p.drawEllipse(c, r, r);
            break;
        }
        case MapShape::Kind::Label: {
            p.setPen(colour);
            p.setFont(metrics::screenFont("Arial", s.points));
            const QPointF a = toPixels(s.from);
            p.drawText(QRectF(a, QSizeF(width() - a.x(), height() - a.y())),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, screenText(s.text));
            break;
        }
        }
    }
    // The selected room: a thick dark red frame around its square(s).
    if (const MapRoom* r = layout_->room(selectedRoom_)) {
        p.setPen(QPen(palette::kDarkRed, 3 * pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        constexpr int kMark = place::kMarkHalfSide;
        for (const auto& centre : {r->centre, r->second})
            if (centre)
                p.drawRect(QRectF(at({centre->x - kMark, centre->y - kMark}),
                                  at({centre->x + kMark, centre->y + kMark})));
    }
}

void MapPicture::mouseMoveEvent(QMouseEvent* event) {
    emit moved(toTwips(event->position()));
    QWidget::mouseMoveEvent(event);
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit released(toTwips(event->position()));
    QWidget::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- the map

FrmMap::FrmMap(Shell& shell)
    : Screen(shell.frame(), metrics::kScreenWidthTw, metrics::kScreenHeightTw), shell_(shell) {
    setObjectName("frmMap");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kDarkGrey);
    setPalette(pal);
    pointCursor_ = cursors::point();
    buildControls();
    // Loading: the screen is centred.
    centreInFrame();
}

FrmMap::~FrmMap() = default;

void FrmMap::buildControls() {
    using metrics::rectTw;
    picMap_ = new MapPicture(this);
    picMap_->setGeometry(rect());
    connect(picMap_, &MapPicture::moved, this, &FrmMap::pointerMoved);
    connect(picMap_, &MapPicture::released, this, &FrmMap::pictureReleased);

    decoration_ = new PictureBox(picMap_);
    decoration_->setObjectName("imgDecoration");
    decoration_->setGeometry(rectTw(place::kCompass));
    decoration_->setPicture(pictures::named("panels/compass"));
    decoration_->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblRoomName_ = new QLabel(picMap_);
    lblRoomName_->setObjectName("lblRoomName");
    lblRoomName_->setGeometry(rectTw(place::kRoomName));
    lblRoomName_->setFont(metrics::screenFont("Arial", 9.75, true));
    lblRoomName_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLabelColours(lblRoomName_, kBeige, kDarkGrey);
    lblRoomName_->setAttribute(Qt::WA_TransparentForMouseEvents);

    imgRoomImage_ = new PictureBox(picMap_);
    imgRoomImage_->setObjectName("imgRoomImage");
    imgRoomImage_->setGeometry(rectTw(place::kRoomImage));
    imgRoomImage_->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (const metrics::TwipsRect& at : place::kNotesBars) {
        auto* bar = new QWidget(picMap_);
        bar->setGeometry(rectTw(at));
        bar->setAutoFillBackground(true);
        QPalette bp = bar->palette();
        bp.setColor(QPalette::Window, kDarkGrey);
        bar->setPalette(bp);
    }

    txtNotes_ = new QPlainTextEdit(picMap_);
    txtNotes_->setObjectName("txtNotes");
    txtNotes_->setGeometry(rectTw(place::kNotes));
    txtNotes_->setFrameShape(QFrame::NoFrame);
    txtNotes_->setFont(metrics::screenFont("MS Sans Serif", 9.75));
    txtNotes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtNotes_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    styleScrollBars(txtNotes_);
    txtNotes_->setContextMenuPolicy(Qt::NoContextMenu);
    txtNotes_->document()->setDocumentMargin(0);
    {
        QPalette np = txtNotes_->palette();
        np.setColor(QPalette::Base, kDarkGrey);
        np.setColor(QPalette::Text, kBeige);
        np.setColor(QPalette::Highlight, kBeige);
        np.setColor(QPalette::HighlightedText, kDarkGrey);
        txtNotes_->setPalette(np);
    }
    txtNotes_->setMouseTracking(true);
    txtNotes_->viewport()->setMouseTracking(true);
    connect(txtNotes_, &QPlainTextEdit::textChanged, this, &FrmMap::notesTextChanged);

    lblBack_ = new LabelButton("Return to Game", picMap_);
    lblBack_->setObjectName("lblBack");
    lblBack_->setGeometry(rectTw(place::kBack));
    lblBack_->setFont(metrics::screenFont("Arial", 14.25));
    lblBack_->setAlignment(Qt::AlignCenter);
    lblBack_->setFrameShape(QFrame::Box);
    lblBack_->setLineWidth(1);
    setLabelColours(lblBack_, palette::kBrownText, kBeige);
    lblBack_->setBoldOnHover(true);
    connect(lblBack_, &LabelButton::clicked, this, &FrmMap::closeMap);

    corner_ = new LabelButton(QString(), picMap_);
    corner_->setObjectName("cornerHotSpot");
    corner_->setGeometry(rectTw(place::kCloseCorner));
    connect(corner_, &LabelButton::clicked, this, &FrmMap::closeMap);

    // Escape and F5 close the map from the picture and from the notes box;
    // the notes box losing the focus stores its note; moves over the notes
    // box and the window show "Return to Game" in regular weight.
    picMap_->installEventFilter(this);
    txtNotes_->installEventFilter(this);
    txtNotes_->viewport()->installEventFilter(this);
    setMouseTracking(true);
    setFocusProxy(picMap_);
}

void FrmMap::activated() {
    const std::filesystem::path root = std::filesystem::current_path();
    try {
        auto data = std::make_unique<MapData>(readMapData(root));
        auto layout = std::make_unique<MapLayout>(*data);
        picMap_->setMapLayout(layout.get());
        data_ = std::move(data);
        layout_ = std::move(layout);
    } catch (const DataError& e) {
        picMap_->setMapLayout(nullptr);
        layout_.reset();
        data_.reset();
        platform().showMessage(MessageIcon::Error, screenText(e.what()));
        closeMap();
        return;
    }
    // A note that could not be written is still the player's text in the box.
    if (!unsavedNote_) showRoom(data_->state.currentRoom);
}

void FrmMap::showRoom(int room) {
    if (!data_) return;
    selectedRoom = room;
    const MapRoom* r = layout_->room(room);
    lblRoomName_->setText(r ? screenText(r->name) : QString());
    // The room the player stands in looks as the game screen shows it now
    // (a picture the story changed, darkness); other rooms as first seen.
    FrmGameEnvironment* game = shell_.game();
    if (game && game->game() && room == data_->state.currentRoom)
        imgRoomImage_->setPicture(game->imgRoomPicture()->picture());
    else
        imgRoomImage_->setPicture(pictures::picRm(room));
    picMap_->setSelectedRoom(room);
    const std::string note = room >= 0 && room < kRoomNoteCells ? data_->state.roomNotes[room] : "";
    // Putting the note into the box is a change of the box like any other.
    txtNotes_->setPlainText(noteToBox(decodeNote(note)));
}

void FrmMap::notesTextChanged() {
    notesChanged = true;
    if (settingText_) return;
    closeRefused_ = false;
    // At most kMaxNoteLength characters, a line break counting as two.
    const std::string text = boxToNote(txtNotes_->toPlainText());
    const std::string clipped = clipNote(text);
    if (clipped.size() == text.size()) return;
    settingText_ = true;
    txtNotes_->setPlainText(noteToBox(clipped));
    txtNotes_->moveCursor(QTextCursor::End);
    settingText_ = false;
}

bool FrmMap::storeAndWrite(const char* afterFailure) {
    if (!data_) return false;
    storeNote(*data_, selectedRoom, boxToNote(txtNotes_->toPlainText()));
    try {
        writeMapData(*data_);
    } catch (const DataError& e) {
        // The note stays in the box (activation keeps it there) until a
        // write succeeds or the player leaves the map knowingly.
        unsavedNote_ = true;
        QString message = screenText(e.what());
        if (afterFailure) message += QChar('\n') + QString::fromUtf8(afterFailure);
        platform().showMessage(MessageIcon::Error, message);
        return false;
    }
    unsavedNote_ = false;
    notesChanged = false;
    frmControl().chkNotes = true;
    return true;
}

void FrmMap::closeMap() {
    if (closing_) return;
    closing_ = true;
    if (notesChanged && data_) {
        // A note that cannot be written keeps the map open once, with the
        // note in its box; closing again leaves without it.
        if (!closeRefused_) {
            if (!storeAndWrite(kNoteKeptOpen)) {
                closeRefused_ = true;
                closing_ = false;
                return;
            }
        } else {
            storeAndWrite(kNoteLeftBehind);
        }
    }
    shell_.closeOverGame(this);
}

void FrmMap::pointerMoved(MapPoint twips) {
    lblBack_->setBold(false);
    const bool overRoom = layout_ && layout_->roomAt(twips) != 0;
    picMap_->setCursor(overRoom ? pointCursor_ : QCursor(Qt::ArrowCursor));
}

void FrmMap::pictureReleased(MapPoint twips) {
    if (!layout_) return;
    if (int room = layout_->roomAt(twips)) showRoom(room);
}

bool FrmMap::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_F5) {
            closeMap();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // After a refused close the player has been told; nothing is typed yet.
        if (watched == txtNotes_ && notesChanged && !closing_ && !closeRefused_) storeAndWrite();
        break;
    case QEvent::MouseMove:
        if (watched == txtNotes_->viewport()) lblBack_->setBold(false);
        break;
    default:
        break;
    }
    return Screen::eventFilter(watched, event);
}

void FrmMap::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F5) {
        closeMap();
        return;
    }
    Screen::keyPressEvent(event);
}

} // namespace qb
