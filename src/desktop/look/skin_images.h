#pragma once
// The skin's pictures, drawn by our own code at the size asked for. They are drawn in the
// untinted colours; the skin recolours them (colourise.h).

#include <QImage>
#include <QString>

namespace tw::ui {

// The banner of the main window: the product name "Tarnwick" beside the logo. `scale` is the
// device pixel ratio it will be shown at.
QImage DrawBanner(int width, int height, qreal scale);
// The words the banner shows beside the name, in the language in use.
QString BannerTagline();
// The program's icon, `size` pixels square.
QImage DrawAppIcon(int size);

// The accent colour the pictures and the palette are drawn with before tinting.
QColor SkinAccent();

}  // namespace tw::ui
