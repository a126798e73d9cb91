// What the program tells the screen readers on the desktop's accessibility bus itself, where Qt's
// own event would not be heard.
#pragma once

class QAccessibleInterface;

namespace zorvik {

// Tells the readers that the object's description changed. Qt 6.4 sends the change with the
// object itself where the new text belongs, and Orca, finding no text, says nothing: on the
// accessibility bus the change is sent as it should be, on Qt's own connection to it, with the
// text. Elsewhere, Qt's event.
void TellDescriptionChanged(QAccessibleInterface* object);

}  // namespace zorvik
