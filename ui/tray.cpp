/*
 * Turns clicks on the tray icon and its menu into calls of the functions handed in as TrayActions.
 * All five must be set, since calling an empty std::function throws. The constructor only wires
 * things up; the icon appears once Add is called.
 */
#include "ui/tray.h"

#include <QMenu>
#include <QSystemTrayIcon>

CTrayIcon::CTrayIcon(const QIcon& trayIcon, TrayActions trayActions)
    : actions(std::move(trayActions)), menu(std::make_unique<QMenu>()), icon(std::make_unique<QSystemTrayIcon>(trayIcon)) {
  icon->setToolTip(QStringLiteral("Vastrode"));
  menu->addAction(QStringLiteral("Tutorial"), this, [this] { actions.openTutorial(); });
  menu->addAction(QStringLiteral("Vastrode Website"), this, [this] { actions.openWebsite(); });
  menu->addAction(QStringLiteral("About Vastrode..."), this, [this] { actions.showAbout(); });
  menu->addAction(QStringLiteral("Exit"), this, [this] { actions.exit(); });
  // The icon does not take ownership of the menu. Members are destroyed in reverse order of
  // declaration, so the icon goes before the menu it points to.
  icon->setContextMenu(menu.get());
  // Many tray hosts report no double click, so a single click counts as one.
  connect(icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) actions.activate();
  });
}

CTrayIcon::~CTrayIcon() { Remove(); }

void CTrayIcon::Add() { icon->show(); }

void CTrayIcon::Remove() { icon->hide(); }

void CTrayIcon::ShowMessage(const QString& text) { icon->showMessage(QStringLiteral("Vastrode"), text, QSystemTrayIcon::Warning); }
