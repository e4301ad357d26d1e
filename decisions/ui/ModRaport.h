#pragma once

#include <QString>

class QComboBox;
class QWidget;

// What the registers that are told their use before generation share.

// Where the report goes by its mode: "Normal" previews (an empty path), "LaGramada" writes the PDF at
// `LocatieSalvare`. Raises for a mode never set (`neinitializat`, naming the call `initializare`
// that was forgotten) and for a mode it does not know.
QString CaleDupaMod(const QString &TipRaport, const QString &LocatieSalvare, const QString &neinitializat,
                    const QString &initializare);

// `RzComboBox1`: the prompt, then "Ianuarie" … "Decembrie" (item index = month), the prompt selected.
QComboBox *ComboDouasprezeceLuni(QWidget *parinte, const QString &prompt);

// The town hall's delegates of the cache (its checks paused, one refresh first) after the prompt,
// "NUME PRENUME" in list order, each carrying its ID_DELEGAT; the prompt selected.
void PopuleazaDelegati(QComboBox *combo, const QString &prompt);
// ID_DELEGAT of the chosen delegate; -1 for the prompt.
int DelegatAles(const QComboBox *combo);
