#include "ui/desktop_notice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QVariantMap>

#include "ui/tray.h"

void ShowDesktopNotice(CTrayIcon* tray, const std::wstring& text, std::function<void(bool taken)> handedOver) {
  const QString body = QString::fromStdWString(text);
  QPointer<CTrayIcon> fallback(tray);
  auto balloon = [fallback, body] {
    if (fallback) fallback->ShowMessage(body);
  };
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    balloon();
    if (handedOver) handedOver(false);
    return;
  }
  QDBusMessage notify = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  notify << QStringLiteral("Vastrode") << uint(0) << QString() << QStringLiteral("Vastrode") << body << QStringList()
         << QVariantMap() << int(-1);
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, balloon, handedOver] {
    // No notification service answers: the tray icon says it instead.
    const bool taken = !watcher->isError();
    if (!taken) balloon();
    watcher->deleteLater();
    if (handedOver) handedOver(taken);
  });
}
