// A number box that shows how its text is read: the program reads such boxes
// with TextToNumber (the leading number, 0 when there is none), which the
// player cannot see. A box whose text is read otherwise than typed ("ten" is
// 0) gets a red frame and a tooltip saying how it is read; the text and its
// reading stay as they are.
#pragma once

class QLineEdit;

namespace host {

// Marks `edit` now and whenever its text changes.
void MarkAsNumberBox(QLineEdit* edit);

}  // namespace host
