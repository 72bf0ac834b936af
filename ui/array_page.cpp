/*
 * Opens the matching animation when an example button of the temporary-array page is clicked. A
 * table pairs button ids with file names, and all buttons share one example dialog, which gets its
 * path just before it opens.
 */
#include <QAbstractButton>

#include "platform/qt/desktop_qt.h"
#include "ui/pages.h"

namespace {

struct ExampleButton {
  int id;
  const wchar_t* file;
};

constexpr ExampleButton kExampleButtons[] = {
    {1064, L"tempArrayTC.gif"},
    {1063, L"tempArrayTLQUO.gif"},
    {1065, L"tempArrayTFILE.gif"},
    {1066, L"tempArrayTH.gif"},
};

}  // namespace

CArrayDialog::CArrayDialog()
    : CPageShell("arrayPage", 681, 387), moduleFolder(QString::fromStdWString(vx::ProgramFolder())) {}

QString CArrayDialog::ExamplePath(const wchar_t* file) const {
  return moduleFolder + QStringLiteral("/AppData/Gif/TempArrayExample/") + QString::fromWCharArray(file);
}

void CArrayDialog::OnInitDialog(int height) {
  CPageShell::OnInitDialog(height);
  tempArrayExampleDialog = std::make_unique<CTempArrayExampleDialog>(this, captionHeight);
  for (const ExampleButton& button : kExampleButtons) {
    // The cast is unchecked, so each id in the table must belong to a QAbstractButton.
    auto* control = static_cast<QAbstractButton*>(Control(button.id));
    const QString path = ExamplePath(button.file);
    connect(control, &QAbstractButton::clicked, this, [this, path] {
      tempArrayExampleDialog->gifPath = path;
      tempArrayExampleDialog->Open();
    });
  }
}
