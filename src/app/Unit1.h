#pragma once
// The main window: the machine picture on the left, the operator panel on the right.
#include <QButtonGroup>

#include "machine/Machine.h"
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
