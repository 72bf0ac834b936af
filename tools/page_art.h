#pragma once
// The General page's pictures: its dark background and the "How It Works" diagram.
#include <QImage>

QImage DrawSettingsBackground();  // 1680 x 1050
QImage DrawHowItWorksDiagram();   // 698 x 696, transparent
