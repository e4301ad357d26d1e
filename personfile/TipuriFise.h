#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <vector>

namespace UAsistentaInput {
class TListaDosare;
}

// What the person file's benefit folders show: which folders exist, which case kinds each one
// offers and lists, and how a case-file tab is captioned. Kept apart from the windows so that
// the mapping is one table read by both.
namespace TipuriFise {

// The developer's messages of a kind the folders do not handle.
class ETipNecunoscut : public EroareAplicatie
{
public:
    using EroareAplicatie::EroareAplicatie;
};

struct FolderDosar
{
    const char *Denumire;
    int Sectiune;   // access section whose right shows the folder's tab
};
// The five folders of the person file, in tab order.
const std::vector<FolderDosar> &FoldereFisaPersonala();

struct IntrareMeniu
{
    QString Text;   // without the accelerator mark
    int Accelerator;   // position of the underlined letter
    int TipDosar;
};
// The "Adauga dosar" menu of a folder; an unknown caption raises.
std::vector<IntrareMeniu> MeniuFolder(const QString &denumireFolder);
// The list kind (1..7) of a folder; an unknown caption raises.
int TipListaFolder(const QString &denumireFolder);

struct TipScanat
{
    int TipDosar;
    int TipPagina;
};
struct ListaScanata
{
    std::vector<TipScanat> Tipuri;   // in scanning order
    bool NumerotareComuna = false;   // one run of numbers over every type
};
// The case types a list kind shows; kinds 5 and unknown ones raise.
ListaScanata TipuriListaFise(int tipLista);

// The first caption line and "Dosarul " of a page kind; kinds 5, 8 and unknown ones raise. The heating
// aid's tab names the household's heating (section F's code: 1 district heating, 2 gas, 8 electricity;
// wood for solid fuel and any code without a heating of its own).
QString PrefixCaptiune(int tipPagina, int regimTermic = -1);
// The whole tab caption.
inline QString CaptiuneFisa(int tipPagina, int nrFisa, int regimTermic = -1)
{
    return PrefixCaptiune(tipPagina, regimTermic) + QString::number(nrFisa);
}

// The number of a new case file: the cache's suggestion, raised past the model's case files that
// are not saved yet, so that two made before one save do not share a number.
int NumarDosarNou(int sugestie, const UAsistentaInput::TListaDosare &dosare);

} // namespace TipuriFise
