#pragma once
// Timers and queued calls on the Qt UI thread; plain threads for the workers.
#include <QObject>
#include <map>

#include "platform/event_loop.h"

class QTimer;

namespace vx {

class QtEventLoop : public QObject, public IEventLoop {
 public:
  void ArmTimer(int id, int ms) override;
  // Queued on this object: calls still waiting when it is destroyed are dropped.
  void RunOnUiThread(std::function<void()> call) override;
  bool StartThread(std::function<void()> body) override { return StartDetachedThread(std::move(body)); }

 private:
  std::map<int, QTimer*> timers;
};

}  // namespace vx
