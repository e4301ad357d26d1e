/*
 * Builds the header row the annexes share from two sources: the cached configuration gives the
 * town hall's data, and the signatories configured for the report give the names.
 * CitesteDateGenerale runs the whole path: it looks the report up in the signature mapping first,
 * so an unknown name raises before anything is read, then composes the address and places the
 * names.
 */
#include "AntetAnexa.h"

#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "core/util/EroareAplicatie.h"
#include "datamodel/TCache.h"

using namespace UStructuriDate;

QString AdresaPrimarie(const QString &localitate, const QString &strada, const QString &numar, FormaAdresa forma)
{
    QString s = forma == FormaAdresa::CuLocalitate ? localitate : QString();
    auto adauga = [&s](const QString &eticheta, const QString &valoare) {
        if (valoare.isEmpty())
            return;
        // The separator depends on what s already holds, so a blank part leaves no stray comma: no
        // locality, "Mare" and "7" give "Str. Mare, Nr. 7".
        s += (s.isEmpty() ? QString() : QStringLiteral(", ")) + eticheta + valoare;
    };
    adauga(QStringLiteral("Str. "), strada);
    adauga(QStringLiteral("Nr. "), numar);
    return s;
}

SemnaturiRaport CitesteSemnaturi(const QString &raport)
{
    SemnaturiRaport s;
    UAsistentaInput::CitesteSemnaturiRaport(raport, s.Functie1, s.Functionar1, s.Functie2, s.Functionar2, s.Functie3,
                                            s.Functionar3);
    return s;
}

DatePrimarie CitesteDatePrimarie()
{
    TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    TListaJUDETE &judete = Cache->NomenclaturaAdrese->ListaJUDETE;
    PauzaValidare<TCONFIGURARE> p1(cfg);
    PauzaValidare<TListaJUDETE> p2(judete);
    DatePrimarie d;
    d.Primaria = cfg.DENUMIRE_UNITATE;
    TListaJUDETE::PtrRand judet;
    // A county id without a row leaves Judet empty instead of failing the header.
    if (judete.GetJUDETE(cfg.ID_JUDET, judet))
        d.Judet = judet->DENUMIRE;
    d.Localitate = cfg.LOCALITATE;
    d.Strada = cfg.STRADA;
    d.Numar = cfg.NUMAR;
    d.CUI = cfg.COD_FISCAL;
    d.CodPostal = cfg.COD_POSTAL;
    d.AnCurent = cfg.AN_CURENT;
    d.Rang = cfg.RANG;
    return d;
}

namespace {

// Which signatory's name goes to the delegate and which to the mayor (1 to 3); the third
// signature is always the third signatory.
struct MapareSemnaturi
{
    const char *raport;
    int delegat;
    int primar;
};

const MapareSemnaturi Mapari[] = {
    {"Anexa 14", 2, 1},
    {"Anexa 6", 1, 2},
    {"Anexa 5", 1, 2},
    {"Anexa 3", 1, 2},
    {"Anexa 4", 1, 2},
};

const QString &Functionar(const SemnaturiRaport &s, int i)
{
    // Any i other than 1 or 2 gives the third signatory, so the mapping must hold only 1 to 3.
    return i == 1 ? s.Functionar1 : i == 2 ? s.Functionar2 : s.Functionar3;
}

} // namespace

DateGenerale CitesteDateGenerale(const QString &raport, const QString &lunaSiAn, FormaAdresa forma)
{
    const MapareSemnaturi *m = nullptr;
    for (const auto &x : Mapari)
        if (raport == QLatin1String(x.raport))
            m = &x;
    if (!m)
        throw EroareAplicatie(QStringLiteral("Nu stiu cum se pun semnaturile pe raportul \"%1\".").arg(raport));
    const DatePrimarie p = CitesteDatePrimarie();
    DateGenerale d;
    d.LunaSiAn = lunaSiAn;
    d.Primaria = p.Primaria;
    d.Judet = p.Judet;
    d.Adresa = AdresaPrimarie(p.Localitate, p.Strada, p.Numar, forma);
    d.CUI = p.CUI;
    d.CodPostal = p.CodPostal;
    const SemnaturiRaport s = CitesteSemnaturi(raport);
    // For "Anexa 14" the mapping is 2, 1: the delegate is Functionar2 and the mayor Functionar1;
    // the other listed reports take them the other way round.
    d.DelegatNume = Functionar(s, m->delegat);
    d.PrimarNumeSiPrenume = Functionar(s, m->primar);
    d.Semnatura3Functie = s.Functie3;
    d.Semnatura3Nume = s.Functionar3;
    return d;
}
