// The background window behind every other: the title picture at start-up, then
// the background colour.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace qv::ui {

class FrmBackground : public QWidget {
    Q_OBJECT
public:
    explicit FrmBackground(QWidget* parent = nullptr);

    bool HasPicture() const { return !picture_.isNull(); }
    void LoadPicture(const QString& path);
    void RemovePicture();
    void SetColour(const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap picture_;
    QColor colour_{0, 0, 0};
};

}  // namespace qv::ui
