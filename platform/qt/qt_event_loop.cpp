/*
 * Timers and handed-over calls both run from the event loop of this object's thread.
 */
#include "platform/qt/qt_event_loop.h"

#include <QMetaObject>
#include <QTimer>

namespace vx {

void QtEventLoop::ArmTimer(int id, int ms) {
  QTimer*& timer = timers[id];
  if (timer == nullptr) {
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id] { TimerFired(id); });
  }
  // Restarts a timer still pending: 50 ms, armed again at 30, fires once, at 80.
  timer->start(ms);
}

void QtEventLoop::RunOnUiThread(std::function<void()> call) {
  QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

}  // namespace vx
