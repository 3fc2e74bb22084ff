#pragma once
// The commands that are read, one function each; HpglCommands.cpp puts them in the table.
#include "drawing/hpgl/HpglRun.h"

// Vectors, arcs and curves (HpglMotion.cpp).
void PlotAbsolute(HpglRun& run, const HpglArgs& a);           // PA
void PlotRelative(HpglRun& run, const HpglArgs& a);           // PR
void PenUpThrough(HpglRun& run, const HpglArgs& a);           // PU
void PenDownThrough(HpglRun& run, const HpglArgs& a);         // PD
void PolylineEncoded(HpglRun& run, const HpglArgs& a);        // PE
void ArcAbsolute(HpglRun& run, const HpglArgs& a);            // AA
void ArcRelative(HpglRun& run, const HpglArgs& a);            // AR
void ArcThreePoint(HpglRun& run, const HpglArgs& a);          // AT
void ArcThreePointRelative(HpglRun& run, const HpglArgs& a);  // RT
void CircleAround(HpglRun& run, const HpglArgs& a);           // CI
void ChordTolerance(HpglRun& run, const HpglArgs& a);         // CT
void BezierAbsolute(HpglRun& run, const HpglArgs& a);         // BZ
void BezierRelative(HpglRun& run, const HpglArgs& a);         // BR

// Shapes, polygons, fills and lines (HpglShapes.cpp).
void EdgeRectangle(HpglRun& run, const HpglArgs& a);          // EA
void EdgeRectangleRelative(HpglRun& run, const HpglArgs& a);  // ER
void FillRectangle(HpglRun& run, const HpglArgs& a);          // RA
void FillRectangleRelative(HpglRun& run, const HpglArgs& a);  // RR
void EdgeWedge(HpglRun& run, const HpglArgs& a);              // EW
void FillWedge(HpglRun& run, const HpglArgs& a);              // WG
void PolygonMode(HpglRun& run, const HpglArgs& a);            // PM
void EdgePolygonBuffer(HpglRun& run, const HpglArgs& a);      // EP
void FillPolygonCommand(HpglRun& run, const HpglArgs& a);     // FP
void FillType(HpglRun& run, const HpglArgs& a);               // FT
void AnchorCorner(HpglRun& run, const HpglArgs& a);           // AC
void LineType(HpglRun& run, const HpglArgs& a);               // LT
void UserLineType(HpglRun& run, const HpglArgs& a);           // UL
void PenWidth(HpglRun& run, const HpglArgs& a);               // PW
void PenThickness(HpglRun& run, const HpglArgs& a);           // PT
void WidthUnit(HpglRun& run, const HpglArgs& a);              // WU

// The frame, the plot and what is skipped on purpose (HpglSetup.cpp).
void Initialize(HpglRun& run, const HpglArgs& a);         // IN
void Defaults(HpglRun& run, const HpglArgs& a);           // DF
void InputP1P2(HpglRun& run, const HpglArgs& a);          // IP
void InputRelativeP1P2(HpglRun& run, const HpglArgs& a);  // IR
void Scale(HpglRun& run, const HpglArgs& a);              // SC
void InputWindow(HpglRun& run, const HpglArgs& a);        // IW
void Rotate(HpglRun& run, const HpglArgs& a);             // RO
void PlotSize(HpglRun& run, const HpglArgs& a);           // PS
void SelectPen(HpglRun& run, const HpglArgs& a);          // SP
void PenColour(HpglRun& run, const HpglArgs& a);          // PC (HpglPenSelect.cpp)
void AdvancePage(HpglRun& run, const HpglArgs& a);        // PG, FR
void BeginPlot(HpglRun& run, const HpglArgs& a);          // BP
void Comment(HpglRun& run, const HpglArgs& a);            // CO
void Message(HpglRun& run, const HpglArgs& a);            // MG: for the display, its text skipped
// Commands that change nothing the pen draws (transparency, line ends and joins, the cutter,
// speeds and forces, the plotter's answers and display): read and skipped without a warning.
void NoEffect(HpglRun& run, const HpglArgs& a);

// Labels and the character group (HpglCharacters.cpp).
void LabelText(HpglRun& run, const HpglArgs& a);          // LB
void BufferLabel(HpglRun& run, const HpglArgs& a);        // BL
void DefineTerminator(HpglRun& run, const HpglArgs& a);   // DT
void AbsoluteSize(HpglRun& run, const HpglArgs& a);       // SI
void RelativeSize(HpglRun& run, const HpglArgs& a);       // SR
void AbsoluteDirection(HpglRun& run, const HpglArgs& a);  // DI
void RelativeDirection(HpglRun& run, const HpglArgs& a);  // DR
void CharacterSlant(HpglRun& run, const HpglArgs& a);     // SL
void LabelOrigin(HpglRun& run, const HpglArgs& a);        // LO
void ExtraSpace(HpglRun& run, const HpglArgs& a);         // ES
void CharacterPlot(HpglRun& run, const HpglArgs& a);      // CP
void StandardFont(HpglRun& run, const HpglArgs& a);       // SD
void AlternateFont(HpglRun& run, const HpglArgs& a);      // AD
void SelectFont(HpglRun& run, const HpglArgs& a);         // SS, SA
void CharacterSet(HpglRun& run, const HpglArgs& a);       // CS, CA
void FontChoice(HpglRun& run, const HpglArgs& a);         // FI, FN, SB
void SymbolMode(HpglRun& run, const HpglArgs& a);         // SM
void DisplayText(HpglRun& run, const HpglArgs& a);        // WD
void LabelSetting(HpglRun& run, const HpglArgs& a);       // DV, TD, UC, CF, ...: not read
