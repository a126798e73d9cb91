// What the program tells the screen readers on the desktop's accessibility bus itself, where Qt's
// own event would not be heard.
#pragma once

#include <QLatin1StringView>

class QAccessibleInterface;

namespace zorvik {

// Where Qt's bridge puts the program on the accessibility bus: on a connection of its own, each
// object under one path (its unique id after it, or "root" for the application), all of them
// served by one virtual object.
inline constexpr QLatin1StringView BridgeConnection{"a11y"};
inline constexpr QLatin1StringView BridgePath{"/org/a11y/atspi/accessible"};

// Tells the readers that the object's description changed. Qt 6.4 sends the change with the
// object itself where the new text belongs, and Orca, finding no text, says nothing: on the
// accessibility bus the change is sent as it should be, on Qt's own connection to it, with the
// text. Elsewhere, Qt's event.
void TellDescriptionChanged(QAccessibleInterface* object);

}  // namespace zorvik
