// The windows' looks against the shared layout table: every control's place, size, text, font
// and colour, at the system's font setting; pictures of the windows are left in looks/.
#include <gtest/gtest.h>

#include <string>

#include "DesignedAtDpi.h"
#include "WindowFixture.h"
#include "forms/Layouts.h"
#include "forms/StepButton.h"
#include "win32/Art.h"
#include "win32/Fonts.h"
#include "win32/Scaling.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Utf16.h"
#include "win32/Window.h"

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// What the table has at the system's own density, written out.
template <typename T>
const T& AtSystemDpi(const AtDpi<T>& at) {
  return at.At(SystemDpi());
}
const Bounds& PlaceOf(const ControlLayout& layout) {
  return AtSystemDpi(ControlPlaces.at(layout.Name));
}

// The width of one line of the text in the font, as the system measures it.
int32_t LineWidth(HFONT font, const std::wstring& text) {
  HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  SIZE size{};
  GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return size.cx;
}

// The control's font is the table's, at the windows' density (its place and text are the shared
// scenarios').
void ExpectFontAsDesigned(HWND control, const ControlLayout& layout) {
  SCOPED_TRACE(std::string(layout.Name));
  LOGFONTW font{};
  ASSERT_TRUE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)),
                         sizeof(font), &font));
  EXPECT_EQ(std::wstring(font.lfFaceName), L"MS Sans Serif");
  EXPECT_EQ(font.lfHeight, -AtSystemDpi(FontHeights.at(layout.Font.Height)));
  EXPECT_EQ(font.lfWeight, layout.Font.Bold ? FW_BOLD : FW_NORMAL);
  EXPECT_EQ(font.lfItalic != 0, layout.Font.Italic);
  EXPECT_EQ(font.lfUnderline != 0, layout.Font.Underline);
  HDC dc = GetDC(control);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  EXPECT_EQ(GetTextCharset(dc), RUSSIAN_CHARSET);  // the font as made has the Cyrillic letters
  SelectObject(dc, old);
  ReleaseDC(control, dc);
}

bool HasPixel(const reference::Image& image, const Bounds& area, uint32_t pixel) {
  for (int32_t y = area.Top; y < area.Top + area.Height; ++y)
    for (int32_t x = area.Left; x < area.Left + area.Width; ++x)
      if (image.Pixels[static_cast<size_t>(y * image.Width + x)] == pixel) return true;
  return false;
}

uint32_t SystemPixel(int colour) {
  const COLORREF c = GetSysColor(colour);
  return 0xff000000u | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

// A label is fitted to its text in its font, and shows in its colour there, on the picture of
// its parent's client area, whose top-left corner lies at `parent` in the picture.
void ExpectLabelShown(const TLabel& label, const ControlLayout& layout,
                      const reference::Image& picture, const Bounds& parent = {}) {
  SCOPED_TRACE(std::string(layout.Name));
  // At its designed corner, as wide as its text or, wrapped, as its box, and never smaller.
  const Bounds box = PlaceOf(layout);
  const Bounds place = label.Place();
  EXPECT_EQ(place.Left, box.Left);
  EXPECT_EQ(place.Top, box.Top);
  EXPECT_GE(place.Height, box.Height);
  if (layout.WordWrap)
    EXPECT_EQ(place.Width, box.Width);
  else
    EXPECT_EQ(place.Width,
              std::max(box.Width, LineWidth(FontOf(layout.Font), ToUtf16(layout.Text))));
  const Color c = layout.Colour.value_or(Color{});
  const uint32_t colour =
      layout.Colour ? 0xff000000u | c.R << 16 | c.G << 8 | c.B : SystemPixel(COLOR_WINDOWTEXT);
  Bounds shown = label.Place();
  shown.Left += parent.Left;
  shown.Top += parent.Top;
  EXPECT_TRUE(HasPixel(picture, shown, colour));
}

}  // namespace

