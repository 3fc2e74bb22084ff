#pragma once
// The main window: the machine picture on the left, the operator panel on the right.
#include <QButtonGroup>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/Machine.h"
#include "app/WindowHost.h"
#include "drawing/Drawing.h"
#include "drawing/plan/Plan.h"
#include "panel/Readouts.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/CaptionText.h"
#include "platform/qt/Form.h"
#include "platform/qt/PaintBox.h"

class QAction;
class QFileDialog;
class QMenu;
class QMessageBox;
class TPreviewWindow;
class Tvel7ELBox;

// The drawing plotted last, for the menu's summary, the saved sheet's suggested name and the
// preview, which plans its strokes afresh.
struct LastDrawing {
  std::string path;  // as the user named it
  Drawing drawing;
  PlanStats stats;
  std::uint64_t serial = 0;  // tells one drawing read from the next
};

class TForm1 : public TForm {
public:
  // time: the calibrated time base (the tests pass one with a fake clock).
  explicit TForm1(const TimeBase& time);
  ~TForm1() override;

  Machine m;
  // The readouts' controls and the bar's length, and the machine's host: the window's own.
  Readouts readouts;
  WindowHost host{readouts, m.time, *this};

  // Controls, in creation order; owned by the window.
  TPaintBox* PaintBox1 = nullptr;
  TLabel* timelabel = nullptr;
  TLabel* Label1 = nullptr;
  TSpeedButton* resetBtn = nullptr;
  TSpeedButton* eraseBtn = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;
  TLabel* Label9 = nullptr;
  TLabel* Label10 = nullptr;
  TSpeedButton* slowBtn = nullptr;
  TSpeedButton* normalBtn = nullptr;
  TSpeedButton* fastBtn = nullptr;
  TLabel* Label11 = nullptr;
  TPaintBox* procbox = nullptr;
  TPaintBox* penmoveBox = nullptr;
  TLabel* Label12 = nullptr;
  TStaticText* posXlabel = nullptr;
  TStaticText* posYlabel = nullptr;
  TCheckBox* stepBtn = nullptr;
  TButton* demoBtn1 = nullptr;
  TButton* BitBtn2 = nullptr;
  TButton* demoBtn2 = nullptr;
  TButton* demoBtn3 = nullptr;
  QButtonGroup* speedGroup = nullptr;
  // The motor boxes, made by FormCreate and freed by FormDestroy.
  Tvel7ELBox* MLbox1 = nullptr;
  Tvel7ELBox* MLbox2 = nullptr;
  Tvel7ELBox* MLbox3 = nullptr;
  Tvel7ELBox* MLbox4 = nullptr;

  // The machine picture's right-click menu; the two items with shortcuts are the window's too.
  QMenu* PopupMenu1 = nullptr;
  QAction* plotItem = nullptr;     // "Plot a drawing…", the Open key (Ctrl+O)
  QAction* shorterItem = nullptr;  // "Shorter pen-up travel", checked: the greedy stroke order
  // "Plot at full speed", checked: the plots step with no wait, shown at display rate; a speed
  // button clears it.
  QAction* fullSpeedItem = nullptr;
  // "Pause the plot" (Ctrl+P, or the Pause key), "Resume the plot" while the innermost running plot
  // is paused or about to be; greyed while no plot runs.
  QAction* pauseItem = nullptr;
  QAction* previewItem = nullptr;  // "Preview the plot…", greyed until a drawing is plotted
  QAction* summaryItem = nullptr;  // greyed: the last drawing, or the running plot's progress
  QAction* saveItem = nullptr;     // "Save the sheet as PNG…", the Save key (Ctrl+S)
  QAction* copyItem = nullptr;     // "Copy the sheet"
  // Made when first needed; non-modal, so that a running movement goes on behind them. The file
  // dialogs are made afresh for each use and delete themselves once closed.
  QPointer<QFileDialog> openDialog;
  QPointer<QFileDialog> saveDialog;
  QMessageBox* messageBox = nullptr;
  QMessageBox* overwriteBox = nullptr;
  QString overwritePath;  // the file overwriteBox asks about
  TPreviewWindow* previewWindow = nullptr;  // made when first asked for, non-modal
  std::optional<LastDrawing> lastDrawing;
  std::uint64_t drawingsRead = 0;

  void FormCreate();
  void FormDestroy();
  void FormPaint(TControl* Sender);
  void PaintBox1Paint(TControl* Sender);

  void resetBtnClick(TControl* Sender);
  void eraseBtnClick(TControl* Sender);
  void slowBtnMouseDown(TControl* Sender, TMouseButton Button, int X, int Y);
  void procboxPaint(TControl* Sender);
  void penmoveBoxPaint(TControl* Sender);
  void penmoveBoxMouseDown(TControl* Sender, TMouseButton Button, int X, int Y);
  void penmoveBoxMouseMove(TControl* Sender, int X, int Y);
  void penmoveBoxMouseUp(TControl* Sender, TMouseButton Button, int X, int Y);
  void demoBtn1Click(TControl* Sender);
  void BitBtn2Click(TControl* Sender);

  void PaintBox1ContextPopup(TControl* Sender, int X, int Y);
  // The menu's greyed line: the innermost running plot's progress, else the last drawing.
  void ShowSummary();
  // The running plot's progress told to the window, step mode and the speed buttons shown in it
  // at once, and the open preview brought up to date once the handlers have returned.
  void CreatePlotSteering();
  // The innermost running plot's progress in the caption and the summary line, the pause item
  // as it stands, and the open preview brought up to date; without a plot, the caption alone.
  void ShowPlotProgress();
  // A running plot's progress as the caption and the summary show it: the time left at the
  // speed chosen, or at full speed at the rate measured.
  std::string RunProgressText(const PlotRun& run) const;
  void pauseItemClick();
  void previewItemClick();
  void FormDropFiles(TControl* Sender, const std::vector<std::string>& files);
  void plotItemClick();
  void saveItemClick();
  void copyItemClick();
  // Reads path and plots it from where the carriage stands, nested in whatever runs; a refused
  // file gets one message and changes nothing.
  void PlotFile(const std::string& path);
  // PlotFile from the event queue, once the handler asking for it has returned.
  void QueuePlotFile(const std::string& path);
  // The command line's FILE, once the window shows: shorter pen-up travel as --sort says and
  // full speed as --full-speed does, for it and for the drawings after it, then the plot queued.
  void OpenWithFile(const std::string& path, bool shorterTravel, bool fullSpeed = false);
  // Asks, non-modally, before SaveSheet replaces file.
  void AskToReplace(const QString& file);
  // Writes the sheet as PNG; a failure gets a message and leaves no file.
  void SaveSheet(const std::string& path);
  // One non-modal message; a new one replaces the text of one still shown.
  void ShowMessage(const std::string& text);

  void MLboxpaint(TControl* Sender);
  void MLboxEnter(TControl* Sender);
  void MLboxLeave(TControl* Sender);
  void MLBoxMouseDown(TControl* Sender, TMouseButton Button, int X, int Y);
  void MLboxMouseUp(TControl* Sender, TMouseButton Button, int X, int Y);

private:
  void CreateControls();
  void CreateDrawingMenu();
  bool destroyed_ = false;
};

// The main window of the running program (null when none exists).
extern TForm1* Form1;
