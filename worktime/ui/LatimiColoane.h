#pragma once

#include <functional>
#include <initializer_list>

class QTreeView;

// Gives each of `coloane` at least the width its caption and its visible cells need, and shares what is left
// of the tree's width (less 22 pixels, room for the scroll bar) among them evenly; when they need more than the
// tree has, the tree scrolls sideways. The other columns keep their widths.
void ImparteLatimea(QTreeView *t, std::initializer_list<int> coloane);

// Widens the column to what its caption and visible cells need when it is narrower.
void CelPutinCatCuprinde(QTreeView *t, int coloana);

// Runs `aranjeaza` each time the tree's visible area changes size: its own size is known only then, after the
// window's layout has placed it.
void LaRedimensionare(QTreeView *t, std::function<void()> aranjeaza);
