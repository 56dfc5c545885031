#pragma once
// The component layer: the stand-in of the original window library on Qt 6
// Widgets. Windows include this header only and never use Qt directly.
//
// API style
// - Properties are getters and setters with the library's names:
//   `Bar->Position()`, `Bar->SetPosition(5)`, `Label->SetCaption("MUTE")`,
//   `Label->Font()->SetColor(clRed)`, `Edit->Text()`, `Box->Checked()`.
// - Events are public members holding plain callables; a handler may take
//   the sender or not: `OnClick = [this]{ CloseButtonClick(); };` or
//   `OnClick = [this](TObject* Sender){ VolumeButtonClick(Sender); };`.
//   Up-down: `OnClick = [this](TObject*, TUDBtnType b){ ... };` (or no arguments).
// - Components are created with `new TKind(parent)`; the parent owns and
//   deletes them (a form deletes all of its components). `delete` removes one
//   at run time.
// - Geometry is in pixels of the parent's client area:
//   `SetBounds(left, top, width, height)`; forms: `SetLeft`, `SetTop`,
//   `SetClientWidth`, `SetClientHeight`.
// - Strings are std::string (UTF-8); colours are TColor constants (clSilver...).
//
// How a window is written
//
//   class TVolumeForm7K1A : public TForm {
//   public:
//       TVolumeForm7K1A(uint8_t address, TVolume* banks, int* bank)
//           : Address(address), VolumeBanks(banks), Bank(bank) {   // 1. store the arguments
//           SetCaption("7001 Volume");                               // 2. build the layout
//           SetBorderStyle(bsSingle);
//           SetBorderIcons(biSystemMenu | biMinimize);
//           SetLeft(381); SetTop(2); SetClientWidth(169); SetClientHeight(331);
//           VolumePanel = new TPanel(this);
//           VolumePanel->SetBounds(0, 0, 169, 331);
//           VolumePanel->SetBevelOuter(bvLowered);
//           VolumePanel->SetColor(clSilver);
//           VolLTrackBar = new TTrackBar(VolumePanel);
//           VolLTrackBar->SetOrientation(trVertical);
//           VolLTrackBar->SetBounds(16, 40, 30, 200);
//           VolLTrackBar->SetRange(0, 176);
//           VolLTrackBar->SetPosition(176);
//           VolLTrackBar->OnChange = [this]{ ChangeVolLPosition(); };   // 3. bind the handlers
//           OnActivate = [this]{ FormActivate(); };
//           OnCreate = [this]{ FormCreate(); };
//           Create();                                                // 4. last: runs OnCreate
//       }
//   };
//
// Create() runs OnCreate once every argument is stored and every component
// built, so the creation handler may already write to the chip. Handlers set
// in the layout run from then on (a layout value set before the binding runs
// no handler). A form is created hidden; Show() shows it or brings it to the
// front, and OnActivate runs each time it becomes the active form.
//
// Event rules the windows rely on are stated at each control (Controls.h)
// and form (Forms.h). Exceptions: what escapes a handler that the event
// loop, Show, a timer, OnCreate or an edit's OnChange ran is shown in a
// message box with its text and goes no further; handlers that a setter
// runs directly (track bar, check box, radio button, radio group) let it
// pass to the code that called the setter, as the original library did.
#include "platform/components/Controls.h"
#include "platform/components/Core.h"
#include "platform/components/Forms.h"
