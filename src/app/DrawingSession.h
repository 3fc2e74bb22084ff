#pragma once
// The window's drawings: the machine picture's menu, the file dialogs and messages, the drawing
// plotted last with its summary, the preview, and the sheet saved or copied. The window's handlers
// forward to it; it reaches the machine, the host's step mode and the window through the form.
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/plan/Plan.h"

class QAction;
class QFileDialog;
class QMenu;
class QMessageBox;
class QPoint;
class TForm1;
class TPreviewWindow;
class TWarningBar;

// The drawing plotted last, for the menu's summary, the saved sheet's suggested name and the
// preview, which plans its strokes afresh.
struct LastDrawing {
  std::string path;  // as the user named it
  Drawing drawing;
  StepPoint from{};  // where its plot began: the summary's figures are of plans from there
  // The plan's figures in file order [0] and in the shorter travel order [1], each once asked for.
  std::optional<PlanStats> stats[2]{};
  std::uint64_t serial = 0;  // tells one drawing read from the next
};

class DrawingSession {
public:
  explicit DrawingSession(TForm1& form) : form_(form) {}
  DrawingSession(const DrawingSession&) = delete;
  DrawingSession& operator=(const DrawingSession&) = delete;

  // The menu on the machine picture, its items with shortcuts the window's too, and the bar of a
  // drawing's warnings; once the picture exists.
  void CreateMenu();
  // The menu opened at a point of the screen, its summary brought up to date. It is not modal:
  // a running movement goes on under it.
  void Popup(const QPoint& global);
  // The greyed line: the innermost running plot's progress, else the last drawing in the order
  // chosen now, at the speed chosen now, and how many warnings reading it gave.
  void ShowSummary();
  // The pause item as the innermost plot stands, and the open preview brought up to date.
  void ShowSteering();
  void RefreshPreview();

  // The open dialog, non-modal; the file chosen is plotted once the dialog's handler returned.
  void AskForDrawing();
  void Drop(const std::vector<std::string>& files);
  // Reads path and plots it from where the carriage stands, nested in whatever runs; a refused
  // file gets one message and changes nothing. While a drawing plots, the new one replaces it:
  // the running plot stops as "stop" stops it, and the new one starts once it has.
  void PlotFile(const std::string& path);
  // The replacement, queued once the handlers have returned, unless the window is closing.
  void StartReplacement();
  // "stop": no drawing waits to replace the one that plotted.
  void CancelReplacement() { replacement_.reset(); }
  // PlotFile from the event queue, once the handler asking for it has returned.
  void QueuePlotFile(const std::string& path);
  // The command line's FILE, once the window shows: shorter pen-up travel as --sort says and
  // full speed as --full-speed does, for it and for the drawings after it, then the plot queued.
  void OpenWithFile(const std::string& path, bool shorterTravel, bool fullSpeed = false);
  // The hiding and hatching items as the command line asks; what the next drawing is read with.
  void SetHiding(const HidingOptions& hiding);
  HidingOptions Hiding() const;
  void ShowPreview();

  void AskForSheetFile();
  void CopySheet();
  // Asks, non-modally, before write(file) replaces file.
  void AskToReplace(const QString& file, std::function<void(const std::string&)> write);
  // The export's save dialog, non-modal.
  void AskForExportFile();
  // Writes the last drawing's plan, planned from the origin in the menu's stroke order, as
  // --export writes it in the format of path's suffix; a failure gets a message and leaves no file.
  void ExportPlan(const std::string& path);
  // Writes the sheet as PNG; a failure gets a message and leaves no file.
  void SaveSheet(const std::string& path);
  // One non-modal message; a new one replaces the text of one still shown.
  void ShowMessage(const std::string& text);

  QMenu* PopupMenu1 = nullptr;
  QAction* plotItem = nullptr;     // "Plot a drawing…", the Open key (Ctrl+O)
  QAction* shorterItem = nullptr;  // "Shorter pen-up travel", checked: the greedy stroke order
  QAction* hideItem = nullptr;     // "Hide covered lines", checked at first: SVG's covered outlines left out
  QAction* hatchItem = nullptr;    // "Fill shapes with hatching": SVG's visible fills hatched
  HidingOptions hatchLines{};      // the hatching's spacing and angle (--hatch=)
  // "Plot at full speed", checked: the plots step with no wait, shown at display rate; a speed
  // button clears it.
  QAction* fullSpeedItem = nullptr;
  // "Pause the plot" (Ctrl+P, or the Pause key), "Resume the plot" while the innermost running plot
  // is paused or about to be; greyed while no plot runs.
  QAction* pauseItem = nullptr;
  // "Change pens without stopping", checked: a plot of several pens goes on at a change of pen
  // instead of pausing for it.
  QAction* penChangeItem = nullptr;
  QAction* previewItem = nullptr;  // "Preview the plot…", greyed until a drawing is plotted
  QAction* summaryItem = nullptr;  // greyed: the last drawing, or the running plot's progress
  QAction* exportItem = nullptr;   // "Export the plan…", greyed until a drawing is plotted
  QAction* saveItem = nullptr;     // "Save the sheet as PNG…", the Save key (Ctrl+S)
  QAction* copyItem = nullptr;     // "Copy the sheet"
  // Made when first needed; non-modal, so that a running movement goes on behind them. The file
  // dialogs are made afresh for each use and delete themselves once closed.
  QPointer<QFileDialog> openDialog;
  QPointer<QFileDialog> saveDialog;
  QPointer<QFileDialog> exportDialog;
  QMessageBox* messageBox = nullptr;
  QMessageBox* overwriteBox = nullptr;
  QString overwritePath;                                  // the file overwriteBox asks about
  std::function<void(const std::string&)> overwriteWith;  // what writes it once the user agrees
  TPreviewWindow* previewWindow = nullptr;                // made when first asked for, non-modal
  // The warnings of the drawing plotted last, shown once as it begins; hidden by its close button
  // or by the next drawing without warnings.
  TWarningBar* warningBar = nullptr;
  std::optional<LastDrawing> lastDrawing;
  std::uint64_t drawingsRead = 0;
  bool onePen = false;  // --one-pen: every drawing plotted in the machine's one pen

private:
  struct ReadDrawing {
    std::string path;
    Drawing drawing;
  };
  void Plot(ReadDrawing read);

  TForm1& form_;
  std::optional<ReadDrawing> replacement_;  // read while another drawing plotted
};
