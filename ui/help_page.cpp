/*
 * Completes the page shell's controls with a label font, two etched lines and a mail link, and
 * records each new control in controls under its id. The shell's OnInitDialog comes first because
 * Control(1074) is looked up here but not created here.
 */
#include <QFrame>

#include "engine/constants.h"
#include "ui/custom_controls.h"
#include "ui/pages.h"

CHelpDialog::CHelpDialog() : CPageShell("helpPage", 689, 388) {}

void CHelpDialog::OnInitDialog(int height) {
  CPageShell::OnInitDialog(height);
  QFont labelFont(QStringLiteral("Helvetica"));
  // Half the caption height, rounded up (31 gives 16); setPixelSize needs at least 1.
  labelFont.setPixelSize(std::max(1, (captionHeight + 1) / 2));
  Control(1074)->setFont(labelFont);

  auto etchedLine = [this](int id, QFrame::Shape shape, QRect place) {
    auto* line = new QFrame(this);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(place);
    controls[id] = line;
  };
  // One pixel is added on both sides to make room for a sunken line, which is two pixels thick:
  // here a height of 1 grows to 3.
  etchedLine(1095, QFrame::HLine, DialogRect(7, 161, 669, 1).adjusted(0, -1, 0, 1));
  etchedLine(1096, QFrame::VLine, DialogRect(674, 26, 1, 136).adjusted(-1, 0, 1, 0));

  auto* contact = new CHyperLink(QStringLiteral("Contact Us: ") + QString::fromWCharArray(vx::kContactMailbox), this);
  contact->setObjectName(QStringLiteral("control1094"));
  contact->backgroundColour = pageColour;
  contact->linkUrl = QStringLiteral("mailto:") + QString::fromWCharArray(vx::kContactMailbox);
  contact->captionHeight = captionHeight;
  QFont linkFont(QStringLiteral("Helvetica"));
  linkFont.setPointSizeF(9.5);
  contact->setFont(linkFont);
  contact->setGeometry(DialogRect(7, 165, 261, 16));
  controls[1094] = contact;
}
