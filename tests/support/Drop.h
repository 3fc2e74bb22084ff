#pragma once
// Files dragged onto a window and dropped at a point of one of its widgets: the enter, move and
// drop events the window receives from a file manager's drag, with the files' URLs.
#include <QPoint>
#include <string>
#include <vector>

class QWidget;

// True when the window took the drop.
bool DropFiles(QWidget* w, QPoint at, const std::vector<std::string>& paths);
