#include "platform/qt/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "platform/desktop.h"

namespace vx {

namespace {
const char* const kMutexName = "rlkVastrodeMutex";
const QByteArray kRestoreMessage = "restore\n";
const QByteArray kRestoredAnswer = "restored\n";
// How long a running copy has to answer: it may still be starting, its window not yet made.
constexpr int kAnswerWaitMs = 2000;
// Between two looks at a copy that holds the lock and does not answer.
constexpr int kLockPollMs = 100;

QString RuntimePath(const QString& name) {
  return QDir(QString::fromStdString(RuntimeFolder().string())).filePath(name);
}
}  // namespace

CSingleInstance::CSingleInstance() = default;
CSingleInstance::~CSingleInstance() = default;

CSingleInstance::Outcome CSingleInstance::Claim(std::chrono::milliseconds endingWait) {
  serverPath = RuntimePath(kMutexName);
  lock = std::make_unique<QLockFile>(RuntimePath(QString(kMutexName) + ".lock"));
  // Only a dead holder makes the lock stale, never its age: the first copy runs for days.
  lock->setStaleLockTime(0);
  const auto deadline = std::chrono::steady_clock::now() + endingWait;
  for (bool askedBefore = false; !lock->tryLock(askedBefore ? kLockPollMs : 0); askedBefore = true) {
    if (lock->error() != QLockFile::LockFailedError) return Outcome::kNoLock;
    // A copy that is starting answers once its window is made; one that is ending, never. When
    // neither comes in time, this one ends all the same, silently.
    if (AskToRestore() || std::chrono::steady_clock::now() >= deadline) return Outcome::kAnotherRuns;
  }
  server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(serverPath);  // a socket left by a copy that died
  server->listen(serverPath);
  serverFile = QFile::encodeName(serverPath).toStdString();
  connect(server.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->readAll().contains(kRestoreMessage.trimmed())) return;
        // Ending: the later start is left to wait for this copy to go.
        if (givingWay) {
          socket->abort();
          return;
        }
        emit restoreRequested();
        socket->write(kRestoredAnswer);
        socket->flush();
      });
    }
  });
  return Outcome::kFirst;
}

bool CSingleInstance::AskToRestore() {
  QLocalSocket socket;
  socket.connectToServer(serverPath);
  if (!socket.waitForConnected(kAnswerWaitMs)) return false;
  socket.write(kRestoreMessage);
  if (!socket.waitForBytesWritten(kAnswerWaitMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kAnswerWaitMs)) return false;
  }
  return socket.readLine() == kRestoredAnswer;
}

void CSingleInstance::GiveWay() {
  givingWay = true;
  // Later starts find no one to ask; one that asked already is not answered. Not through the
  // toolkit: the thread that hears the stop signals calls this.
  if (!serverFile.empty()) ::unlink(serverFile.c_str());
}

}  // namespace vx
