#pragma once
// One running copy per user: a lock file and a local socket in the runtime folder, both named
// after the mutex "rlkVastrodeMutex". A second copy asks the first to restore its window, and ends
// once the first says it did. A first copy that is ending no longer answers: the second waits for
// it to go, then runs in its place.
#include <QObject>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

class QLocalServer;
class QLockFile;

namespace vx {

class CSingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Outcome { kFirst, kAnotherRuns, kNoLock };

  CSingleInstance();
  ~CSingleInstance() override;
  // kFirst: this copy runs and listens for later starts. kAnotherRuns: the running copy has
  // restored its window, or answered neither that nor by going within endingWait. kNoLock: the
  // lock could not be made; run unprotected.
  Outcome Claim(std::chrono::milliseconds endingWait);
  // Any thread, as this copy begins to end: later starts are no longer answered, and wait for this
  // copy to go.
  void GiveWay();

 signals:
  void restoreRequested();

 private:
  // Asks the running copy to restore its window; true once it says it did.
  bool AskToRestore();

  std::unique_ptr<QLockFile> lock;
  std::unique_ptr<QLocalServer> server;
  QString serverPath;
  // The same for a thread that must not call into the toolkit.
  std::string serverFile;
  std::atomic<bool> givingWay{false};
};

}  // namespace vx
