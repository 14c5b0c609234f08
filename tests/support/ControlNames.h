// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The object names of the program's windows and controls, by which the tests
// find them. The names of the old form are kept because tests and scripts
// rely on them; docs/controls.md says what each one is.
namespace Control {

// Main window (Form1): menus
inline constexpr char kMainWindow[] = "Form1";
// Each constant spells an object name exactly, case included. The compiler cannot check the
// spelling against the program, so a name changed on one side only still builds and shows up as a
// control not found when a test runs.
inline constexpr char kMenuBar[] = "MainMenu1";
inline constexpr char kDrawingArea[] = "DrawingArea";
// The names with N are to be matched whole: N1 is also the beginning of N10 and N11, so a search
// by prefix would mix a menu with the items of others.
inline constexpr char kFileMenu[] = "N1";
inline constexpr char kNew[] = "N2";
inline constexpr char kOpen[] = "N3";
inline constexpr char kSave[] = "N4";
inline constexpr char kSaveAs[] = "N5";
inline constexpr char kSavePicture[] = "SavePicture";
inline constexpr char kPrint[] = "PrintPicture";
inline constexpr char kFileSeparator[] = "N6";
inline constexpr char kExit[] = "N7";
inline constexpr char kShowMenu[] = "N8";
inline constexpr char kShowAllLines[] = "N9";
inline constexpr char kShowSelectedLine[] = "N10";
inline constexpr char kCompareWithReference[] = "CompareWithReference";
inline constexpr char kModelInSpace[] = "SpaceView";
inline constexpr char kEditMenu[] = "N11";
// The numbers are labels, not positions: N12 is absent here, and the next constant does not follow
// the pattern at all. A name cannot be worked out from its neighbour.
inline constexpr char kDebuggerItem[] = "N13";
inline constexpr char kEditorItem[] = "Bce1";
inline constexpr char kViewsMenu[] = "N14";
// These three menu items share their subject with the entries of kViewList and with the direction
// buttons of kSpaceWindow, but each has an object name of its own, so a test picks the control it
// means to drive.
inline constexpr char kOrthogonalView[] = "N15";
inline constexpr char kIsometricView[] = "N16";
inline constexpr char kDimetricView[] = "N17";
inline constexpr char kOptionsMenu[] = "N18";
inline constexpr char kRussian[] = "N19";
inline constexpr char kEnglish[] = "English1";
inline constexpr char kInfoMenu[] = "N20";
inline constexpr char kGuide[] = "Guide";
inline constexpr char kAbout[] = "N21";
inline constexpr char kAboutAuthor[] = "N22";

// Toolbar (Panel3)
inline constexpr char kToolbar[] = "Panel3";
// A toolbar button and the menu item for the same command are separate objects: this one is
// SpeedButton1, while kNew is N2. A test of one does not exercise the other.
inline constexpr char kNewButton[] = "SpeedButton1";
inline constexpr char kOpenButton[] = "SpeedButton2";
inline constexpr char kSaveButton[] = "SpeedButton3";
inline constexpr char kShowAllLinesButton[] = "SpeedButton4";
// The numbers leave the listed order here: 4 is followed by 8, 5, 7 and 6. Counting along the
// toolbar would give the wrong button.
inline constexpr char kEditorButton[] = "SpeedButton8";
inline constexpr char kDebuggerButton[] = "SpeedButton5";
inline constexpr char kViewList[] = "ComboBox1";
inline constexpr char kDemoButton[] = "SpeedButton7";
inline constexpr char kAboutButton[] = "SpeedButton6";

// Line debugger (Panel1)
inline constexpr char kDebugger[] = "Panel1";
inline constexpr char kLineNumberLabel[] = "Label8";
inline constexpr char kLineSelector[] = "CSpinEdit1";
inline constexpr char kCoordinatesLabel[] = "Label1";
inline constexpr char kCoordinatesRangeLabel[] = "Label9";
// From here labels and boxes run in pairs, the label's number one above its box's: Label2 goes
// with Edit1, and so on to Label7 with Edit6.
inline constexpr char kXnLabel[] = "Label2";
inline constexpr char kXnBox[] = "Edit1";
inline constexpr char kXkLabel[] = "Label3";
inline constexpr char kXkBox[] = "Edit2";
inline constexpr char kYnLabel[] = "Label4";
inline constexpr char kYnBox[] = "Edit3";
inline constexpr char kYkLabel[] = "Label5";
inline constexpr char kYkBox[] = "Edit4";
inline constexpr char kZnLabel[] = "Label6";
inline constexpr char kZnBox[] = "Edit5";
inline constexpr char kZkLabel[] = "Label7";
inline constexpr char kZkBox[] = "Edit6";
// BitBtn1 is also the value of kAuthorButton. The name is unique only within its window, so the
// search has to start from the right one.
inline constexpr char kShowLineButton[] = "BitBtn1";
inline constexpr char kShowAllButton[] = "BitBtn2";
inline constexpr char kEraseAllButton[] = "BitBtn5";

// Editor (Panel2) and its remarks
inline constexpr char kEditor[] = "Panel2";
inline constexpr char kEditorHeader[] = "Label12";
// Memo1 is used again for kInformationText in Form2; look for it below kEditor or the main window.
inline constexpr char kEditorText[] = "Memo1";
inline constexpr char kRemarksPanel[] = "RemarksDock";
inline constexpr char kRemarksList[] = "Remarks";

// Status bar
inline constexpr char kStatusBar[] = "StatusBar1";
inline constexpr char kStatusFileName[] = "StatusBar1Text";
inline constexpr char kStatusUnsaved[] = "StatusBar1Unsaved";

// Controls kept hidden
inline constexpr char kDemoText[] = "Memo2";
// BitBtn3 fills part of the gap between kShowAllButton and kEraseAllButton, so those numbers must
// not be closed up.
inline constexpr char kLoadButton[] = "BitBtn3";
inline constexpr char kFileNameCaption[] = "Label10";
inline constexpr char kFileNameLabel[] = "Label13";
inline constexpr char kViewKindLabel[] = "Label11";
inline constexpr char kScanResultLabel[] = "Label14";
inline constexpr char kScanResultCaption[] = "Label15";

// О программе (Form2)
inline constexpr char kAboutWindow[] = "Form2";
inline constexpr char kAboutOkButton[] = "Button1";
// The same value as kEditorText. Searching from kAboutWindow tells the two apart.
inline constexpr char kInformationText[] = "Memo1";

// Об авторе (Form3)
inline constexpr char kAuthorWindow[] = "Form3";
// The same value as kShowLineButton, so this one is to be looked for from kAuthorWindow.
inline constexpr char kAuthorButton[] = "BitBtn1";

// Руководство
inline constexpr char kGuideWindow[] = "GuideWindow";
inline constexpr char kGuideText[] = "GuideText";

// Модель в пространстве
inline constexpr char kSpaceWindow[] = "SpaceWindow";
inline constexpr char kSpacePicture[] = "SpacePicture";
// A different object from kIsometricView, whose name is N16: that one belongs to the main window's
// menu, this one to the window of the model in space.
inline constexpr char kIsometricDirection[] = "Isometric";
inline constexpr char kDimetricDirection[] = "Dimetric";
inline constexpr char kFrontDirection[] = "Front";
inline constexpr char kTopDirection[] = "Top";
inline constexpr char kLeftDirection[] = "Left";
inline constexpr char kFitButton[] = "Fit";
inline constexpr char kStereoBox[] = "Stereo";

// Dialogs
inline constexpr char kOpenDialog[] = "OpenDialog1";
inline constexpr char kSaveDialog[] = "SaveDialog1";
inline constexpr char kPrintDialog[] = "PrintDialog1";
// This value is also the end of kSaveChangesBox's, so only a whole match tells the two boxes
// apart.
inline constexpr char kQuestionBox[] = "Question";
inline constexpr char kSaveChangesBox[] = "SaveChangesQuestion";

} // namespace Control
