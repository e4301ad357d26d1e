/*
 * Holds the small SQL readers and text helpers that report tables are filled with. The readers
 * open a TranzactieCitire, run one statement on the shared GlobalQ, copy the rows into plain
 * structures and close the query, so what they return does not depend on the cursor. As GlobalQ is
 * shared, no other reader may use it while one of them is looping.
 */
#include "DateRaportSQL.h"

#include "TLuniSiAni.h"
#include "datamodel/ContorModificari.h"
#include "platform/db/DataModule.h"

std::function<QDate()> AziRapoarte = [] { return QDate::currentDate(); };

QString TextCamp(db::Query &q, const char *camp, const QString &inLocDeNull)
{
    const db::Field &f = q.FieldByName(QLatin1String(camp));
    return f.IsNull() ? inLocDeNull : f.AsString();
}


ConfigurarePrimarie CitesteConfigurarePrimarie()
{
    UStructuriDate::TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select first 1 c.denumire_unitate, c.localitate, c.strada, c.numar, c.cod_postal, "
                            "c.cod_fiscal, c.an_curent, c.rang, "
                            "(select j.denumire from judete j where j.id_judet = c.id_judet) as JUDET from configurare c"));
    q.Open();
    ConfigurarePrimarie c;
    if (!q.Eof()) {
        c.DenumireUnitate = TextCamp(q, "DENUMIRE_UNITATE");
        c.Localitate = TextCamp(q, "LOCALITATE");
        c.Strada = TextCamp(q, "STRADA");
        c.Numar = TextCamp(q, "NUMAR");
        c.CodPostal = TextCamp(q, "COD_POSTAL");
        c.CodFiscal = TextCamp(q, "COD_FISCAL");
        c.Judet = TextCamp(q, "JUDET");
        // A NULL year leaves the optional empty and a NULL rank leaves -1, so neither is mistaken
        // for a real 0.
        if (!q.FieldByName(QStringLiteral("AN_CURENT")).IsNull())
            c.AnCurent = q.FieldByName(QStringLiteral("AN_CURENT")).AsInteger();
        if (!q.FieldByName(QStringLiteral("RANG")).IsNull())
            c.Rang = q.FieldByName(QStringLiteral("RANG")).AsInteger();
    }
    q.Close();
    return c;
}

QString CompuneAdresa(std::initializer_list<std::pair<const char *, QString>> parti)
{
    QString s;
    // Blankness is judged on the trimmed text, but the value is added as it came, outer spaces
    // included.
    for (const auto &[prefix, valoare] : parti)
        if (!valoare.trimmed().isEmpty())
            s += (s.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(prefix) + valoare;
    return s;
}

// The first letter is raised only when NumeLunaRo gives a name; indexing an empty text would be
// out of range.
QString NumeLunaMajuscula(int luna)
{
    QString s = NumeLunaRo(luna);
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

QString SauLiniuta(const QString &valoare)
{
    return valoare.trimmed().isEmpty() ? QStringLiteral("-") : valoare;
}

void TListaDelegati::PopuleazaLista(bool dupaNume)
{
    // Destroys the delegates of the previous load, so pointers taken from Lista do not outlive
    // this call.
    Lista.clear();
    UStructuriDate::TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    q.SetSQL(dupaNume ? QStringLiteral("select * from lista_delegati order by nume")
                      : QStringLiteral("select * from lista_delegati"));
    for (q.Open(); !q.Eof(); q.Next()) {
        auto d = std::make_unique<TDelegat>();
        d->id_delegat = q.FieldByName(QStringLiteral("ID_DELEGAT")).AsInteger();
        d->Nume = TextCamp(q, "NUME");
        d->Prenume = TextCamp(q, "PRENUME");
        d->CNP = TextCamp(q, "CNP");
        Lista.push_back(std::move(d));
    }
    q.Close();
}
