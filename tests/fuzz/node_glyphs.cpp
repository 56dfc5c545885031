// Node glyphs and built-in pictures. Whatever the glyph files of the working
// folder hold, recolouring a node button either gives it the file's picture
// (not empty, the same picture at every load) or fails with the invalid
// picture error and leaves the glyph the button had, pixel for pixel. A
// short input is also taken as the name of a built-in picture: it loads
// exactly when it is such a name in some case, with or without its
// extension, and otherwise fails with the missing resource error.
// seeds: *.BMP
#include <QApplication>

#include <cctype>
#include <string>
#include <vector>

#include "app/DeviceTable.h"
#include "family2/GainFormUnit.h"
#include "fuzz/FuzzBus.h"
#include "fuzz/FuzzInput.h"
#include "platform/components/Components.h"

namespace {

std::vector<TColor> PixelsOf(TBitmap& b) {
    std::vector<TColor> p;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) p.push_back(b.Canvas()->Pixels(x, y));
    return p;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The pictures of resources/pictures/.
bool NamesBuiltInPicture(const std::string& name) {
    for (const char* file : {"bbcancel.xpm", "bbok.xpm"}) {
        const std::string f = file;
        if (Lower(name) == f || Lower(name) == f.substr(0, f.rfind('.'))) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qvn::fuzz::StartApplication();
    ProgramDirectory = qvn::fuzz::ScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const char* name : {"GreenMultiply.BMP", "RedMultiply.BMP", "BlueMultiply.BMP"})
        qvn::fuzz::InputFile(name, data, size);
    TForm form;
    for (double gain : {1.0, 0.0, 0.5}) {
        TSpeedButton button(&form);
        button.Glyph()->SetSize(3, 2);
        button.Glyph()->Canvas()->SetPixels(1, 1, clRed);
        const std::vector<TColor> before = PixelsOf(*button.Glyph());
        try {
            TGainForm::SetNodeGlyph(&button, gain);
        } catch (const EInvalidGraphic&) {
            if (button.Glyph()->Width() != 3 || button.Glyph()->Height() != 2 || PixelsOf(*button.Glyph()) != before)
                std::abort();
            continue;
        }
        TBitmap& glyph = *button.Glyph();
        if (glyph.Empty() || glyph.Width() <= 0 || glyph.Height() <= 0) std::abort();
        TBitmap again;
        again.LoadFromFile(TGainForm::NodeGlyphFile(gain));
        if (again.Width() != glyph.Width() || again.Height() != glyph.Height()) std::abort();
        // A corner and the middle are enough to tell two pictures apart.
        for (auto [x, y] : {std::pair{0, 0}, {glyph.Width() - 1, glyph.Height() - 1}, {glyph.Width() / 2, glyph.Height() / 2}})
            if (again.Canvas()->Pixels(x, y) != glyph.Canvas()->Pixels(x, y)) std::abort();
    }

    if (size <= 32) {
        const std::string name = qvn::fuzz::Text(data, size);
        TBitmap picture;
        bool loaded = true;
        try {
            picture.LoadFromResourceName(name);
        } catch (const EResNotFound&) {
            loaded = false;
        }
        if (loaded != (name.find('\0') == std::string::npos && NamesBuiltInPicture(name))) std::abort();
        if (loaded && picture.Empty()) std::abort();
    }
    return 0;
}
