/*
 * Produces the example GIFs by feeding sample text to a GoldenSession and painting what goes in
 * and what comes back as pictures of an editor. Each stage is a Step; Animate turns a list of
 * steps into frames with DrawStep and hands them to EncodeAnimatedGif. The copies and the command
 * of one animation go through one session in the order shown, so the result belongs to the steps
 * before it. The public functions return file names with GIF bytes and write nothing to disk.
 */
#include "example_animations.h"

#include <QPainter>

#include "gif_writer.h"
#include "golden_session.h"
#include "ui/help_texts.h"
#include "ui/reference_texts.h"

namespace {

constexpr int kWidth = 720, kHeight = 450;
const QColor kBackground(46, 48, 54), kEditor(250, 250, 246), kInk(30, 30, 30), kCaption(242, 160, 40),
    kSelection(160, 196, 250), kCommand(20, 90, 200);

struct Step {
  QString caption;
  QString text;  // lines separated by "\n"
  bool selected = false;
  // In hundredths of a second, the unit a GIF stores: 150 shows the frame for 1.5 seconds.
  int delayHundredths = 150;
};

// Paints one frame from top to bottom: title, caption, then the editor area with the text. Drawing
// text on a QImage needs a QGuiApplication, so one must exist before this is called.
QImage DrawStep(const QString& title, const Step& step) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont heading(QStringLiteral("Helvetica"));
  heading.setPixelSize(22);
  heading.setBold(true);
  p.setFont(heading);
  p.setPen(QColor(230, 230, 230));
  p.drawText(QRect(20, 12, kWidth - 40, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
  QFont caption(QStringLiteral("Helvetica"));
  caption.setPixelSize(18);
  p.setFont(caption);
  p.setPen(kCaption);
  p.drawText(QRect(20, 44, kWidth - 40, 26), Qt::AlignLeft | Qt::AlignVCenter, step.caption);

  const QRect editor(20, 80, kWidth - 40, kHeight - 100);
  p.fillRect(editor, kEditor);
  p.setPen(QColor(120, 120, 120));
  // An outline one pixel wide reaches one pixel past the width and height of its rectangle; the
  // shrink keeps it inside the filled area.
  p.drawRect(editor.adjusted(0, 0, -1, -1));
  QFont mono(QStringLiteral("Courier New"));
  mono.setPixelSize(17);
  p.setFont(mono);
  const int lineHeight = p.fontMetrics().height() + 2;
  int y = editor.top() + 10;
  for (const QString& line : step.text.split(QLatin1Char('\n'))) {
    // Rows that would cross the bottom edge are left out without a sign. With a line height of 22,
    // rows start at 90, 112 and so on up to 398, so 15 fit above the edge at 429.
    if (y + lineHeight > editor.bottom()) break;
    const QRect row(editor.left() + 12, y, editor.width() - 24, lineHeight);
    // The highlight goes down before the text, which it would otherwise cover. The extra 4 pixels
    // give an empty line a narrow stripe too.
    if (step.selected) p.fillRect(QRect(row.left(), row.top(), p.fontMetrics().horizontalAdvance(line) + 4, lineHeight), kSelection);
    p.setPen(line.startsWith(QStringLiteral("vx.")) ? kCommand : kInk);
    p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, line);
    y += lineHeight;
  }
  return image;
}

QByteArray Animate(const QString& title, const std::vector<Step>& steps) {
  std::vector<GifFrame> frames;
  for (const Step& step : steps) frames.push_back({DrawStep(title, step), step.delayHundredths});
  return EncodeAnimatedGif(frames, TextPalette());
}

QString Shown(const std::wstring& text) {
  QString shown = QString::fromStdWString(text);
  // DrawStep splits at \n alone, so a \r left in place would end up in the drawn line. Trailing
  // breaks go because each would add an empty row.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  return shown;
}

// Writes the command under the text, copies both, and pastes what the engine returned.
std::vector<Step> CommandSteps(vx::test::GoldenSession& session, const std::wstring& text, const std::wstring& command) {
  const std::wstring copied = text + L"\r\n" + command;
  const std::wstring result = session.Run(copied);
  return {
      {QStringLiteral("the text"), Shown(text), false, 120},
      {QStringLiteral("1. write a command line under it"), Shown(copied), false, 150},
      {QStringLiteral("2. copy the text and the command line"), Shown(copied), true, 120},
      {QStringLiteral("3. paste: the result"), Shown(result), false, 300},
  };
}

// The page examples are a few sample lines with a command line under them; the animation shows the
// sample lines first and the command line written under them.
std::pair<std::wstring, std::wstring> SplitOffCommandLine(std::wstring example) {
  while (example.size() >= 2 && example.compare(example.size() - 2, 2, L"\r\n") == 0) example.resize(example.size() - 2);
  // With the closing breaks already trimmed, "a\r\nb\r\nvx.p" splits at its last break into
  // "a\r\nb" and "vx.p". A text without a break counts as a command with no sample lines.
  const size_t lineBreak = example.rfind(L"\r\n");
  if (lineBreak == std::wstring::npos) return {std::wstring(), example};
  return {example.substr(0, lineBreak), example.substr(lineBreak + 2)};
}

}  // namespace

