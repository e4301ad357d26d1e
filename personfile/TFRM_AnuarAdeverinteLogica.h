#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <vector>

namespace UAsistentaInput {
class TInfoPersoana;
class TListaAdeverinteVenit;
struct TLinieAdeverinteVenit;
} // namespace UAsistentaInput
namespace UStructuriDate {
struct TISTORIC_ADEVERINTE_VENIT;
}

// The yearly income certificates of one income item: the lines of the person's certificate list
// that the item's tab shows and changes, and the copy of a certificate into section H. Everything
// stays in the case model until the person file saves it.
namespace AnuarAdeverinte {

using UAsistentaInput::TLinieAdeverinteVenit;
using UAsistentaInput::TListaAdeverinteVenit;

struct DateAdeverinta
{
    TDateTime Data;
    QString Serie;
    QString Numar;
    Currency Valoare;
};

// The item's lines that are not deleted, in list order.
std::vector<TLinieAdeverinteVenit *> Linii(const TListaAdeverinteVenit &lista, const QString &tip);

TLinieAdeverinteVenit *Adauga(TListaAdeverinteVenit &lista, const QString &tip, const DateAdeverinta &d);
void Modifica(TLinieAdeverinteVenit &linie, const DateAdeverinta &d);
void Sterge(TLinieAdeverinteVenit &linie);

// The item's latest certificate that is not deleted; nullptr when none is left.
TLinieAdeverinteVenit *UltimaAdeverinta(const TListaAdeverinteVenit &lista, const QString &tip);

// The key inside a frame's name: what follows the first underscore.
QString CheiaDinNume(const QString &nume);

// The items that have a certificate tab, and the text their tab explains them with.
bool AreTab(const QString &cheie);
QString TextPrezentare(const QString &cheie);

// Writes the certificate's series, number, date and amount into the item's columns of section H;
// a key without a tab raises the developer's message.
void CopiazaInSectiuneaH(UAsistentaInput::TInfoPersoana &ip, const QString &cheie,
                         const UStructuriDate::TISTORIC_ADEVERINTE_VENIT &r);

// The question asked before a certificate is deleted.
QString IntrebareStergere(const UStructuriDate::TISTORIC_ADEVERINTE_VENIT &r);

} // namespace AnuarAdeverinte
