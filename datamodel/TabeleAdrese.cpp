/*
 * Describes the four address tables and composes a one-line address from them. GetAdresa looks up
 * each id in its list, appends the parts that exist in a fixed order and returns the text. The
 * nomenclature object hands itself to the registry's CreeazaGrup on construction and to
 * ElibereazaGrup on destruction.
 */
#include "TabeleAdrese.h"

#include "datamodel/ComparareRomana.h"
#include "datamodel/RegistruTabele.h"

#include <optional>

namespace UStructuriDate {

const DescriereTabela<TJUDETE> &TJUDETE::Descriere()
{
    using R = TJUDETE;
    static const DescriereTabela<R> d{
        "JUDETE", "G_ID_JUDET", &R::ID_JUDET,
        {Col("ID_JUDET", &R::ID_JUDET), Col("DENUMIRE", &R::DENUMIRE), Col("COD_JUDET", &R::COD_JUDET),
         Col("RESEDINTA", &R::RESEDINTA), Col("COD_REG_COM", &R::COD_REG_COM)},
        nullptr, nullptr, nullptr, {}};
    return d;
}

const DescriereTabela<TLOCALITATI> &TLOCALITATI::Descriere()
{
    using R = TLOCALITATI;
    static const DescriereTabela<R> d{
        "LOCALITATI", "G_ID_LOCALITATE", &R::ID_LOCALITATE,
        {Col("ID_LOCALITATE", &R::ID_LOCALITATE), Col("DENUMIRE", &R::DENUMIRE)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // Equal names fall through to the key, which gives distinct rows a definite order; the
            // streets below follow the same rule.
            if (int c = ComparaText(a.DENUMIRE, b.DENUMIRE)) return c;
            return ComparaIntregi(a.ID_LOCALITATE, b.ID_LOCALITATE);
        },
        {}};
    return d;
}

const DescriereTabela<TSTRAZI> &TSTRAZI::Descriere()
{
    using R = TSTRAZI;
    static const DescriereTabela<R> d{
        "STRAZI", "G_ID_STRADA", &R::ID_STRADA,
        {Col("ID_STRADA", &R::ID_STRADA), Col("ID_LOCALITATE", &R::ID_LOCALITATE), Col("DENUMIRE", &R::DENUMIRE)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            if (int c = ComparaText(a.DENUMIRE, b.DENUMIRE)) return c;
            return ComparaIntregi(a.ID_STRADA, b.ID_STRADA);
        },
        {}};
    return d;
}

const DescriereTabela<TCODURI_POSTALE> &TCODURI_POSTALE::Descriere()
{
    using R = TCODURI_POSTALE;
    static const DescriereTabela<R> d{
        "CODURI_POSTALE", "G_ID_COD_POSTAL", &R::ID_COD_POSTAL,
        {Col("ID_COD_POSTAL", &R::ID_COD_POSTAL), Col("ID_STRADA", &R::ID_STRADA), Col("DE_LA_NR", &R::DE_LA_NR),
         Col("LA_NR", &R::LA_NR), Col("COD_POSTAL", &R::COD_POSTAL)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

TNomenclaturaAdrese::TNomenclaturaAdrese()
{
    // The four lists are members, so they are already constructed when this body runs.
    registru::CreeazaGrup(*this);
}

TNomenclaturaAdrese::~TNomenclaturaAdrese()
{
    // Members are destroyed after this body, so the lists still exist during the call.
    registru::ElibereazaGrup(*this);
}

QString TNomenclaturaAdrese::GetAdresa(int id_judet, int id_localitate, int id_strada, int id_cod_postal,
                                       const QString &Nr, const QString &Bloc, const QString &Scara,
                                       const QString &Etaj, const QString &Apartament, const QString &Sector,
                                       bool FacCompunereMasiva)
{
    // a single address brings the nomenclature up to date; a mass composition leaves that to its caller
    std::optional<PauzaValidare<TListaJUDETE>> p1;
    // Declared outside the if so that the pauses last until the function returns; created inside
    // it, they would end before the first lookup. In a mass composition the optionals stay empty
    // and do nothing.
    std::optional<PauzaValidare<TListaLOCALITATI>> p2;
    std::optional<PauzaValidare<TListaSTRAZI>> p3;
    std::optional<PauzaValidare<TListaCODURI_POSTALE>> p4;
    if (!FacCompunereMasiva) {
        p1.emplace(ListaJUDETE);
        p2.emplace(ListaLOCALITATI);
        p3.emplace(ListaSTRAZI);
        p4.emplace(ListaCODURI_POSTALE);
    }

    QString rezultat;
    auto adauga = [&rezultat](const QString &eticheta, const QString &valoare,
                              const QString &etichetaDupa = QString()) {
        // The first part goes in without a separator, later ones after ", " and their label. With
        // locality Iasi, street Florilor and number 5 the text grows to "Iasi, Str. Florilor, Nr.
        // 5"; without the locality it starts at "Str. Florilor".
        if (rezultat.isEmpty())
            rezultat = eticheta + valoare;
        else
            rezultat += (etichetaDupa.isNull() ? QStringLiteral(", ") + eticheta : etichetaDupa) + valoare;
    };

    TListaLOCALITATI::PtrRand loc;
    // The locality has no label and is assigned directly, which works only because it comes first;
    // moved below another part, it would erase the text so far.
    if (ListaLOCALITATI.GetLOCALITATI(id_localitate, loc))
        rezultat = loc->DENUMIRE;
    TListaSTRAZI::PtrRand str;
    if (ListaSTRAZI.GetSTRAZI(id_strada, str))
        adauga(QStringLiteral("Str. "), str->DENUMIRE);
    TListaCODURI_POSTALE::PtrRand cp;
    if (ListaCODURI_POSTALE.GetCODURI_POSTALE(id_cod_postal, cp))
        adauga(QStringLiteral("C.P. "), QString::number(cp->COD_POSTAL));
    if (!Nr.isEmpty())
        adauga(QStringLiteral("Nr. "), Nr);
    if (!Bloc.isEmpty())
        adauga(QStringLiteral("Bl. "), Bloc);
    if (!Scara.isEmpty())
        adauga(QStringLiteral("Sc. "), Scara);
    if (!Etaj.isEmpty())
        adauga(QStringLiteral("Et. "), Etaj);
    if (!Apartament.isEmpty())
        adauga(QStringLiteral("Ap. "), Apartament);
    // The sector has its own label for a later position, and that label already contains the
    // comma: alone it reads "Sector 3", after other parts ", Sector. 3".
    if (!Sector.isEmpty())
        adauga(QStringLiteral("Sector "), Sector, QStringLiteral(", Sector. "));
    TListaJUDETE::PtrRand jud;
    if (ListaJUDETE.GetJUDETE(id_judet, jud))
        adauga(QStringLiteral("Jud. "), jud->DENUMIRE);
    return rezultat;
}

} // namespace UStructuriDate
