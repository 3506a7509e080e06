// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map frmMap: the rooms the player knows with their exits and the
// connections between them, the room the player is in, and a note for every
// room.  It works from files: it reads the state file and the room records
// each time it becomes active, and writes changed notes back into the state
// file and the notes hand-back file, ticking chkNotes so that the game screen
// takes them in on its next activation.  What is drawn comes from the core's
// MapLayout; this screen paints it and routes the events.
#include "app/frame_window.h"
#include "engine/map_layout.h"

#include <QCursor>

#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace qb {

class Shell;
class PictureBox;
class LabelButton;

// The map picture: the artwork, then the layout's shapes at the screen's
// scale.  Pointer moves and left-button releases are reported in twips.
class MapPicture : public QWidget {
    Q_OBJECT
  public:
    explicit MapPicture(QWidget* parent);
    void setMapLayout(const MapLayout* layout);
    // The room whose square carries the selection mark (0: none).
    void setSelectedRoom(int room);
    int selectedRoom() const { return selectedRoom_; }
    // Twips of the picture to widget pixels and back.
    QPointF toPixels(MapPoint twips) const;
    MapPoint toTwips(QPointF pixels) const;

  signals:
    void moved(qb::MapPoint twips);
    void released(qb::MapPoint twips);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const MapLayout* layout_ = nullptr;
    int selectedRoom_ = 0;
};

class FrmMap : public Screen {
    Q_OBJECT
  public:
    explicit FrmMap(Shell& shell);
    ~FrmMap() override;
    // Reads both files again, draws, and shows the current room.  A file that
    // cannot be read is reported and the map closes (loaded() is false).
    void activated() override;
    bool loaded() const { return data_ != nullptr; }

    // The controls, by their names.
    MapPicture* picMap() const { return picMap_; }
    QLabel* lblRoomName() const { return lblRoomName_; }
    PictureBox* imgRoomImage() const { return imgRoomImage_; }
    QPlainTextEdit* txtNotes() const { return txtNotes_; }
    LabelButton* lblBack() const { return lblBack_; }
    LabelButton* cornerHotSpot() const { return corner_; }
    PictureBox* decoration() const { return decoration_; }

    const MapLayout* layout() const { return layout_.get(); }
    const MapData* data() const { return data_.get(); }
    int selectedRoom = 0;
    bool notesChanged = false;

    // Shows room r's name, picture and note, and selects it.
    void showRoom(int room);
    // "Return to Game", the corner, Escape and F5.
    void closeMap();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    void pointerMoved(MapPoint twips);
    void pictureReleased(MapPoint twips);
    void notesTextChanged();
    // Stores the box as the note of selectedRoom and writes both files;
    // false (after a message) when they cannot be written.
    // `afterFailure` is added to the message.
    bool storeAndWrite(const char* afterFailure = nullptr);

    Shell& shell_;
    std::unique_ptr<MapData> data_;
    std::unique_ptr<MapLayout> layout_;
    bool closing_ = false;
    bool unsavedNote_ = false;  // the last write failed
    bool closeRefused_ = false; // closing was refused for it, and nothing typed since
    bool settingText_ = false;
    QCursor pointCursor_;

    MapPicture* picMap_ = nullptr;
    PictureBox* decoration_ = nullptr;
    QLabel* lblRoomName_ = nullptr;
    PictureBox* imgRoomImage_ = nullptr;
    QPlainTextEdit* txtNotes_ = nullptr;
    LabelButton* lblBack_ = nullptr;
    LabelButton* corner_ = nullptr;
};

} // namespace qb
