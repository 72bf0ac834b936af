#pragma once
// One running copy per user: a lock file and a local socket in the runtime folder, both named
// after the mutex "rlkVastrodeMutex". A second copy asks the first to restore its window and ends.
#include <QObject>
#include <memory>

class QLocalServer;
class QLockFile;

namespace vx {

class CSingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Outcome { kFirst, kAnotherRuns, kNoLock };

  CSingleInstance();
  ~CSingleInstance() override;
  // kFirst: this copy runs and listens for later starts. kAnotherRuns: the running copy has been
  // asked to restore its window. kNoLock: the lock could not be made; run unprotected.
  Outcome Claim();

 signals:
  void restoreRequested();

 private:
  std::unique_ptr<QLockFile> lock;
  std::unique_ptr<QLocalServer> server;
};

}  // namespace vx
