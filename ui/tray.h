#pragma once
// The tray icon with the tip "Vastrode" and its menu: Tutorial, Vastrode Website,
// About Vastrode..., Exit, in this order.
#include <QObject>
#include <functional>
#include <memory>

class QIcon;
class QMenu;
class QString;
class QSystemTrayIcon;

struct TrayActions {
  std::function<void()> activate;  // a click or double click on the icon
  std::function<void()> openTutorial;
  std::function<void()> openWebsite;
  std::function<void()> showAbout;
  std::function<void()> exit;
};

class CTrayIcon : public QObject {
 public:
  CTrayIcon(const QIcon& icon, TrayActions actions);
  ~CTrayIcon() override;
  void Add();
  void Remove();
  // A balloon from the icon, for tray hosts that show one.
  void ShowMessage(const QString& text);
  QMenu* Menu() { return menu.get(); }

 private:
  TrayActions actions;
  std::unique_ptr<QMenu> menu;
  std::unique_ptr<QSystemTrayIcon> icon;
};