std::vector<std::pair<QString, QByteArray>> DrawExampleAnimations() {
  // The same examples the String Types and Operations pages show, so the animations and the pages agree.
  using Getter = std::wstring (*)();
  static const Getter kExamples[] = {
      GetStringTypeExample4Text, GetStringTypeExample1Text, GetStringTypeExample3Text,
      GetOperationExample1Text,  GetStringTypeExample5Text, GetOperationExample4Text,
  };

  std::vector<std::pair<QString, QByteArray>> files;
  int index = 0;
  for (Getter example : kExamples) {
    vx::test::GoldenSession session;
    const auto [text, command] = SplitOffCommandLine(example());
    // Titles count from 1 and file names from 0, both by position in kExamples, so reordering that
    // table changes which example a file name stands for.
    const QString title = QStringLiteral("Example %1:  %2").arg(index + 1).arg(QString::fromStdWString(command));
    files.emplace_back(QStringLiteral("example%1.gif").arg(index), Animate(title, CommandSteps(session, text, command)));
    ++index;
  }
  return files;
}

std::vector<std::pair<QString, QByteArray>> DrawTempArrayAnimations() {
  std::vector<std::pair<QString, QByteArray>> files;
  // Plays one session through: each copy becomes a highlighted frame, then come the template with
  // vx.p and its result. Three copies give five frames lasting 3 x 120 + 150 + 300 = 810
  // hundredths, or 8.1 seconds a round.
  auto plainThenPrint = [&](const QString& file, const QString& title, const std::vector<std::wstring>& copies,
                            const QString& copyCaption, const std::wstring& templateText) {
    vx::test::GoldenSession session;
    std::vector<Step> steps;
    for (const std::wstring& copy : copies) {
      std::wstring ignored;
      session.Copy(copy, ignored);
      steps.push_back({copyCaption, Shown(copy), true, 120});
    }
    // The command line is added here, so callers pass the template alone; the tlquo call cuts the
    // last line off its page text for that reason.
    const std::wstring command = templateText + L"\r\nvx.p";
    const std::wstring result = session.Run(command);
    steps.push_back({QStringLiteral("2. copy a template and vx.p"), Shown(command), true, 150});
    steps.push_back({QStringLiteral("3. paste: the array's items fill the template"), Shown(result), false, 300});
    files.emplace_back(file, Animate(title, steps));
  };
  plainThenPrint(QStringLiteral("tempArrayTC.gif"), QStringLiteral("Temporary array tc"),
                 {L"int id;\r\nstring name;\r\nstring gender;"},
                 QStringLiteral("1. copy a text without a command: tc gets its columns"), L"$<tc.2> = $<tc.1>;");
  // The walkthrough of the second quick-start page, as that page shows it.
  plainThenPrint(QStringLiteral("tempArrayTLQUO.gif"), QStringLiteral("Temporary array tlquo"),
                 {GetQuickStart2Step1Text()}, QStringLiteral("1. copy a text without a command: tlquo gets its quoted lines"),
                 SplitOffCommandLine(GetQuickStart2Step2Text()).first);
  plainThenPrint(QStringLiteral("tempArrayTH.gif"), QStringLiteral("Temporary array th<n>"),
                 {L"apple", L"banana", L"cherry"}, QStringLiteral("1. copy texts: each joins the history th"),
                 L"fruit: $th3");

  // This one stands outside plainThenPrint because its input is a list of files given to
  // CopyFiles, not copied text. The joined list of paths below serves only the picture.
  vx::test::GoldenSession session;
  const std::vector<std::wstring> paths = {L"/home/user/docs/report.txt", L"/home/user/docs/notes.md",
                                           L"/home/user/pictures/logo.png"};
  session.CopyFiles(paths);
  std::wstring listed;
  for (const std::wstring& path : paths) listed += path + L"\r\n";
  const std::wstring command = L"$<tfile.1>  $<tfile.2>\r\nvx.p";
  const std::wstring result = session.Run(command);
  files.emplace_back(QStringLiteral("tempArrayTFILE.gif"),
                     Animate(QStringLiteral("Temporary array tfile"),
                             {{QStringLiteral("1. copy files in the file manager: tfile gets them"), Shown(listed), true, 150},
                              {QStringLiteral("2. copy a template and vx.p"), Shown(command), true, 150},
                              {QStringLiteral("3. paste: names and paths fill the template"), Shown(result), false, 300}}));
  return files;
}
