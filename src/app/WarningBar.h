#pragma once
// A drawing's warnings in the window: a bar over the bottom of the machine picture, between the
// rails and below the lowest the gantry goes, so it hides no moving part and no paper. It names
// the file, shows the first warnings, each cut to one line, and how many more there are; the user
// closes it. Hidden until a drawing with warnings is plotted.
#include <QFrame>
#include <string>
#include <vector>

class QLabel;
class QToolButton;

// The bar's place on the machine picture: below row 860, the gantry's lowest, and between the rails.
inline constexpr int kWarningBarLeft = 100, kWarningBarTop = 870, kWarningBarWidth = 700, kWarningBarHeight = 62;

// The lines the bar shows: "NAME: warning" for the first two, then "… and N more warnings (gryx
// --info NAME lists them)" when there are more; none without warnings.
std::vector<std::string> WarningLines(const std::string& name, const std::vector<std::string>& warnings);
// " · 1 warning", " · 3 warnings", or nothing: for the menu's summary.
std::string WarningCount(std::size_t warnings);

class TWarningBar : public QFrame {
public:
  // picture: the machine picture, which the bar lies on.
  explicit TWarningBar(QWidget* picture);
  // Shown with these lines on top of its siblings, or hidden when there are none.
  void Show(const std::vector<std::string>& lines);
  QToolButton* CloseButton() const { return close_; }
  // The lines as shown, one to a line, each cut to the bar's width.
  QString Text() const;

private:
  QLabel* text_ = nullptr;
  QToolButton* close_ = nullptr;
};
