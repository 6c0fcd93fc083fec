#include "host/qt_number_box.h"

#include <QLineEdit>
#include <QString>

#include "panel/number_mark.h"

namespace host {

void MarkAsNumberBox(QLineEdit* edit) {
  auto mark = [edit] {
    const QString note = QString::fromStdString(panel::NumberMark(edit->text().toStdString()));
    if (edit->property("numberMark").toString() == note && !note.isEmpty()) return;
    edit->setProperty("numberMark", note);
    edit->setStyleSheet(note.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 2px solid #e00000; }"));
    edit->setToolTip(note.isEmpty() ? QString() : QStringLiteral("这里按数字读取：") + note);
  };
  QObject::connect(edit, &QLineEdit::textChanged, edit, mark);
  mark();
}

}  // namespace host
