/*
 * Keeps a probe's course in step on a dial, a scroll bar and a text box. A change by the player
 * goes to a probe rule first, and ShowCourse then copies the model back into all three. Accept
 * hands over the text as it stands in the box, and reject runs the cancel rule; both do so before
 * the dialog closes.
 */
#include "ui/FrmPRO.h"

#include <QScreen>
#include <QShowEvent>

#include "core/Text.h"
#include "core/Windows.h"
#include "tactical/NavigationModel.h"
#include "tactical/Probes.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmPRO::FrmPRO(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmPRO");
    setWindowTitle(WindowCaption(frmPRO));
    setModal(true);
    setFixedSize(TwSize(2880, 3480));

    BuildCourseFrame(this, fraCourse, gagCourse, hsbCourse, txtCourse);

    lblProbesCaption = new QLabel("Probes Left:", this);
    lblProbesCaption->setObjectName("lblProbesCaption");
    lblProbesCaption->setGeometry(TwRect(360, 2580, 1200, 285));
    lblProbes = new QLabel(this);
    lblProbes->setObjectName("lblProbes");
    lblProbes->setGeometry(TwRect(1620, 2580, 600, 285));

    cmdAccept = new QPushButton("Accept", this);
    cmdAccept->setObjectName("cmdAccept");
    cmdAccept->setGeometry(TwRect(120, 2970, 1260, 375));
    cmdAccept->setDefault(true);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(TwRect(1500, 2970, 1260, 375));

    connect(hsbCourse, &QScrollBar::valueChanged, this, &FrmPRO::CourseScrolled);
    connect(txtCourse, &QLineEdit::textChanged, this, &FrmPRO::CourseTyped);
    connect(cmdAccept, &QPushButton::clicked, this, &FrmPRO::Accept);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmPRO::reject);
}

// The window shows what the probe rules set up: course 1 and the probes aboard.
void FrmPRO::showEvent(QShowEvent* e) {
    ShowCourse();
    lblProbes->setText(QString::fromStdString(Trim(g_.views.probe.ProbesLeft)));
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    txtCourse->setFocus();
    txtCourse->selectAll();
    QDialog::showEvent(e);
}

void FrmPRO::ShowCourse() {
    // setValue and setText send their change signals at once. Without this flag they would come
    // back into CourseScrolled and CourseTyped and run a rule while the window is only half
    // filled.
    filling_ = true;
    hsbCourse->setValue(g_.views.probe.CourseBar);
    txtCourse->setText(QString::fromStdString(g_.views.probe.CourseText));
    gagCourse->SetValue(CourseGaugeAt(g_.views.probe.CourseBar));
    filling_ = false;
}

void FrmPRO::CourseScrolled(int value) {
    if (filling_) return;
    ProbeCourseScrolled(g_, value);
    ShowCourse();
}

void FrmPRO::CourseTyped(const QString& text) {
    if (filling_) return;
    // A true result redraws all three controls from the model. Otherwise the box keeps what was
    // typed, so an unfinished entry is not overwritten under the player's hands, and the dial
    // alone moves, if the text gives it a value.
    if (ProbeCourseTyped(g_, text.toStdString())) {
        ShowCourse();
        return;
    }
    if (const auto gauge = CourseGaugeForText(text.toStdString())) gagCourse->SetValue(*gauge);
}

void FrmPRO::Accept() {
    ProbeAccept(g_, txtCourse->text().toStdString());
    lblProbes->setText(QString::fromStdString(Trim(g_.views.probe.ProbesLeft)));
    QDialog::accept();
}

void FrmPRO::reject() {
    ProbeCancel(g_);
    QDialog::reject();
}

}  // namespace qv::ui
