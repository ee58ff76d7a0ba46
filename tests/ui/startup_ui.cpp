// What keeps the start quick: the game's pictures are read as bitmaps and the style's
// standard pictures the start-up windows show are drawn, so no image plugin is loaded
// at start; the fonts are read ahead on a thread that always finishes.
#include <QtTest>

#include <QFile>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPainter>

#include "ui/FontWarmUp.h"
#include "ui/GameStyle.h"
#include "ui/Pictures.h"

using namespace qv::ui;

namespace {

bool AnImagePluginIsLoaded() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("/imageformats/");
}

std::string GamePicture(const char* name) {
    return (QCoreApplication::applicationDirPath() + "/PICTURES/" + name).toStdString();
}

// How many pixels of a transparent square the icon paints.
int PaintedPixels(const QIcon& icon, int side, QIcon::Mode mode = QIcon::Normal) {
    const QImage image = icon.pixmap(QSize(side, side), mode).toImage();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
    return painted;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // First, while nothing else has read a picture in this process.
    void StartupPicturesLoadNoImagePlugin() {
        QVERIFY(!AnImagePluginIsLoaded());
        const QImage icon = ReadBitmap(GamePicture("QUARVESK.BMP"));
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(!ReadBitmap(GamePicture("ICONS.BMP")).isNull());
        QApplication::setStyle(new GameStyle(QApplication::style()));
        QWidget window;
        auto* bar = new QMenuBar(&window);
        bar->addMenu("&Game");
        for (auto icon : {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarMinButton})
            QVERIFY(PaintedPixels(window.style()->standardIcon(icon), 16) > 0);
        QVERIFY(!AnImagePluginIsLoaded());
    }

    void ABitmapThatIsMissingOrNotABitmapReadsAsNull() {
        QVERIFY(ReadBitmap("/nonexistent/QUARVESK.BMP").isNull());
        QTemporaryDir dir;
        const QString path = dir.filePath("FAKE.BMP");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("BM this is not a bitmap at all");
        f.close();
        QVERIFY(ReadBitmap(path.toStdString()).isNull());
    }

    void DrawnIconsShowAtEverySizeAndTakeTheDisabledColour() {
        const struct {
            QStyle::StandardPixmap icon;
            const char* name;
        } drawn[] = {
            {QStyle::SP_TitleBarCloseButton, "close"},
            {QStyle::SP_TitleBarMaxButton, "maximise"},
            {QStyle::SP_TitleBarMinButton, "minimise"},
            {QStyle::SP_ToolBarHorizontalExtensionButton, "arrow right"},
            {QStyle::SP_ToolBarVerticalExtensionButton, "arrow down"},
        };
        for (const auto& d : drawn) {
            const QIcon icon = DrawnStandardIcon(d.icon);
            QVERIFY2(!icon.isNull(), d.name);
            for (int side : {12, 16, 32, 64}) {
                QVERIFY2(PaintedPixels(icon, side) > 0, d.name);
                // The picture stands on a clear square: its corners are not painted.
                const QImage image = icon.pixmap(QSize(side, side)).toImage();
                for (QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
                    QVERIFY2(qAlpha(image.pixel(corner)) == 0, d.name);
            }
        }
        QPalette p = QGuiApplication::palette();
        p.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(200, 0, 0));
        QGuiApplication::setPalette(p);
        const QImage dim = DrawnStandardIcon(QStyle::SP_TitleBarCloseButton)
                               .pixmap(QSize(32, 32), QIcon::Disabled)
                               .toImage();
        const QImage centre = dim.copy(14, 14, 4, 4);
        bool red = false;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) red |= qRed(centre.pixel(x, y)) > 100 && qAlpha(centre.pixel(x, y)) > 100;
        QVERIFY(red);
    }

    // The style the application chose stays the base, so a style the player asked
    // for is the one the windows wear.
    void TheChosenStyleStaysUnderneath() {
        QApplication::setStyle("Windows");
        QApplication::setStyle(new GameStyle(QApplication::style()));
        auto* game = dynamic_cast<GameStyle*>(QApplication::style());
        QVERIFY(game != nullptr);
        QCOMPARE(game->baseStyle()->name(), QString("windows"));
        QWidget w;
        QCOMPARE(w.style()->pixelMetric(QStyle::PM_ButtonMargin), game->baseStyle()->pixelMetric(QStyle::PM_ButtonMargin));
    }

    void OtherStandardPicturesAreTheDesktopStyles() {
        QVERIFY(DrawnStandardIcon(QStyle::SP_MessageBoxWarning).isNull());
        GameStyle style;
        QVERIFY(!style.standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    }

    void TheFontThreadFinishesWhetherOrNotTheApplicationWasReady() {
        {
            FontWarmUp never;  // the application never said it was ready
        }
        FontWarmUp fonts;
        fonts.ApplicationReady();
        fonts.ApplicationReady();
        fonts.Finish();
        fonts.Finish();
        QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_ui.moc"
