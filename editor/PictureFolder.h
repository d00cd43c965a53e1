#pragma once

#include <QString>

// The folder of the step tiles and the bar: `pic` beside the executable when it is there (a
// build tree, a copied folder), else the installed one (`../share/quorltohtml/pic` from the
// executable's folder). When neither exists, the folder beside the executable, so that the
// start-up's warnings name the files it looked for there.
QString pictureFolder(const QString& executableFolder);
