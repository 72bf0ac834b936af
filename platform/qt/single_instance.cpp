#include "platform/qt/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "platform/desktop.h"

namespace vx {

namespace {
const char* const kMutexName = "rlkVastrodeMutex";
const QByteArray kRestoreMessage = "restore\n";

QString RuntimePath(const QString& name) {
  return QDir(QString::fromStdString(RuntimeFolder().string())).filePath(name);
}
}  // namespace

CSingleInstance::CSingleInstance() = default;
CSingleInstance::~CSingleInstance() = default;

CSingleInstance::Outcome CSingleInstance::Claim() {
  lock = std::make_unique<QLockFile>(RuntimePath(QString(kMutexName) + ".lock"));
  // Only a dead holder makes the lock stale, never its age: the first copy runs for days.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    if (lock->error() != QLockFile::LockFailedError) return Outcome::kNoLock;
    QLocalSocket socket;
    socket.connectToServer(RuntimePath(kMutexName));
    // The first copy may still be starting: then this one ends all the same, silently.
    if (socket.waitForConnected(1000)) {
      socket.write(kRestoreMessage);
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
    }
    return Outcome::kAnotherRuns;
  }
  server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(RuntimePath(kMutexName));  // a socket left by a copy that died
  server->listen(RuntimePath(kMutexName));
  connect(server.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->readAll().contains(kRestoreMessage.trimmed())) emit restoreRequested();
      });
    }
  });
  return Outcome::kFirst;
}

}  // namespace vx
