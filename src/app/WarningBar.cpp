/*
 * Shortens a drawing's warnings to a few lines and shows them in a yellow bar over the picture.
 * WarningLines makes the lines, and Show cuts each to the bar's width, replaces the earlier text
 * and brings the bar to the front. The bar starts hidden and is hidden again by its close button
 * or by an empty list.
 */
#include "app/WarningBar.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "platform/qt/FontAndColor.h"

namespace {

constexpr std::size_t kLinesShown = 2;
const TFont kBarFont{.Name = "Arial", .Height = 13, .Color = clWindowText};

}  // namespace

std::vector<std::string> WarningLines(const std::string& name, const std::vector<std::string>& warnings) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < warnings.size() && i < kLinesShown; ++i) lines.push_back(name + ": " + warnings[i]);
  if (warnings.size() > kLinesShown) {
    // Three warnings give two lines and "1 more warning", five give two lines and "3 more
    // warnings".
    const std::size_t more = warnings.size() - kLinesShown;
    lines.push_back("… and " + std::to_string(more) + (more == 1 ? " more warning" : " more warnings") +
                    " (gryx --info " + name + " lists them)");
  }
  return lines;
}

std::string WarningCount(std::size_t warnings) {
  if (warnings == 0) return {};
  return " · " + std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
}

TWarningBar::TWarningBar(QWidget* picture) : QFrame(picture) {
  setObjectName("warningBar");
  setGeometry(kWarningBarLeft, kWarningBarTop, kWarningBarWidth, kWarningBarHeight);
  setFrameShape(QFrame::Box);
  // A child widget does not paint its Window colour by itself; without this the machine picture
  // would show through.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 248, 196));
  p.setColor(QPalette::WindowText, QColor(128, 96, 0));  // the frame
  setPalette(p);
  text_ = new QLabel(this);
  ApplyFont(text_, kBarFont);
  // Otherwise QLabel guesses the format, and a file name or warning that looks like HTML would be
  // shown as rich text.
  text_->setTextFormat(Qt::PlainText);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  close_ = new QToolButton(this);
  close_->setText("×");
  close_->setToolTip("Close");
  close_->setAutoRaise(true);
  // The button can be reached with Tab, but a click on it does not take the keyboard focus from
  // another control.
  close_->setFocusPolicy(Qt::TabFocus);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 2, 2, 2);
  row->addWidget(text_, 1);
  row->addWidget(close_, 0, Qt::AlignTop);
  connect(close_, &QToolButton::clicked, this, &QWidget::hide);
  hide();
}

void TWarningBar::Show(const std::vector<std::string>& lines) {
  if (lines.empty()) return hide();
  const QFontMetrics metrics(text_->font());
  // The 8 and 2 are the row's left and right margins from the constructor and must change with
  // them.
  const int width = kWarningBarWidth - 8 - 2 - close_->sizeHint().width() - 12;
  QStringList shown;
  for (const std::string& line : lines)
    shown << metrics.elidedText(QString::fromStdString(line), Qt::ElideRight, width);
  text_->setText(shown.join('\n'));
  show();
  raise();
}

QString TWarningBar::Text() const { return text_->text(); }
