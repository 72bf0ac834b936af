/*
 * Sends notices over D-Bus in two ways that share one message: ShowDesktopNotice asks without
 * waiting and falls back to the tray icon, while TellBeforeEnding blocks for a bounded time and
 * just reports the outcome.
 */
#include "ui/desktop_notice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QVariantMap>

#include "ui/tray.h"

namespace {

QDBusMessage Notification(const QString& body) {
  QDBusMessage notify = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  // The argument types make up the signature the service expects, hence uint(0) and int(-1): 0
  // replaces no earlier notice, -1 leaves the duration to the service.
  notify << QStringLiteral("Vastrode") << uint(0) << QString() << QStringLiteral("Vastrode") << body << QStringList()
         << QVariantMap() << int(-1);
  return notify;
}

}  // namespace

void ShowDesktopNotice(CTrayIcon* tray, const std::wstring& text) {
  const QString body = QString::fromStdWString(text);
  // The answer may come after the tray icon is gone; the QPointer is then null and the balloon is
  // skipped.
  QPointer<CTrayIcon> fallback(tray);
  auto balloon = [fallback, body] {
    if (fallback) fallback->ShowMessage(body);
  };
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    balloon();
    return;
  }
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(Notification(body)));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, balloon] {
    // No notification service answers: the tray icon says it instead.
    if (watcher->isError()) balloon();
    watcher->deleteLater();
  });
}

bool TellBeforeEnding(const std::wstring& text, std::chrono::milliseconds wait) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  // The bus has a thread of its own: the answer is waited for without the event loop.
  const QDBusMessage answer = bus.call(Notification(QString::fromStdWString(text)), QDBus::Block, int(wait.count()));
  // An error or a timeout yields an error message instead, so both count as false.
  return answer.type() == QDBusMessage::ReplyMessage;
}
