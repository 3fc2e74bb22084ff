#pragma once
// The preview of the plot in a window of its own, non-modal: the last drawing's plan as it will
// be plotted from where the carriage stands, in the order "Shorter pen-up travel" chooses, or,
// while a drawing plots, the innermost plot's plan with what is done of it darker. The picture is
// the rasterizer's (PlanPreview); Qt only shows it.
#include <QDialog>
#include <QImage>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/PlanPreview.h"
#include "drawing/plan/Plan.h"

class TForm1;

class TPreviewWindow : public QDialog {
public:
  explicit TPreviewWindow(TForm1& form);
  // The picture brought up to date: a running plot's plan as it was planned, its done part
  // brought on; without a plot the last drawing planned afresh once the carriage, the drawing or
  // the order changed, though not while a movement runs (the picture stays until it ends). The
  // window calls it as a plot tells of its progress and whenever its handlers have returned; no
  // timer runs.
  void Refresh();
  // What the window shows, or null before anything.
  const TBitmap* Picture() const { return preview_ ? &preview_->Picture() : nullptr; }

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  // What the picture was made of.
  struct Source {
    std::uint64_t plot = 0;      // a running plot's serial, or 0
    std::uint64_t drawing = 0;   // else the last drawing's serial,
    StepPoint from{};            // planned from here
    bool shorterTravel = false;  // in this order
    bool operator==(const Source&) const = default;
  };
  void ShowNew(const Plan& plan, StepPoint start, std::string_view name, const Source& source);
  void ShowChanged(const TRect& r);

  TForm1& form_;
  std::optional<Plan> plan_;  // the last drawing's, planned here for the picture
  std::optional<PlanPreview> preview_;
  Source shown_;
  QImage image_;
};
