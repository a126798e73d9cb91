// The windows' shared looks: fonts, background and the program's art.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>

class QWidget;

namespace zorvik {

// "MS Sans Serif" where the system has it; elsewhere FreeSans (GNU FreeFont), whose
// Helvetica-like shapes stay within every label's designed size at the same pixel heights.
QFont WindowFont(int pixelHeight = 11);
// The settings window's headings: bold italic, underlined where asked.
QFont LabelFont(int pixelHeight, bool underline);
// The window font on the button-face background, and the program's icon.
void ApplyWindowLooks(QWidget& window);

// Installs the application's style and font. The style is the platform's own, less the one
// picture a menu bar loads at start (the arrow shown when its items do not fit), whose loading
// pulls in every image-format plugin to read one small picture; the game draws that arrow itself.
// The font is the window font, except in the menus, which keep the platform's.
void UseGameLooks();

QPixmap ProgramPicture();  // 32 by 32 in 16 colours, transparent round the art
QIcon ProgramIcon();
QIcon CheckMarkIcon();  // 18 by 18, with a greyed form for the disabled state

}  // namespace zorvik
