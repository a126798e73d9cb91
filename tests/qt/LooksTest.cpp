// The windows' designed looks: every control's place, text and font, the windows' captions,
// frames and sizes, the program's art; and pictures of the windows for people to look at.
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "DesignedAtDpi.h"
#include "game/Geometry.h"
#include "paint/Painter.h"
#include "qt/Art.h"
#include "qt/Forms.h"
#include "qt/Looks.h"
#include "qt/QtCanvas.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"
#include "qt/Utf8.h"

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// The labels' text colours that the pictures are searched for: Label1 and Label4 purple, Label2
// and Label3 teal.
const QColor Purple(128, 0, 128);
const QColor Teal(0, 128, 128);

// As at start-up, the split of the screen's density is settled before the application exists.
const bool scalingSet = (UseGameScaling(), true);

// The screen's font density this run was started with: the windows scale by it, the board not.
int FontDpi() {
  const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
  return dpi > 0 ? dpi : 96;
}
QRect RectOf(const Bounds& b) { return {b.Left, b.Top, b.Width, b.Height}; }

// The face the windows' font resolves to: the designed one where it is installed, else the one
// that stands in for it.
QString ResolvedFace() {
  return QFontDatabase::hasFamily("MS Sans Serif") ? QString("MS Sans Serif") : QString("FreeSans");
}

QWidget* Control(const QString& name) {
  AboutBox->makeControls();
  const std::map<QString, QWidget*> controls{{"Label1", Form3->Label1},
                                             {"Label2", Form3->Label2},
                                             {"Label3", Form3->Label3},
                                             {"Label4", Form3->Label4},
                                             {"SpinEdit1", Form3->SpinEdit1},
                                             {"SpinEdit2", Form3->SpinEdit2},
                                             {"SpinEdit3", Form3->SpinEdit3},
                                             {"BitBtn1", Form3->BitBtn1},
                                             {"Panel1", AboutBox->Panel1},
                                             {"ProgramIcon", AboutBox->ProgramIcon},
                                             {"ProductName", AboutBox->ProductName},
                                             {"Version", AboutBox->Version},
                                             {"Author", AboutBox->Author},
                                             {"Licence", AboutBox->Licence},
                                             {"OKButton", AboutBox->OKButton}};
  return controls.at(name);
}

// Every control of the layout table, with its parent and, for the fields, the text they start
// with.
struct Designed {
  // For a field this points to the common part inside its larger layout record.
  const ControlLayout* Layout;
  // A key of the parents map in everyControlAsDesigned, so a new parent has to be added there too.
  const char* Parent;
  const char* Text = nullptr;  // none: the table's
};
const Designed DesignedControls[]{
    {&Form3Layout::Label1, "Form3"},
    {&Form3Layout::Label2, "Form3"},
    {&Form3Layout::Label3, "Form3"},
    {&Form3Layout::Label4, "Form3"},
    {&Form3Layout::SpinEdit1.Control, "Form3", "10"},
    {&Form3Layout::SpinEdit2.Control, "Form3", "10"},
    {&Form3Layout::BitBtn1, "Form3"},
    {&Form3Layout::SpinEdit3.Control, "Form3", "10"},
    {&AboutBoxLayout::Panel1, "AboutBox"},
    {&AboutBoxLayout::ProgramIcon, "Panel1"},
    {&AboutBoxLayout::ProductName, "Panel1"},
    {&AboutBoxLayout::Version, "Panel1"},
    {&AboutBoxLayout::Author, "Panel1"},
    {&AboutBoxLayout::Licence, "Panel1"},
    {&AboutBoxLayout::OKButton, "AboutBox"},
};

// Widgets with no text of their own, such as a panel, give a null string, which QString counts as
// equal to an empty one; the table's text for them must then be empty.
QString ShownText(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* field = dynamic_cast<TSpinEdit*>(widget)) return field->text();
  return {};
}

// Whole pixel values are counted, alpha included, so the transparent background is a colour like
// the others.
int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

// The match is exact, alpha included, so one blended shade does not count. QRect's bottom() and
// right() are the last pixels inside, hence the <=. The area must lie within the image.
bool HasColour(const QImage& image, const QRect& area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == colour.rgba()) return true;
  return false;
}

// The picture in the file at `path`, in `format`; a null one where it cannot be read.
QImage ReadImage(const QString& path, QImage::Format format) {
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
  return image.convertToFormat(format);
}

