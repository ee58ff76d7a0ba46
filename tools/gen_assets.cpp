// gen_assets OUTDIR [--preview PREVIEWDIR]
//
// Writes OUTDIR/PICTURES/*.BMP and OUTDIR/SOUNDS/*.WAV. With --preview it also
// writes every picture as an enlarged PNG into PREVIEWDIR, for looking at.

#include "gen_assets.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// Qt notes that no per-user runtime folder exists when run from a build; that
// is expected here, so only that one remark is dropped.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type == QtWarningMsg && msg.contains("XDG_RUNTIME_DIR"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, msg)));
}

int usage()
{
    std::fprintf(stderr, "usage: gen_assets OUTDIR [--preview PREVIEWDIR | --icons ICONDIR]\n");
    return 2;
}

// Saves each BMP again as a PNG scaled up so that small icons are easy to examine.
bool writePreviews(const QStringList& pictures, const QString& previewDir)
{
    if (!QDir().mkpath(previewDir)) {
        std::fprintf(stderr, "gen_assets: cannot create %s\n", qPrintable(previewDir));
        return false;
    }
    bool ok = true;
    for (const QString& path : pictures) {
        QImage img(path);
        if (img.isNull()) {
            std::fprintf(stderr, "gen_assets: cannot reload %s\n", qPrintable(path));
            ok = false;
            continue;
        }
        const int scale = img.width() <= 200 && img.height() <= 200 ? 4 : 1;
        img = img.scaled(img.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString out = previewDir + "/" + QFileInfo(path).completeBaseName() + ".png";
        if (!img.save(out, "PNG")) {
            std::fprintf(stderr, "gen_assets: cannot write %s\n", qPrintable(out));
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing text needs a QGuiApplication; no display is required.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && (args[2] == "--preview" || args[2] == "--icons")))
        return usage();

    const QString outDir = args[1];
    const QString picDir = outDir + "/PICTURES";
    const QString sndDir = outDir + "/SOUNDS";
    for (const QString& d : {picDir, sndDir}) {
        if (!QDir().mkpath(d)) {
            std::fprintf(stderr, "gen_assets: cannot create %s\n", qPrintable(d));
            return 1;
        }
    }

    QStringList pictures, sounds;
    bool ok = gen::writePictures(picDir, pictures);
    ok = gen::writeSounds(sndDir, sounds) && ok;
    if (ok && args.size() == 4 && args[2] == "--preview")
        ok = writePreviews(pictures, args[3]);
    QStringList icons;
    if (ok && args.size() == 4 && args[2] == "--icons")
        ok = gen::writeIcons(args[3], icons);

    std::printf("gen_assets: wrote %lld pictures and %lld sounds to %s\n",
                static_cast<long long>(pictures.size()), static_cast<long long>(sounds.size()),
                qPrintable(QDir::toNativeSeparators(outDir)));
    return ok ? 0 : 1;
}
