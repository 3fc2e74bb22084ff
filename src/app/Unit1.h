#pragma once
// The main window: the machine picture on the left, the operator panel on the right.
#include <QButtonGroup>
#include <string>
#include <vector>

#include "app/DrawingSession.h"
#include "app/Machine.h"
#include "app/WindowHost.h"
#include "panel/Readouts.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/CaptionText.h"
#include "platform/qt/Form.h"
#include "platform/qt/PaintBox.h"

class Tvel7ELBox;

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

  // The drawings: the picture's menu, the dialogs, the last drawing, the preview.
  DrawingSession drawings{*this};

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

  // The drawings' handlers, each forwarding to the session.
  void PaintBox1ContextPopup(TControl* Sender, int X, int Y);
  void FormDropFiles(TControl* Sender, const std::vector<std::string>& files);
  void plotItemClick();
  void pauseItemClick();
  void previewItemClick();
  void saveItemClick();
  void copyItemClick();
  // The command line's FILE, once the window shows (DrawingSession::OpenWithFile).
  void OpenWithFile(const std::string& path, bool shorterTravel, bool fullSpeed = false);
  // The running plot's progress told to the window, step mode and the speed buttons shown in it
  // at once, and the open preview brought up to date once the handlers have returned.
  void CreatePlotSteering();
  // The innermost running plot's progress in the caption and the summary line, the pause item
  // as it stands, and the open preview brought up to date; without a plot, the caption alone.
  void ShowPlotProgress();
  // A running plot's progress as the caption and the summary show it: the time left at the
  // speed chosen, or at full speed at the rate measured.
  std::string RunProgressText(const PlotRun& run) const;

  void MLboxpaint(TControl* Sender);
  void MLboxEnter(TControl* Sender);
  void MLboxLeave(TControl* Sender);
  void MLBoxMouseDown(TControl* Sender, TMouseButton Button, int X, int Y);
  void MLboxMouseUp(TControl* Sender, TMouseButton Button, int X, int Y);

private:
  void CreateControls();
  bool destroyed_ = false;
};

// The main window of the running program (null when none exists).
extern TForm1* Form1;
