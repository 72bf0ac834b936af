#pragma once
// The example animations: a text and its command line are copied, and the pasted result is what
// our own engine gives for them, computed when the pictures are drawn.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// File name and GIF bytes of each example of the Examples page (example0.gif, ...).
std::vector<std::pair<QString, QByteArray>> DrawExampleAnimations();
// File name and GIF bytes of the four temporary-array examples.
std::vector<std::pair<QString, QByteArray>> DrawTempArrayAnimations();
