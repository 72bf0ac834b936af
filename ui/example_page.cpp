/*
 * Shows numbered example pictures one at a time, with Previous and Next buttons that wrap around.
 * OnInitDialog has to run first: it counts the files, loads a picture and fixes the rectangle and
 * frame that painting uses from then on. A click changes exampleIndex, and LoadPicture then puts a
 * new picture object in place of the old one.
 */
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/qt/desktop_qt.h"
#include "ui/custom_controls.h"
#include "ui/pages.h"

CExampleDialog::CExampleDialog() : CPageShell("examplePage", 684, 379) { pageColour = QColor(97, 97, 97); }

CExampleDialog::~CExampleDialog() = default;

void CExampleDialog::OnInitDialog(int mainCaptionHeight) {
  CPageShell::OnInitDialog(mainCaptionHeight);
  auto* nextButton = new CCustomButton(this);
  auto* previousButton = new CCustomButton(this);
  nextButton->SetButtonText(QStringLiteral("Next"));
  previousButton->SetButtonText(QStringLiteral("Previous"));
  nextButton->setObjectName(QStringLiteral("control1013"));
  previousButton->setObjectName(QStringLiteral("control1014"));
  controls[1013] = nextButton;
  controls[1014] = previousButton;
  connect(previousButton, &QAbstractButton::clicked, this, &CExampleDialog::OnPrevious);
  connect(nextButton, &QAbstractButton::clicked, this, &CExampleDialog::OnNext);

  exampleFolder = QString::fromStdWString(vx::ProgramFolder()) + QStringLiteral("/AppData/Gif/Example/");
  // The index runs from 0 to this count minus one, so the files must be named example0.gif upward
  // without gaps.
  exampleCount = int(QDir(exampleFolder).entryList({QStringLiteral("*.gif")}, QDir::Files).size());
  const QScreen* screen = QGuiApplication::primaryScreen();
  // A screen 1080 high gives 2/3, which makes the gap of 30 about 20 pixels.
  const double screenScaleY = (screen ? screen->geometry().height() : 1080) / 1620.0;

  picture = std::make_unique<ImageEx>(exampleFolder + QStringLiteral("example%1.gif").arg(exampleIndex));
  pictureHeight = picture->Height();
  pictureWidth = picture->Width();
  const int pageHeight = this->height();
  // A height of 0 would divide by zero below. On a page 600 high, a 400 x 300 picture becomes 480
  // x 360, with its top at (600 - 360) / 3 = 80.
  if (picture->Height() > 0) {
    pictureHeight = int(pageHeight * 0.6);
    pictureWidth = int(pictureHeight * (double(picture->Width()) / picture->Height()));
  }
  pictureLeft = (width() - pictureWidth) / 2;
  pictureTop = (pageHeight - pictureHeight) / 3;
  frameWidth = captionHeight / 5;
  picture->StartAnimation(this, PictureRect());

  // The buttons sit 30 scaled pixels below the orange frame.
  const int dy = int((frameWidth + pictureHeight + pictureTop) + screenScaleY * 30.0);
  // The places across are dialog units, but dy is already in pixels, so it is added after the
  // conversion.
  nextButton->setGeometry(DialogRect(354, 0, 50, 15).translated(0, dy));
  previousButton->setGeometry(DialogRect(278, 0, 50, 15).translated(0, dy));
}

void CExampleDialog::LoadPicture() {
  picture = std::make_unique<ImageEx>(exampleFolder + QStringLiteral("example%1.gif").arg(exampleIndex));
  // Every example is stretched into the rectangle of the first one.
  picture->StartAnimation(this, PictureRect());
  update();
}

void CExampleDialog::OnPrevious() {
  // Frees the old picture before the new one is loaded; the assignment in LoadPicture alone would
  // hold both for a moment.
  picture.reset();
  // Adding exampleCount keeps the remainder from going negative: of 5 pictures, 0 goes to (0 + 5 -
  // 1) % 5 = 4. With no files the index stays as it is.
  if (exampleCount != 0) exampleIndex = (exampleIndex + exampleCount - 1) % exampleCount;
  LoadPicture();
}

void CExampleDialog::OnNext() {
  picture.reset();
  if (exampleCount != 0) exampleIndex = (exampleIndex + 1) % exampleCount;
  LoadPicture();
}

void CExampleDialog::PauseAnimation() {
  if (picture) picture->Pause();
}

void CExampleDialog::ResumeAnimation() {
  if (picture) picture->Resume();
}

void CExampleDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), pageColour);
  DrawPictureFrame(painter, PictureRect(), frameWidth);
  if (picture) picture->Draw(painter);
}
