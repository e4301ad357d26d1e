#pragma once

#include <QList>

class QTreeView;

// Sizes a list's columns: each as wide as its heading and its widest cell, and at least its entry in
// `latimi` (missing or 0: what it holds); the columns in `impart` share equally what the others leave of the
// list's width, less 22 pixels for a scroll bar. A list whose columns need more than its width scrolls sideways.
void PotrivesteColoanele(QTreeView *v, const QList<int> &latimi, const QList<int> &impart);