TEST_F(FormsTest, SettingsWindowIsLaidOutAsDesigned) {
  namespace L = Form3Layout;
  const Bounds place = OuterBounds(Form3->Handle);
  EXPECT_EQ(place, PlaceInside(AtSystemDpi(SettingsPlace), WorkArea()));
  const LONG style = GetWindowLongW(Form3->Handle, GWL_STYLE);
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
  ExpectFontAsDesigned(Form3->SpinEdit1.Handle, L::SpinEdit1.Control);
  ExpectFontAsDesigned(Form3->SpinEdit2.Handle, L::SpinEdit2.Control);
  ExpectFontAsDesigned(Form3->SpinEdit3.Handle, L::SpinEdit3.Control);
  ExpectFontAsDesigned(Form3->BitBtn1, L::BitBtn1);
  // The field's buttons fill its right edge inside its border, one above the other, the upper
  // half (rounded down) for the up button.
  const Bounds field = ClientBounds(Form3->SpinEdit1.Handle);
  const TSpinButtons& both = Form3->SpinEdit1.Buttons;
  const Bounds around = PlaceInParent(both.Handle);
  const auto inField = [&](int32_t delta) {
    const Bounds b = both.ButtonPlace(delta);
    return Bounds{around.Left + b.Left, around.Top + b.Top, b.Width, b.Height};
  };
  const Bounds up = inField(1), down = inField(-1);
  EXPECT_EQ(up.Left + up.Width, field.Width);
  EXPECT_EQ(up.Width, AtSystemDpi(StepButtonWidth));
  EXPECT_EQ(down.Left, up.Left);
  EXPECT_EQ(down.Width, up.Width);
  EXPECT_EQ(up.Top, 0);
  EXPECT_EQ(up.Height, field.Height / 2);
  EXPECT_EQ(down.Top, up.Height);
  EXPECT_EQ(down.Top + down.Height, field.Height);

  UpdateWindow(Form3->Handle);
  const Bounds client = ClientBounds(Form3->Handle);
  const reference::Image picture = ClientPicture(Form3->Handle, client.Width, client.Height);
  SaveLooks(Form3->Handle, "settings");
  ExpectLabelShown(Form3->Label1, L::Label1, picture);
  ExpectLabelShown(Form3->Label2, L::Label2, picture);
  ExpectLabelShown(Form3->Label3, L::Label3, picture);
  ExpectLabelShown(Form3->Label4, L::Label4, picture);
  EXPECT_TRUE(HasPixel(picture, PlaceInParent(Form3->BitBtn1), 0xff00a000));  // the check mark
  EXPECT_EQ(picture.Pixels[static_cast<size_t>(client.Width * (client.Height - 1))],
            SystemPixel(COLOR_BTNFACE));
}

TEST_F(FormsTest, GameWindowIsLaidOutAsDesigned) {
  namespace L = Form1Layout;
  ConfirmSettings();
  UpdateWindow(Form1->Handle);
  const Bounds place = OuterBounds(Form1->Handle);
  EXPECT_EQ(place.Left, AtSystemDpi(GameCorner).X);
  EXPECT_EQ(place.Top, AtSystemDpi(GameCorner).Y);
  EXPECT_EQ(ClientBounds(Form1->Handle), (Bounds{0, 0, 401, 401}));  // the board's, at any dpi
  SaveLooks(Form1->Handle, "game");
}

TEST_F(FormsTest, GameWindowOpensOnTheScreen) {
  Form3->SpinEdit1.SetText("16");
  Form3->SpinEdit2.SetText("16");
  ConfirmSettings();
  const Bounds area = WorkArea();
  const Bounds place = OuterBounds(Form1->Handle);
  ASSERT_LE(place.Height, area.Height);  // the screen of the tests has room for it
  EXPECT_EQ(place, PlaceInside(place, area));
  EXPECT_EQ(place.Left, AtSystemDpi(GameCorner).X);  // moved only as far as it must
}

