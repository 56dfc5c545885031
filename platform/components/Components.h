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
// - Defaults are the library's: labels AutoSize (fixed-size labels call
//   SetAutoSize(false)) and take the parent's colour until SetColor; panels
//   raised, clBtnFace; fonts "MS Sans Serif" 8 pt, followed from the parent
//   until changed; timers enabled at 1000 ms; forms hidden, sizeable.
//
// How a window is written
//
// The class (family1/, family2/) holds its components under their names,
// its state and its handlers; its layout is a member defined in forms/, made
// of the window kit's pieces (windowkit/Layout.h), which returns a group
// struct of the controls the window keeps. The constructor stores the
// arguments, builds the layout, binds the handlers and calls Create() last:
//
//   TVolumeForm7K1A::TVolumeForm7K1A(uint8_t address, TVolume* banks, int* bank)
//       : TStereoLevelForm(address, bank), VolumeBanks(banks) {    // 1. store the arguments
//       BuildLayout();                                   // 2. forms/Vol7K1ALayout.cpp
//       ConnectChannels();                               // 3. channels onto their records
//       OnCreate = [this]{ FormCreate(); };              // 4. the form's handlers
//       OnActivate = [this]{ FormActivate(); };
//       Create();                                        // 5. last: runs OnCreate
//   }
//
//   void TVolumeForm7K1A::BuildLayout() {               // forms/Vol7K1ALayout.cpp
//       qvn::kit::FixedWindow(this, "7001 Volume", 381, 2, 169, 331);
//       const TLevelPanel p = BuildLevelPanel(this, spec);   // the group struct
//       AttachGroup(p);                                  // the window keeps it
//       VolLTrackBar = p.Left.Bar;                       // the components' names
//       VolLTrackBar->OnChange = [this]{ ChangeVolLPosition(); };   // handlers last
//   }
//
// Create() runs OnCreate once every argument is stored and every component
// built, so the creation handler may already write to the chip. Handlers
// bound after a layout value was set do not run for it. A form is created
// hidden; Show() shows it or brings it to the front. Only the most-derived
// window class calls Create(): a window class that others derive from gives
// them a constructor that builds without calling it.
//
// Rules the windows rely on (details at each class in Controls.h, Forms.h)
// - Setting a value from code runs the handler where the original library
//   did: track bar Position (OnChange, only on a change), check box Checked
//   (OnClick), radio button Checked true on an unchecked button (OnClick),
//   radio group ItemIndex (OnClick), edit Text (OnChange). Up-down Position
//   and combo box ItemIndex/Text run nothing.
// - Activation: OnActivate runs whenever a form becomes the active form: at
//   Show (also of a visible form that was not active), at a user's press on
//   it, and when the active form is hidden, for the most recently active
//   visible form that takes over. The window manager's own activation is
//   ignored.
// - Focus is the layer's: a press on a control that takes focus moves it
//   (OnExit of the previous control first, then OnEnter), Tab moves in
//   creation order, hiding or disabling the focused control runs its OnExit.
//   Speed buttons, labels, panels and up-downs take no focus.
// - Enter presses the focused button or else the form's default button,
//   Escape the cancel button; "&x" in a caption makes Alt+x (or x, when the
//   focus is not in a text field) press it; "&&" shows "&".
// - Exceptions: what escapes a handler run by the event loop, Show/Hide
//   (OnActivate, OnShow...), a timer, OnCreate or an edit's OnChange is shown
//   in a message box (the library's text, a full stop added) and goes no
//   further; handlers run directly by a setter (track bar, check box, radio
//   button, radio group, up-down arrows from code) let it pass to the caller.
//
// Tests drive windows through platform/components/Testing.h (click, type,
// pick, drag, press keys; scripted message boxes, file dialogs and modal
// forms; records of what was shown). On the offscreen platform nothing
// blocks: unscripted message boxes take their default button, file dialogs
// and modal forms are cancelled.
#include "platform/components/Controls.h"
#include "platform/components/Conversions.h"
#include "platform/components/Core.h"
#include "platform/components/Forms.h"
#include "platform/components/Graphics.h"
