// The program's pictures.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace zorvik {

QPixmap ProgramPicture();  // 32 by 32 in 16 colours, transparent round the art
QIcon ProgramIcon();
QIcon CheckMarkIcon();  // 18 by 18, with a greyed form for the disabled state

}  // namespace zorvik