TEST_F(FormsTest, AboutWindowIsLaidOutAsDesigned) {
  namespace L = AboutBoxLayout;
  EXPECT_EQ(AboutBox->Handle(), nullptr);  // made when first shown
  const TAboutWindow& about = AboutBox->Window();
  EXPECT_EQ(ClientBounds(about.Handle),
            (Bounds{0, 0, AtSystemDpi(AboutClient).Width, AtSystemDpi(AboutClient).Height}));
  const LONG style = GetWindowLongW(about.Handle, GWL_STYLE);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_EQ(GetWindow(about.Handle, GW_OWNER), Form1->Handle);
  HMENU system = GetSystemMenu(about.Handle, FALSE);
  for (const UINT gone : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
    EXPECT_EQ(GetMenuState(system, gone, MF_BYCOMMAND), static_cast<UINT>(-1)) << gone;
  for (const UINT kept : {SC_MOVE, SC_CLOSE})
    EXPECT_NE(GetMenuState(system, kept, MF_BYCOMMAND), static_cast<UINT>(-1)) << kept;
  EXPECT_EQ(PlaceInParent(about.Panel1.Handle), PlaceOf(L::Panel1));
  EXPECT_EQ(PlaceInParent(about.ProgramIcon.Handle), PlaceOf(L::ProgramIcon));
  ExpectFontAsDesigned(about.OKButton, L::OKButton);
  EXPECT_TRUE(GetWindowLongW(about.OKButton, GWL_STYLE) & BS_DEFPUSHBUTTON);

  ShowWindow(about.Handle, SW_SHOWNA);
  UpdateWindow(about.Handle);
  const Bounds client = ClientBounds(about.Handle);
  const reference::Image picture = ClientPicture(about.Handle, client.Width, client.Height);
  SaveLooks(about.Handle, "about");
  ShowWindow(about.Handle, SW_HIDE);
  // The bevel: lowered outside, raised inside.
  const Bounds panel = PlaceInParent(about.Panel1.Handle);
  ExpectLabelShown(about.ProductName, L::ProductName, picture, panel);
  ExpectLabelShown(about.Version, L::Version, picture, panel);
  ExpectLabelShown(about.Author, L::Author, picture, panel);
  ExpectLabelShown(about.Licence, L::Licence, picture, panel);
  const auto at = [&](int32_t x, int32_t y) {
    return picture.Pixels[static_cast<size_t>(y * picture.Width + x)];
  };
  EXPECT_EQ(at(panel.Left, panel.Top), SystemPixel(COLOR_BTNSHADOW));
  EXPECT_EQ(at(panel.Left + 1, panel.Top + 1), SystemPixel(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(at(panel.Left + panel.Width - 1, panel.Top + panel.Height - 1),
            SystemPixel(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(at(panel.Left + panel.Width - 2, panel.Top + panel.Height - 2),
            SystemPixel(COLOR_BTNSHADOW));
  // The program's picture, stretched over the image's box: its red flag shows.
  Bounds icon = PlaceInParent(about.ProgramIcon.Handle);
  icon.Left += panel.Left;
  icon.Top += panel.Top;
  EXPECT_TRUE(HasPixel(picture, icon, 0xffff0000));
}

// The windows of their own show the program's icon in their frames; a child window's class has
// none, of which the system would make a small copy as the class is registered.
TEST_F(FormsTest, TheTopLevelWindowsAloneCarryTheProgramsIcon) {
  ConfirmSettings();
  const TAboutWindow& about = AboutBox->Window();
  for (const HWND window : {Form3->Handle, Form1->Handle, about.Handle})
    EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON)), ProgramIcon());
  for (const HWND child : {Form3->SpinEdit1.Buttons.Handle, about.Panel1.Handle})
    EXPECT_EQ(GetClassLongPtrW(child, GCLP_HICON), 0u);
}

TEST(Art, TheIconsCarryTheArtAtTheirSizes) {
  for (const auto& [icon, size] : {std::pair{ProgramIcon(), 32}, std::pair{CheckMarkIcon(), 18}}) {
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colours{};
    GetObjectW(info.hbmColor, sizeof(colours), &colours);
    EXPECT_EQ(colours.bmWidth, size);
    EXPECT_EQ(colours.bmHeight, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}
