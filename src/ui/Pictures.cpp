/*
 * Puts off making a label's picture until the label is shown, and decodes bitmap files. The delay
 * is an event filter on the label that calls the picture function at the first Show event and then
 * retires.
 */
#include "ui/Pictures.h"

#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QString>

namespace qv::ui {
namespace {

class PictureWhenShown : public QObject {
public:
    PictureWhenShown(QLabel* label, std::function<QPixmap()> picture)
        : QObject(label), label_(label), picture_(std::move(picture)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == label_ && e->type() == QEvent::Show) {
            label_->removeEventFilter(this);
            label_->setPixmap(picture_());
            // The filter is still running its own method here, so it is deleted later, from the
            // event loop.
            deleteLater();
        }
        return false;
    }

private:
    QLabel* label_;
    std::function<QPixmap()> picture_;
};

}  // namespace

void PictureOnFirstShow(QLabel* label, std::function<QPixmap()> picture) {
    // The filter is the label's child, so a label that is never shown still takes it along when
    // destroyed.
    label->installEventFilter(new PictureWhenShown(label, std::move(picture)));
}

QImage ReadBitmap(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    QImageReader reader(&file, "BMP");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace qv::ui
