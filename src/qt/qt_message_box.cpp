/*
 * Runs the hook, then blocks in a nested event loop until the box is dismissed; the plain-text
 * format shows any markup literally.
 */
#include "qt/qt_message_box.h"

#include <QMessageBox>

namespace varnok {

void QtMessageBox::show(const std::string& text) {
    if (beforeShow_) beforeShow_();
    QMessageBox box(parent_.data());
    box.setWindowTitle(QStringLiteral("Varnok"));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace varnok
