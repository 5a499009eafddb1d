#pragma once

#include <QPixmap>

namespace kavrel {

// The pictures of the program, drawn by the program itself so that no
// picture file has to travel with it.

// The picture centred in the empty main window.
QPixmap backgroundPicture();

// A page with a short label on it: the icons of the big buttons.
QPixmap pageIcon(const QString& label, int size);

// The round emblem: the window icon and the logo of the About box.
QPixmap emblem(int size);

}  // namespace kavrel
