/*
 * Gathers the data of a register of new payments for one calculation month: the payment lines plus
 * the heading, signature and delegate texts. The kind of case file asked for is first turned into
 * type codes, which then select the lines together with a period derived from the month and year.
 * Nothing is written here; the caller gets a filled TRegistru by value.
 */
#include "URaport_Anexa4.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/TCache.h"
#include "reports/AntetAnexa.h"
#include "reports/UFrm_Borderou_StabilirePlatiNoi.h"

using namespace UStructuriDate;

namespace URaport_Anexa4 {

// The match is exact and case-sensitive: "VMG" gives one type, "ASF" gives two that share a
// register, and "vmg" or an empty text throws.
QList<int> TipuriDosar(const QString &GeneratPentruTipulDeDosar)
{
    if (GeneratPentruTipulDeDosar == QLatin1String("VMG"))
        return {tdVMG};
    if (GeneratPentruTipulDeDosar == QLatin1String("ASF"))
        return {tdAlocatieSustinereFamilie, tdAlocatieComplementara};
    throw EroareAplicatie(QStringLiteral("<mesaj intern>\nNu cunosc borderoul de plati noi pentru dosarele de tip \"%1\"")
                              .arg(GeneratPentruTipulDeDosar));
}

TRegistru CitesteRegistru(int LunaCalcul, int id_delegat, const QString &NrDocument, const QString &GeneratPentruTipulDeDosar)
{
    if (LunaCalcul < 1 || LunaCalcul > 12)
        throw EroareAplicatie(QStringLiteral("Va rugam specificati luna de calcul"));
    // Resolved before the configuration, signatures and lines are read, so an unknown kind stops
    // the run early.
    const QList<int> tipuri = TipuriDosar(GeneratPentruTipulDeDosar);
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    // Without a configured year, the year of the reports' current date serves both the period and
    // the printed heading.
    const int an = c.AnCurent.value_or(AziRapoarte().year());
    const SemnaturiRaport s = CitesteSemnaturi(QStringLiteral("Anexa 7"));

    TRegistru r;
    TDateTime start, stop;
    PerioadaLunaAnterioara(LunaCalcul, an, start, stop);
    r.Linii = LiniiBorderouPlatiNoi(start, stop, tipuri);

    TAlteDate &a = r.AlteDate;
    a.LunaSelectata = NumeLunaMajuscula(LunaCalcul);
    a.AnulCurent = QString::number(an);
    a.Primaria = c.DenumireUnitate;
    a.Judet = c.Judet;
    a.CIF = c.CodFiscal;
    a.CodPostal = c.CodPostal;
    a.AdresaPrimarie = AdresaPrimarie(c.Localitate, c.Strada, c.Numar, FormaAdresa::CuLocalitate);
    a.NrDocument = NrDocument;
    a.DataDocument = a.AziInLitere = GrupConversiiData::DateToTextRo(TDateTime::FromDate(AziRapoarte()));
    a.NumePrimar = s.Functionar1;
    a.NumeSemnatura2 = s.Functionar2;
    TListaLISTA_DELEGATI &delegati = Cache->Configurari->ListaLISTA_DELEGATI;
    TListaLISTA_DELEGATI::PtrRand d;
    // An id of -1 skips the lookup; an id not found raises no error either, and the delegate
    // fields keep their initial values.
    if (id_delegat != -1 && delegati.GetLISTA_DELEGATI(id_delegat, d)) {
        a.DelegatNume = d->NUME;
        a.DelegatPrenume = d->PRENUME;
        a.DelegatCNP = d->CNP;
    }
    return r;
}

} // namespace URaport_Anexa4
