#pragma once
// The commands that are read, one function each; HpglCommands.cpp puts them in the table.
#include "drawing/hpgl/HpglInterpreter.h"

// Vectors, arcs and curves (HpglMotion.cpp).
void PlotAbsolute(HpglInterpreter& run, const HpglArgs& a);           // PA
void PlotRelative(HpglInterpreter& run, const HpglArgs& a);           // PR
void PenUpThrough(HpglInterpreter& run, const HpglArgs& a);           // PU
void PenDownThrough(HpglInterpreter& run, const HpglArgs& a);         // PD
void PolylineEncoded(HpglInterpreter& run, const HpglArgs& a);        // PE
void ArcAbsolute(HpglInterpreter& run, const HpglArgs& a);            // AA
void ArcRelative(HpglInterpreter& run, const HpglArgs& a);            // AR
void ArcThreePoint(HpglInterpreter& run, const HpglArgs& a);          // AT
void ArcThreePointRelative(HpglInterpreter& run, const HpglArgs& a);  // RT
void CircleAround(HpglInterpreter& run, const HpglArgs& a);           // CI
void ChordTolerance(HpglInterpreter& run, const HpglArgs& a);         // CT
void BezierAbsolute(HpglInterpreter& run, const HpglArgs& a);         // BZ
void BezierRelative(HpglInterpreter& run, const HpglArgs& a);         // BR

// Shapes, polygons, fills and lines (HpglShapes.cpp).
void EdgeRectangle(HpglInterpreter& run, const HpglArgs& a);          // EA
void EdgeRectangleRelative(HpglInterpreter& run, const HpglArgs& a);  // ER
void FillRectangle(HpglInterpreter& run, const HpglArgs& a);          // RA
void FillRectangleRelative(HpglInterpreter& run, const HpglArgs& a);  // RR
void EdgeWedge(HpglInterpreter& run, const HpglArgs& a);              // EW
void FillWedge(HpglInterpreter& run, const HpglArgs& a);              // WG
void PolygonMode(HpglInterpreter& run, const HpglArgs& a);            // PM
void EdgePolygonBuffer(HpglInterpreter& run, const HpglArgs& a);      // EP
void FillPolygonCommand(HpglInterpreter& run, const HpglArgs& a);     // FP
void FillType(HpglInterpreter& run, const HpglArgs& a);               // FT
void AnchorCorner(HpglInterpreter& run, const HpglArgs& a);           // AC
void LineType(HpglInterpreter& run, const HpglArgs& a);               // LT
void UserLineType(HpglInterpreter& run, const HpglArgs& a);           // UL
void PenWidth(HpglInterpreter& run, const HpglArgs& a);               // PW
void PenThickness(HpglInterpreter& run, const HpglArgs& a);           // PT
void WidthUnit(HpglInterpreter& run, const HpglArgs& a);              // WU

// The frame, the plot and what is skipped on purpose (HpglSetup.cpp).
void Initialize(HpglInterpreter& run, const HpglArgs& a);         // IN
void Defaults(HpglInterpreter& run, const HpglArgs& a);           // DF
void InputP1P2(HpglInterpreter& run, const HpglArgs& a);          // IP
void InputRelativeP1P2(HpglInterpreter& run, const HpglArgs& a);  // IR
void Scale(HpglInterpreter& run, const HpglArgs& a);              // SC
void InputWindow(HpglInterpreter& run, const HpglArgs& a);        // IW
void Rotate(HpglInterpreter& run, const HpglArgs& a);             // RO
void PlotSize(HpglInterpreter& run, const HpglArgs& a);           // PS
void SelectPen(HpglInterpreter& run, const HpglArgs& a);          // SP
void PenColour(HpglInterpreter& run, const HpglArgs& a);          // PC (HpglPenSelect.cpp)
void AdvancePage(HpglInterpreter& run, const HpglArgs& a);        // PG, FR
void BeginPlot(HpglInterpreter& run, const HpglArgs& a);          // BP
void Comment(HpglInterpreter& run, const HpglArgs& a);            // CO
void Message(HpglInterpreter& run, const HpglArgs& a);            // MG: for the display, its text skipped
// Commands that change nothing the pen draws (transparency, line ends and joins, the cutter,
// speeds and forces, the plotter's answers and display): read and skipped without a warning.
void NoEffect(HpglInterpreter& run, const HpglArgs& a);

// Labels and the character group (HpglCharacters.cpp).
void LabelText(HpglInterpreter& run, const HpglArgs& a);          // LB
void BufferLabel(HpglInterpreter& run, const HpglArgs& a);        // BL
void DefineTerminator(HpglInterpreter& run, const HpglArgs& a);   // DT
void AbsoluteSize(HpglInterpreter& run, const HpglArgs& a);       // SI
void RelativeSize(HpglInterpreter& run, const HpglArgs& a);       // SR
void AbsoluteDirection(HpglInterpreter& run, const HpglArgs& a);  // DI
void RelativeDirection(HpglInterpreter& run, const HpglArgs& a);  // DR
void CharacterSlant(HpglInterpreter& run, const HpglArgs& a);     // SL
void LabelOrigin(HpglInterpreter& run, const HpglArgs& a);        // LO
void ExtraSpace(HpglInterpreter& run, const HpglArgs& a);         // ES
void CharacterPlot(HpglInterpreter& run, const HpglArgs& a);      // CP
void StandardFont(HpglInterpreter& run, const HpglArgs& a);       // SD
void AlternateFont(HpglInterpreter& run, const HpglArgs& a);      // AD
void SelectFont(HpglInterpreter& run, const HpglArgs& a);         // SS, SA
void CharacterSet(HpglInterpreter& run, const HpglArgs& a);       // CS, CA
void FontChoice(HpglInterpreter& run, const HpglArgs& a);         // FI, FN, SB
void SymbolMode(HpglInterpreter& run, const HpglArgs& a);         // SM
void DisplayText(HpglInterpreter& run, const HpglArgs& a);        // WD
void LabelSetting(HpglInterpreter& run, const HpglArgs& a);       // DV, TD, UC, CF, ...: not read