// Scaling back to the window's size lets the caller use widget positions as pixel positions, and
// the fast transformation invents no blended colours. The file goes into "looks" under the working
// directory.
QImage Picture(QWidget* window, const QString& name) {
  QDir().mkpath("looks");
  // In the window's own pixels, whatever the screen's device pixel ratio.
  const QImage image = window->grab().toImage().scaled(window->size(), Qt::IgnoreAspectRatio,
                                                       Qt::FastTransformation);
  image.save("looks/" + name + ".png");
  return image;
}

}  // namespace

class LooksTest : public QObject {
  Q_OBJECT

 private slots:
  // The looks the program installs at start; the menus' fonts the platform gave are kept.
  void initTestCase() {
    // Both fonts have to be read before UseGameLooks; afterwards there would be nothing
    // independent to compare the menus with.
    platformMenuBarFont_ = QApplication::font("QMenuBar");
    platformMenuFont_ = QApplication::font("QMenu");
    UseGameLooks();
  }
  void init() { CreateForms(); }
  void cleanup() { DestroyForms(); }

  void everyControlAsDesigned_data() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < std::size(DesignedControls); ++i)
      QTest::newRow(DesignedControls[i].Layout->Name.data()) << int(i);
  }
  void everyControlAsDesigned() {
    QFETCH(int, index);
    const auto [layout, parent, text] = DesignedControls[index];
    QWidget* control = Control(ToQString(layout->Name));
    const std::map<QString, QWidget*> parents{
        {"Form3", Form3}, {"AboutBox", AboutBox}, {"Panel1", AboutBox->Panel1}};
    QCOMPARE(control->parentWidget(), parents.at(parent));
    // A line of text may widen its label at larger fonts, never narrow it or move it.
    const QRect designed = RectOf(ControlPlaces.at(layout->Name).At(FontDpi()));
    const QRect placed = control->geometry();
    QCOMPARE(placed.topLeft(), designed.topLeft());
    QCOMPARE(placed.height(), designed.height());
    QVERIFY(placed.width() == designed.width() ||
            (FontDpi() > 96 && placed.width() > designed.width()));
    QVERIFY(control->parentWidget()->rect().contains(control->geometry()));
    QCOMPARE(ShownText(control), text ? QString(text) : ToQString(layout->Text));
    const QFont font = control->font();
    QCOMPARE(QFontInfo(font).family(), ResolvedFace());
    QCOMPARE(font.pixelSize(), FontHeights.at(layout->Font.Height).At(FontDpi()));
    QCOMPARE(font.bold(), layout->Font.Bold);
    QCOMPARE(font.italic(), layout->Font.Italic);
    QCOMPARE(font.underline(), layout->Font.Underline);
    const QColor expected = layout->Colour
                                ? QColor(layout->Colour->R, layout->Colour->G, layout->Colour->B)
                                : Form3->palette().color(QPalette::WindowText);
    QCOMPARE(control->palette().color(QPalette::WindowText), expected);
    // The text fits its designed box in the face actually used.
    if (qobject_cast<QLabel*>(control) && !layout->WordWrap) {
      const QFontMetrics metrics(font);
      QVERIFY(metrics.horizontalAdvance(ShownText(control)) <= control->width());
      QVERIFY(metrics.height() <= control->height());
    }
  }

  void substituteFaceWhereTheDesignedOneIsMissing() {
    if (QFontDatabase::hasFamily("MS Sans Serif")) QSKIP("the designed face is installed");
    QCOMPARE(QFontInfo(Form3->Label1->font()).family(), QString("FreeSans"));
    QCOMPARE(QFontInfo(Form1->font()).family(), QString("FreeSans"));  // the board's digits too
  }

  void menusInThePlatformsFontsEverythingElseInTheWindowFont() {
    Form1->makeMainMenu();  // as showing the window would
    QCOMPARE(Form1->MainMenu1->font(), platformMenuBarFont_);
    for (QMenu* menu : {Form1->N1, Form1->N5}) {
      menu->ensurePolished();  // as it is when it opens
      QCOMPARE(menu->font(), platformMenuFont_);
    }
    QCOMPARE(QFontInfo(QApplication::font()).family(), ResolvedFace());
    QCOMPARE(QApplication::font().pixelSize(), FontHeights.at(11).At(FontDpi()));
  }

  void windowsAsDesigned() {
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    QCOMPARE(Form3->frameGeometry(), RectOf(SettingsPlace.At(FontDpi())));  // no frame offscreen
    const Point corner = GameCorner.At(FontDpi());
    QCOMPARE(Form1->pos(), QPoint(corner.X, corner.Y));
    QCOMPARE(Form3->windowType(), Qt::Window);
    QCOMPARE(Form1->windowType(), Qt::Window);
    QVERIFY(Form1->minimumSize() != Form1->maximumSize());
    QVERIFY(Form3->minimumSize() != Form3->maximumSize());
    const Qt::WindowFlags about = AboutBox->windowFlags();
    QCOMPARE(AboutBox->windowType(), Qt::Dialog);
    QVERIFY(about & Qt::WindowSystemMenuHint);
    QVERIFY(about & Qt::WindowCloseButtonHint);
    QVERIFY(!(about & Qt::WindowMinMaxButtonsHint));
    const Extent client = AboutClient.At(FontDpi());
    QCOMPARE(AboutBox->minimumSize(), QSize(client.Width, client.Height));
    QCOMPARE(AboutBox->maximumSize(), AboutBox->minimumSize());
    QVERIFY(Form3->BitBtn1->isDefault());
    AboutBox->makeControls();
    QVERIFY(AboutBox->OKButton->isDefault());
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form3),
                            static_cast<QWidget*>(AboutBox)})
      QVERIFY(!window->windowIcon().isNull());
  }

  void aboutWindowCentredFirstThenWhereItWasLeft() {
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // Centres are whole pixels, so even and odd sizes can differ by rounding. One pixel in one
    // direction is allowed, one in both is not.
    QVERIFY((AboutBox->frameGeometry().center() - screenCentre).manhattanLength() <= 1);
    // A place that centring would not give, so a second centring on the next show would be
    // noticed.
    AboutBox->move(40, 50);
    AboutBox->hide();
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    QCOMPARE(AboutBox->pos(), QPoint(40, 50));
  }

  // The board is never scaled by the fonts; a screen of twice the pixels draws each of its pixels
  // as a square of four, with nothing smoothed.
  void boardIsInPlainPixelsAsSquareBlocks() {
    // The button opens the game window with the fields' starting values, hence the board of 401 by
    // 401 below.
    Form3->BitBtn1->click();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    const QImage board = Form1->board()->surface();
    QCOMPARE(board.size(), QSize(401, 401));
    const QImage shown = Form1->board()->grab(QRect(QPoint(0, 0), board.size())).toImage();
    // Each shown pixel is traced back to its board pixel: at a ratio of 2, columns 6 and 7 both
    // come from column 3. A smoothed edge would differ from its source and fail.
    const qreal ratio = shown.devicePixelRatio();
    QCOMPARE(shown.size(), board.size() * ratio);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        QCOMPARE(shown.pixel(x, y), board.pixel(int(x / ratio), int(y / ratio)));
  }

  void programArtIsSixteenColoursWithAMask() {
    // The conversion turns the picture's mask into alpha, so masked pixels can be found as
    // Qt::transparent.
    const QImage picture = ProgramPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(32, 32));
    // The transparent value takes one of these sixteen.
    QVERIFY(DistinctColours(picture) <= 16);
    QVERIFY(picture.hasAlphaChannel());
    QVERIFY(HasColour(picture, picture.rect(), Qt::transparent));
    QVERIFY(HasColour(picture, picture.rect(), QColor(255, 0, 0)));
    const QIcon check = CheckMarkIcon();
    const QImage normal = check.pixmap(18, 18).toImage();
    // The disabled picture must have lost the green and gained the grey, so a plain copy of the
    // normal one fails.
    const QImage greyed = check.pixmap(QSize(18, 18), QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(18, 18));
    QVERIFY(HasColour(normal, normal.rect(), QColor(0, 160, 0)));
    QVERIFY(!HasColour(greyed, greyed.rect(), QColor(0, 160, 0)));
    QVERIFY(HasColour(greyed, greyed.rect(), QColor(128, 128, 128)));
  }

  // The Windows icon is the art itself, in sixteen colours; the desktops' icons are the art at
  // their sizes, each pixel the average of the art it covers, weighed by how much of each art
  // pixel it covers (at a whole multiple of the art's size, one art pixel wholly), colours
  // weighed by their opacity: no smoothing across an art pixel, no pixel of the art dropped.
  void iconFilesCarryTheArt() {
    const QImage art = ProgramPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ReadImage(ZORVIK_ICON_ICO, QImage::Format_ARGB32), art);
    QFile ico(ZORVIK_ICON_ICO);
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray header = ico.read(22);
    QCOMPARE(header.at(8), char(16));  // sixteen colours
    QCOMPARE(header.at(12), char(4));  // four bits a pixel

    const QImage source = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const int size : {32, 48, 64, 128}) {
      const QImage icon = ReadImage(QStringLiteral(ZORVIK_ICONS_DIR "/%1.png").arg(size),
                                    QImage::Format_ARGB32_Premultiplied);
      QCOMPARE(icon.size(), QSize(size, size));
      const double scale = double(art.width()) / size;  // art pixels an icon pixel spans
      // How much of art pixel i the icon pixel at n covers, in art pixels.
      const auto overlap = [scale](int n, int i) {
        return std::max(0.0, std::min((n + 1) * scale, i + 1.0) - std::max(n * scale, double(i)));
      };
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          double expected[4] = {};
          for (int j = int(y * scale); j < art.height() && j < (y + 1) * scale; ++j) {
            for (int i = int(x * scale); i < art.width() && i < (x + 1) * scale; ++i) {
              const double weight = overlap(x, i) * overlap(y, j) / (scale * scale);
              const QRgb pixel = source.pixel(i, j);
              const int channels[4] = {qAlpha(pixel), qRed(pixel), qGreen(pixel), qBlue(pixel)};
              for (int c = 0; c < 4; ++c) expected[c] += weight * channels[c];
            }
          }
          const QRgb pixel = icon.pixel(x, y);
          const int actual[4] = {qAlpha(pixel), qRed(pixel), qGreen(pixel), qBlue(pixel)};
          for (int c = 0; c < 4; ++c)
            QVERIFY2(std::abs(actual[c] - expected[c]) <= 0.5 + 1e-9,  // rounded
                     qPrintable(QStringLiteral("%1 by %1, pixel (%2, %3), channel %4: %5, not %6")
                                    .arg(size)
                                    .arg(x)
                                    .arg(y)
                                    .arg(c)
                                    .arg(actual[c])
                                    .arg(expected[c])));
        }
      }
    }
  }

  void picturesOfTheWindowsShowTheLooks() {
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    const QImage settings = Picture(Form3, "settings");
    // The labels sit directly on the form, so their geometry is already in the picture's
    // coordinates.
    QVERIFY(HasColour(settings, Form3->Label1->geometry(), Purple));
    QVERIFY(HasColour(settings, Form3->Label4->geometry(), Purple));
    QVERIFY(HasColour(settings, Form3->Label2->geometry(), Teal));
    QVERIFY(HasColour(settings, Form3->Label3->geometry(), Teal));
    QVERIFY(HasColour(settings, Form3->BitBtn1->geometry(), QColor(0, 160, 0)));  // check mark
    QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Picture(Form1, "game");
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    const QImage about = Picture(AboutBox, "about");
    const QPalette& p = AboutBox->palette();
    // Positions inside the panel are shifted by this to reach the window's picture.
    const QPoint panel = AboutBox->Panel1->pos();
    const QRgb dark = p.color(QPalette::Dark).rgb();
    const QRgb light = p.color(QPalette::Light).rgb();
    // The panel has two frames of one pixel each, the inner the reverse of the outer. Dark at the
    // top left with light at the bottom right looks sunken; the other way round looks raised.
    QCOMPARE(about.pixel(panel), dark);                  // lowered outside
    QCOMPARE(about.pixel(panel + QPoint(1, 1)), light);  // raised inside
    // The last pixel is at size minus one: a panel 100 wide ends at column 99.
    const QPoint corner(AboutBox->Panel1->width() - 1, AboutBox->Panel1->height() - 1);
    QCOMPARE(about.pixel(panel + corner), light);
    QCOMPARE(about.pixel(panel + corner - QPoint(1, 1)), dark);
    // The icon's place is relative to the panel and not to the window, unlike the labels' above.
    QVERIFY(
        HasColour(about, AboutBox->ProgramIcon->geometry().translated(panel), QColor(255, 0, 0)));
  }

 private:
  // Set in initTestCase and only compared afterwards.
  QFont platformMenuBarFont_;
  QFont platformMenuFont_;
};

// The application is made inside this main, after the file's static objects, so scalingSet has
// taken effect by then.
QTEST_MAIN(LooksTest)
#include "LooksTest.moc"
