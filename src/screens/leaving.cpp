// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/leaving.h"

#include "app/frame_window.h"
#include "app/platform.h"
#include "common/end_signals.h"
#include "screens/game_screen.h"
#include "screens/shell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <unistd.h>

namespace qb {

namespace {

// Keeps the running game when the program ends by a closed frame window, by the application
// quitting or by a signal. One object filters the frame's events, listens to aboutToQuit and reads
// signal numbers from a descriptor, and each route calls keep() before it goes on.
class LeavingWatch : public QObject {
  public:
    explicit LeavingWatch(Shell& shell) : QObject(&shell), shell_(shell) {
        shell.frame()->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { keep(); });
        const int endSignals = watchEndSignals();
        // With a negative descriptor signals go unwatched, while the other two routes still work.
        if (endSignals >= 0) {
            auto* notifier = new QSocketNotifier(endSignals, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this, endSignals] {
                unsigned char signal = 0;
                // One byte carries one signal number; without it nothing is kept or ended.
                if (::read(endSignals, &signal, 1) != 1) return;
                keep();
                endAsSignalled(signal);
            });
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == shell_.frame() && event->type() == QEvent::Close) {
            keep();
            platform().endProgram(0);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void keep() {
        if (FrmGameEnvironment* game = shell_.game()) game->keepGame();
    }
    Shell& shell_;
};

} // namespace

void keepGameOnLeaving(Shell& shell) {
    // The shell is the QObject parent and deletes the watch.
    new LeavingWatch(shell);
}

} // namespace qb
