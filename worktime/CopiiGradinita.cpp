/*
 * Builds the in-memory list of kindergarten children from the cached rows, each with age, parent
 * and schedule, and narrows it by a text filter. PopuleazaLista starts afresh, so pointers got
 * earlier from GetItem die with the old entries. It hands each child to Add, which composes the
 * search text once; names and CNPs must be filled in by then. FiltreazaLista only sets Afisat, so
 * positions in the list stay the same.
 */
#include "CopiiGradinita.h"

#include "core/util/GrupConversiiData.h"
#include "datamodel/TCache.h"

#include <QDate>

using namespace UStructuriDate;

namespace UListaCuPrezenteLaGradinita {

void TListaCopii::Add(std::unique_ptr<TCopil> X)
{
    X->TextIdentificare = X->nume_si_prenume + QLatin1Char(' ') + X->cnp + QLatin1Char(' ')
                          + X->nume_si_prenume_parinte + QLatin1Char(' ') + X->cnp_parinte;
    m_copii.push_back(std::move(X));
}

int VarstaCopil(const QString &cnp, TDateTime dataNasterii, TDateTime referinta)
{
    TDateTime nastere;
    try {
        nastere = GrupConversiiData::GetDataNarteriiDinCNP(cnp);
    } catch (const std::exception &) {
        // a mistyped CNP must not keep the whole grid from opening
    }
    // Still zero when the conversion threw, so the stored birth date steps in.
    if (nastere.IsZero())
        nastere = dataNasterii;
    return nastere.IsZero() ? 0 : GrupConversiiData::AreVarstaLaData(nastere, referinta);
}

void TListaCopii::PopuleazaLista(UHelper_StructuriDate_OrarGradinita::TOrarPerAnTotiCopiii &OrarPerAnTotiCopiii, int an)
{
    m_copii.clear();
    TListaCOPIII_SOLICITANTULUI &copii = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p1(copii);
    PauzaValidare<TListaPERSOANE> p2(persoane);
    const QDate azi = QDate::currentDate();
    // The age ignores `an`: a child born on 15 March 2020 is 3 throughout March 2024 and 4 from
    // April.
    const TDateTime primaZi = TDateTime::FromDate(QDate(azi.year(), azi.month(), 1));
    for (const auto &c : copii.Lista()) {
        if (c->MERGE_LA_GRADINITA != QLatin1String("D"))
            continue;
        auto x = std::make_unique<TCopil>();
        x->id_copil = c->ID_COPIL;
        x->Varsta = VarstaCopil(c->CNP, c->DATA_NASTERII, primaZi);
        x->nume_si_prenume = c->NUME + QLatin1Char(' ') + c->PRENUME;
        x->cnp = c->CNP;
        x->id_persoana = c->ID_PERSOANA;
        TListaPERSOANE::PtrRand parinte;
        if (persoane.Get(c->ID_PERSOANA, parinte)) {
            x->nume_si_prenume_parinte = parinte->NUME + QLatin1Char(' ') + parinte->PRENUME;
            x->cnp_parinte = parinte->CNP;
        }
        x->Afisat = true;
        // The missing months must be in the shared schedule before the child's own part is filled
        // from it.
        OrarPerAnTotiCopiii.BrodeazaRestulLiniilorPentruAnul(an, c->ID_COPIL);
        x->OrarPerCopil.PopuleazaLista(c->ID_COPIL, an, OrarPerAnTotiCopiii);
        Add(std::move(x));
    }
}

void TListaCopii::FiltreazaLista(const QString &DupaTextul)
{
    const QString text = DupaTextul.toUpper();
    for (const auto &c : m_copii)
        c->Afisat = text.isEmpty() || c->TextIdentificare.toUpper().contains(text);
}

} // namespace UListaCuPrezenteLaGradinita
