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

#include "game/Geometry.h"
#include "paint/Painter.h"
#include "qt/Forms.h"
#include "qt/Looks.h"
#include "qt/QtCanvas.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

const QColor Purple(128, 0, 128);
const QColor Teal(0, 128, 128);

// As at start-up, the split of the screen's density is settled before the application exists.
const bool scalingSet = (UseGameScaling(), true);

// The screen's font density this run was started with: the windows scale by it, the board not.
int FontDpi() {
  const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
  return dpi > 0 ? dpi : 96;
}
int Scaled(int designed) { return qRound(designed * FontDpi() / 96.0); }
QRect Scaled(const QRect& r) {
  return {Scaled(r.x()), Scaled(r.y()), Scaled(r.width()), Scaled(r.height())};
}

QWidget* Control(const QString& name) {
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
                                             {"Town", AboutBox->Town},
                                             {"OKButton", AboutBox->OKButton}};
  return controls.at(name);
}

QString TextOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* field = dynamic_cast<TSpinEdit*>(widget)) return field->text();
  return {};
}

int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

bool HasColour(const QImage& image, const QRect& area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == colour.rgba()) return true;
  return false;
}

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
    platformMenuBarFont_ = QApplication::font("QMenuBar");
    platformMenuFont_ = QApplication::font("QMenu");
    UseGameLooks();
  }
  void init() { CreateForms(); }
  void cleanup() { DestroyForms(); }

  void everyControlAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("styled");  // bold and italic
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("colour");  // invalid: the window-text colour
    const QColor plain;
    // clang-format off
    QTest::newRow("Label1") << "Label1" << "Form3" << QRect(72, 24, 308, 37) << "Количество клеток" << 32 << true << true << Purple;
    QTest::newRow("Label2") << "Label2" << "Form3" << QRect(8, 112, 215, 29) << "по горизонтали" << 24 << true << false << Teal;
    QTest::newRow("Label3") << "Label3" << "Form3" << QRect(256, 112, 185, 29) << "по вертикали" << 24 << true << false << Teal;
    QTest::newRow("Label4") << "Label4" << "Form3" << QRect(96, 192, 261, 37) << "Количество мин" << 32 << true << true << Purple;
    QTest::newRow("SpinEdit1") << "SpinEdit1" << "Form3" << QRect(40, 152, 121, 22) << "10" << 11 << false << false << plain;
    QTest::newRow("SpinEdit2") << "SpinEdit2" << "Form3" << QRect(280, 152, 121, 22) << "10" << 11 << false << false << plain;
    QTest::newRow("BitBtn1") << "BitBtn1" << "Form3" << QRect(168, 336, 75, 25) << "OK" << 11 << false << false << plain;
    QTest::newRow("SpinEdit3") << "SpinEdit3" << "Form3" << QRect(144, 272, 121, 22) << "10" << 11 << false << false << plain;
    QTest::newRow("Panel1") << "Panel1" << "AboutBox" << QRect(8, 8, 281, 161) << "" << 11 << false << false << plain;
    QTest::newRow("ProgramIcon") << "ProgramIcon" << "Panel1" << QRect(8, 8, 65, 57) << "" << 11 << false << false << plain;
    QTest::newRow("ProductName") << "ProductName" << "Panel1" << QRect(88, 16, 58, 13) << "Зорвик" << 11 << false << false << plain;
    QTest::newRow("Version") << "Version" << "Panel1" << QRect(88, 40, 55, 13) << "Версия-1.0" << 11 << false << false << plain;
    QTest::newRow("Author") << "Author" << "Panel1" << QRect(8, 80, 79, 13) << "Проект Зорвик" << 11 << false << false << plain;
    QTest::newRow("Town") << "Town" << "Panel1" << QRect(8, 104, 97, 26) << "Свободная игра, лицензия MIT" << 11 << false << false << plain;
    QTest::newRow("OKButton") << "OKButton" << "AboutBox" << QRect(111, 180, 75, 25) << "OK" << 11 << false << false << plain;
    // clang-format on
  }
  void everyControlAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, styled);
    QFETCH(bool, underline);
    QFETCH(QColor, colour);
    QWidget* control = Control(name);
    const std::map<QString, QWidget*> parents{
        {"Form3", Form3}, {"AboutBox", AboutBox}, {"Panel1", AboutBox->Panel1}};
    QCOMPARE(control->parentWidget(), parents.at(parent));
    // A line of text may widen its label at larger fonts, never narrow it or move it.
    const QRect placed = control->geometry();
    QCOMPARE(placed.topLeft(), Scaled(geometry).topLeft());
    QCOMPARE(placed.height(), Scaled(geometry).height());
    QVERIFY(placed.width() == Scaled(geometry).width() ||
            (FontDpi() > 96 && placed.width() > Scaled(geometry).width()));
    QVERIFY(control->parentWidget()->rect().contains(control->geometry()));
    QCOMPARE(TextOf(control), text);
    const QFont font = control->font();
    QCOMPARE(font.families(), WindowFont().families());  // which face that is: see below
    QCOMPARE(font.pixelSize(), Scaled(pixels));
    QCOMPARE(font.bold(), styled);
    QCOMPARE(font.italic(), styled);
    QCOMPARE(font.underline(), underline);
    const QColor expected =
        colour.isValid() ? colour : Form3->palette().color(QPalette::WindowText);
    QCOMPARE(control->palette().color(QPalette::WindowText), expected);
    // The text fits its designed box in the face actually used.
    if (qobject_cast<QLabel*>(control) && name != "Town") {
      const QFontMetrics metrics(font);
      QVERIFY(metrics.horizontalAdvance(text) <= control->width());
      QVERIFY(metrics.height() <= control->height());
    }
  }

  void substituteFaceWhereTheDesignedOneIsMissing() {
    if (QFontDatabase::hasFamily("MS Sans Serif")) QSKIP("the designed face is installed");
    QCOMPARE(QFontInfo(WindowFont()).family(), QString("FreeSans"));
    QCOMPARE(QFontInfo(Form3->Label1->font()).family(), QString("FreeSans"));
    QCOMPARE(Form1->font().families(), WindowFont().families());  // the board's digits too
  }

  void menusInThePlatformsFontsEverythingElseInTheWindowFont() {
    QCOMPARE(Form1->MainMenu1->font(), platformMenuBarFont_);
    for (QMenu* menu : {Form1->N1, Form1->N5}) {
      menu->ensurePolished();  // as it is when it opens
      QCOMPARE(menu->font(), platformMenuFont_);
    }
    QCOMPARE(QApplication::font().families(), WindowFont().families());
    QCOMPARE(QApplication::font().pixelSize(), Scaled(11));
  }

  void windowsAsDesigned() {
    QCOMPARE(Form1->windowTitle(), QString("Зорвик"));
    QCOMPARE(Form3->windowTitle(), QString("Настройка"));
    QCOMPARE(AboutBox->windowTitle(), QString("О программе"));
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    QCOMPARE(Form3->frameGeometry(), Scaled({253, 210, 470, 404}));  // no frame offscreen
    QCOMPARE(Form1->pos(), QPoint(Scaled(194), Scaled(108)));
    QCOMPARE(Form3->windowType(), Qt::Window);
    QCOMPARE(Form1->windowType(), Qt::Window);
    QVERIFY(Form1->minimumSize() != Form1->maximumSize());
    QVERIFY(Form3->minimumSize() != Form3->maximumSize());
    const Qt::WindowFlags about = AboutBox->windowFlags();
    QCOMPARE(AboutBox->windowType(), Qt::Dialog);
    QVERIFY(about & Qt::WindowSystemMenuHint);
    QVERIFY(about & Qt::WindowCloseButtonHint);
    QVERIFY(!(about & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(AboutBox->minimumSize(), QSize(Scaled(298), Scaled(213)));
    QCOMPARE(AboutBox->maximumSize(), AboutBox->minimumSize());
    QVERIFY(Form3->BitBtn1->isDefault());
    QVERIFY(AboutBox->OKButton->isDefault());
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form3),
                            static_cast<QWidget*>(AboutBox)})
      QVERIFY(!window->windowIcon().isNull());
  }

  void aboutWindowCentredFirstThenWhereItWasLeft() {
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY((AboutBox->frameGeometry().center() - screenCentre).manhattanLength() <= 1);
    AboutBox->move(40, 50);
    AboutBox->hide();
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    QCOMPARE(AboutBox->pos(), QPoint(40, 50));
  }

  // The board is never scaled by the fonts; a screen of twice the pixels draws each of its pixels
  // as a square of four, with nothing smoothed.
  void boardIsInPlainPixelsAsSquareBlocks() {
    Form3->BitBtn1->click();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    const QImage board = Form1->board()->surface();
    QCOMPARE(board.size(), QSize(401, 401));
    const QImage shown = Form1->board()->grab(QRect(QPoint(0, 0), board.size())).toImage();
    const qreal ratio = shown.devicePixelRatio();
    QCOMPARE(shown.size(), board.size() * ratio);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        QCOMPARE(shown.pixel(x, y), board.pixel(int(x / ratio), int(y / ratio)));
  }

  void programArtIsSixteenColoursWithAMask() {
    const QImage picture = ProgramPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(32, 32));
    QVERIFY(DistinctColours(picture) <= 16);
    QVERIFY(picture.hasAlphaChannel());
    QVERIFY(HasColour(picture, picture.rect(), Qt::transparent));
    QVERIFY(HasColour(picture, picture.rect(), QColor(255, 0, 0)));
    const QIcon check = CheckMarkIcon();
    const QImage normal = check.pixmap(18, 18).toImage();
    const QImage greyed = check.pixmap(QSize(18, 18), QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(18, 18));
    QVERIFY(HasColour(normal, normal.rect(), QColor(0, 160, 0)));
    QVERIFY(!HasColour(greyed, greyed.rect(), QColor(0, 160, 0)));
    QVERIFY(HasColour(greyed, greyed.rect(), QColor(128, 128, 128)));
  }

  void iconFilesCarryTheArt() {
    const QImage art = ProgramPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    for (const char* path : {ZORVIK_ICON_PNG, ZORVIK_ICON_ICO}) {
      QImageReader reader(path);
      const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
      QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
      QCOMPARE(image, art);
    }
    QFile ico(ZORVIK_ICON_ICO);
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray header = ico.read(22);
    QCOMPARE(header.at(8), char(16));  // sixteen colours
    QCOMPARE(header.at(12), char(4));  // four bits a pixel
  }

  void picturesOfTheWindowsShowTheLooks() {
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    const QImage settings = Picture(Form3, "settings");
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
    const QPoint panel = AboutBox->Panel1->pos();
    const QRgb dark = p.color(QPalette::Dark).rgb();
    const QRgb light = p.color(QPalette::Light).rgb();
    QCOMPARE(about.pixel(panel), dark);                  // lowered outside
    QCOMPARE(about.pixel(panel + QPoint(1, 1)), light);  // raised inside
    const QPoint corner(AboutBox->Panel1->width() - 1, AboutBox->Panel1->height() - 1);
    QCOMPARE(about.pixel(panel + corner), light);
    QCOMPARE(about.pixel(panel + corner - QPoint(1, 1)), dark);
    QVERIFY(
        HasColour(about, AboutBox->ProgramIcon->geometry().translated(panel), QColor(255, 0, 0)));
  }

 private:
  QFont platformMenuBarFont_;
  QFont platformMenuFont_;
};

QTEST_MAIN(LooksTest)
#include "LooksTest.moc"
