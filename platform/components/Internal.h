#pragma once
// Qt side of the component layer, shared by its sources and test helpers.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <exception>
#include <functional>
#include <string>

#include "platform/components/Controls.h"
#include "platform/components/Core.h"

struct TBitmap::Impl {
    QImage image;  // null while empty; else ARGB32 premultiplied
};

class QObject;
class QFileDialog;
class TFileDialog;
class TControl;
class TForm;

namespace qvn::ui {

inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }

QColor ToQColor(TColor c);
QFont ToQFont(const TFont& f);

// Caption text as shown: "&" marks the accelerator, "&&" is a literal "&".
std::string StripAccelerator(const std::string& caption);
char AcceleratorOf(const std::string& caption);  // lower case, or 0

// The control whose widget is `o` or the nearest ancestor with one.
TControl* ControlAt(QObject* o);
void Register(QObject* widget, TControl* control);
void Unregister(QObject* widget);

// Installs the dispatcher of mouse presses, keys and focus (idempotent).
void EnsureDispatcher();

// Every entry from Qt into handler code goes through here: an exception
// that escapes is shown in a message box and goes no further.
void FromQt(const std::function<void()>& fn);
// Depth of FromQt calls in progress (a widget is then deleted later).
int HandlerDepth();

// True when windows must not block: the offscreen platform (tests).
bool Headless();
// Makes the layer block as on a desktop even offscreen (tests of the real
// modal loops and message boxes).
void ForceInteractive(bool on);

// Reads a picture file (`format` null: any kind Qt reads; else that kind
// only), raising the library's errors.
QImage LoadPicture(const std::string& fileName, const char* format);
// The picture as a pixmap for a widget (a null pixmap while empty).
QPixmap ToPixmap(const TBitmap& b);

// How a file dialog's settings are given to Qt's own dialog.
void SetUpFileDialog(QFileDialog& dlg, const TFileDialog& d);

// Active-form bookkeeping shared by forms and the dispatcher.
void FormCreated(TForm* f);
void FormDestroyed(TForm* f);

}  // namespace qvn::ui
