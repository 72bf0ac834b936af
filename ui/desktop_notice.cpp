#include "ui/desktop_notice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QVariantMap>

#include "ui/tray.h"

void ShowDesktopNotice(CTrayIcon* tray, const std::wstring& text) {
  const QString body = QString::fromStdWString(text);
  QPointer<CTrayIcon> fallback(tray);
  auto balloon = [fallback, body] {
    if (fallback) fallback->ShowMessage(body);
  };
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    balloon();
    return;
  }
  QDBusMessage notify = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  notify << QStringLiteral("Vastrode") << uint(0) << QString() << QStringLiteral("Vastrode") << body << QStringList()
         << QVariantMap() << int(-1);
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, balloon] {
    // No notification service answers: the tray icon says it instead.
    if (watcher->isError()) balloon();
    watcher->deleteLater();
  });
}
