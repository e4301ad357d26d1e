#pragma once

#include "datamodel/TListaTabela.h"

#include <QComboBox>
#include <QSignalBlocker>

// Appends to a list the cached rows that `filtru` keeps, each as `text(row)` carrying `cheie(row)`,
// with the cache list's checking held after one refresh; selects the row keyed `ales`, else item 0.
// The list's signals are held: the program's refill writes nothing.
template <class Lista, class Filtru, class Cheie, class Text>
void AdaugaRanduri(QComboBox *c, Lista &l, int ales, Filtru filtru, Cheie cheie, Text text)
{
    const QSignalBlocker b(c);
    int index = 0;
    {
        UStructuriDate::PauzaValidare<Lista> pauza(l, true);
        for (const auto &r : l.Lista()) {
            if (!filtru(*r))
                continue;
            c->addItem(text(*r), cheie(*r));
            if (cheie(*r) == ales)
                index = c->count() - 1;
        }
    }
    c->setCurrentIndex(c->count() ? index : -1);
}
