// Every picture artgen can draw. Functions return ARGB images; the caller
// decides whether a picture is keyed (bottom-left colour) or keeps its alpha.
#pragma once

#include <QImage>
#include <QString>

namespace art {

enum class Stage { Baby, Kid, Teen };
enum class Pose { Normal, Happy, Sad, Dirty, Talk, Sleep, Weak, Eat, Burp, Drink, Inject, Clean, Study, Pitch, Wave };

// 40x40 pet, transparent background.
QImage pet(Stage stage, Pose pose, int frame);
QImage dead();
QImage advert();
QImage namePet();
// The program's icon, the alien's head: 16 is placed pixel by pixel, larger
// sizes cut the pet's own head out; null when the head does not fit.
QImage appIcon(int size);

// Button strips (opaque, button-face background).
QImage foodStrip(const QString& name);
QImage glyphStrip(const QString& name);
QImage needIcon(const QString& name);

// Rock-scissors-paper.
QImage hand(bool alien, const QString& shape, int w, int h);
QImage ball();

// Master Mind, Memory Planets, Shoot the Saucers.
QImage peg(int colour); // 0..3, 4 = empty hole
QImage memoryPlanet(const QString& colour, bool lit);
QImage saucerSprite(const QString& name);
QImage space();
QImage planet(const QString& name, int w, int h);
QImage missile();
QImage missileIcon();
QImage difficulty(int level);
QImage saucerIcon();
// A saucer of any width for the clips (transparent background).
QImage bigSaucer(int w, bool beam);

// Scenes.
QImage wallpaper();
QImage beach();
QImage splash();

// Cursors with real alpha.
QImage cursor(const QString& name);

// Clip frames (225x163).
QImage introFrame(int i, int n);
QImage endFrame(int i, int n);

// Pixel-exact integer upscale.
QImage upscale(const QImage& img, int factor);

} // namespace art
