/*
 * Offers the months of the register of new rights, turns a chosen month into the period before it,
 * and reads that period's granting decisions into a text table. The two LuniBorderouPlatiNoi
 * overloads split the work: one fetches the working year and the newest closed month, the other
 * only calculates. The dates set by PerioadaLunaAnterioara fit the two date arguments of
 * LiniiBorderouPlatiNoi. Database reads go through GlobalQ within the scope of a TranzactieCitire,
 * so one result has to be used up before the next statement is set on it.
 */
#include "UFrm_Borderou_StabilirePlatiNoi.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/DosarePlatite.h"
#include "platform/db/DataModule.h"

#include <algorithm>

namespace {

// Once per granting decision drawn up in the period, as the closing's new-rights annex selects them:
// the sheet it grants, its application and the holder; the case file's type is that of its DOSARE row.
const char *const Sql =
    "select p.nume, p.prenume, p.cnp, p.nr, p.bl, p.sc, p.et, p.ap, "
    "(select denumire from localitati l where l.id_localitate = p.id_localitate) as LOCALITATE, "
    "(select cod_postal from coduri_postale c where c.id_cod_postal = p.id_cod_postal) as COD_POSTAL, "
    "(select denumire from strazi s where s.id_strada = p.id_strada) as STRADA, p.oficiul_postal, "
    "(select first 1 pf.f_tip_locuinta from persoane_f pf where pf.id_persoana = p.id_persoana) as F_TIP_LOCUINTA, "
    "p.id_persoana, q1.id_fisa_calcul, q6.nr_cerere, z.nr_inregistrare as NR_DISPOZITIE, q1.cuantum_ajutor "
    "from dispozitia_primarului z "
    "join lista_fise_calcul_dosar q1 on q1.id_fisa_calcul = z.id_fisa_calcul "
    "join dosare d on d.id_dosar = z.id_dosar "
    "join persoane p on p.id_persoana = d.id_persoana "
    "left join cereri_dosar q6 on q6.id_cerere = q1.id_cerere "
    "where d.tip_dosar in (%1) and z.stare = 'ACORDARE' and z.data_intocmirii >= :data_start and "
    "z.data_intocmirii <= :data_stop "
    "order by z.id_dispozitie";


} // namespace

std::vector<TLinieCombo> LuniBorderouPlatiNoi(const QDate &azi, int anCurent, int lunaInchisa)
{
    // Months are held as year × 100 + month, so 202412 sorts before 202501 and plain integer
    // comparison works across years.
    int cod = azi.year() * 100 + azi.month();
    // A closed December moves on to January of the next year: 202412 gives (2024 + 1) × 100 + 1 =
    // 202501, where adding 1 would give 202413. A closed 202405 simply gives 202406. Today's month
    // stays as the end when the closings lag behind it.
    if (lunaInchisa > 0)
        cod = std::max(cod, lunaInchisa % 100 == 12 ? (lunaInchisa / 100 + 1) * 100 + 1 : lunaInchisa + 1);
    // A working year of 0 or less counts as not set and today's year is used; one ahead of the
    // clock is cut back to today's.
    const int primulAn = std::min(anCurent > 0 ? anCurent : azi.year(), azi.year());
    std::vector<TLinieCombo> luni;
    // Both loops stop at cod. Starting in 2023 with cod 202402, the list holds the twelve months
    // of 2023, then January and February 2024, oldest first.
    for (int an = primulAn; an * 100 + 1 <= cod; ++an)
        for (int luna = 1; luna <= 12 && an * 100 + luna <= cod; ++luna)
            luni.push_back({luna, an});
    return luni;
}

// Gathers the inputs from the database and the clock and leaves the calculation to the overload
// above.
std::vector<TLinieCombo> LuniBorderouPlatiNoi()
{
    int anCurent = 0, lunaInchisa = 0;
    {
        UStructuriDate::TranzactieCitire tr;
        // A working year that is not configured becomes 0, which the overload reads as not set.
        anCurent = CitesteConfigurarePrimarie().AnCurent.value_or(0);
        db::Query &q = *GlobalQ;
        q.SetSQL(QStringLiteral("select max(luna) as LUNA from luni_inchise"));
        q.Open();
        // max() over an empty table still returns one row, holding null, so it is the null test
        // that leaves lunaInchisa at 0 when no month is closed.
        if (!q.Eof() && !q.FieldByName(QStringLiteral("LUNA")).IsNull())
            lunaInchisa = q.FieldByName(QStringLiteral("LUNA")).AsInteger();
        q.Close();
    }
    return LuniBorderouPlatiNoi(AziRapoarte(), anCurent, lunaInchisa);
}

void PerioadaLunaAnterioara(int luna, int an, TDateTime &start, TDateTime &stop)
{
    // January steps back into the previous year: month 1 of 2025 becomes 12 of 2024, so the period
    // runs from 1 to 31 December 2024.
    if (--luna == 0) {
        luna = 12;
        --an;
    }
    start = TDateTime::EncodeDate(an, luna, 1);
    stop = UltimaZiDinLuna(start);
}

TabelText LiniiBorderouPlatiNoi(TDateTime dataStart, TDateTime dataStop, const QList<int> &tipuriDosar)
{
    TabelText t;
    t.Coloane = QStringList{"NrCrt", "Nume", "Prenume", "CNP", "Strada", "Nr", "Bl", "Sc", "Et", "Ap", "Sector",
                            "Localitate", "OficiuPostal", "CodPostal", "NrMembriFamilie", "TipLocuinta",
                            "NrInregistrareCerere", "NrDispozitie", "CuantumAjutor", "Dispozitie", "FisaCalcul", "Cerere"};
    // With no types the condition would read "in ()", which is not valid SQL; the caller gets the
    // headings without rows.
    if (tipuriDosar.isEmpty())
        return t;
    UStructuriDate::TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    QStringList tipuri;
    // The list has a varying length, so it is written into the SQL text instead of being bound;
    // the values are integers and can add only digits and a sign.
    for (int tip : tipuriDosar)
        tipuri << QString::number(tip);
    q.SetSQL(QLatin1String(Sql).arg(tipuri.join(QLatin1Char(','))));
    // Both ends belong to the period, as the statement compares with >= and <=.
    q.ParamByName(QStringLiteral("data_start")).SetAsDate(dataStart);
    q.ParamByName(QStringLiteral("data_stop")).SetAsDate(dataStop);
    UStructuriDate::TGospodarii gospodarii;
    int nr = 0;
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString nume = TextCamp(q, "NUME"), prenume = TextCamp(q, "PRENUME");
        // the household of the sheet granted, as the decision states it
        const int membri = gospodarii.NrPersoane(q.FieldByName(QStringLiteral("ID_FISA_CALCUL")).AsInteger(),
                                                 q.FieldByName(QStringLiteral("ID_PERSOANA")).AsInteger());
        // Null and 0 both stay "-". An unknown type raises from inside the loop, so no partly
        // filled table is returned.
        QString tip = QStringLiteral("-");
        const db::Field &tl = q.FieldByName(QStringLiteral("F_TIP_LOCUINTA"));
        if (!tl.IsNull() && tl.AsInteger() != 0) {
            if (tl.AsInteger() == 1)
                tip = QStringLiteral("A");
            else if (tl.AsInteger() == 2)
                tip = QStringLiteral("B");
            else
                throw EroareAplicatie(QStringLiteral("S-a inregistrat tipul de locuinta %1 si acesta este eroant! "
                                                     "cunosc doar tipurile: 1 si 2")
                                          .arg(tl.AsInteger()));
        }
        // Only a null amount shows as "-"; a stored zero still goes through the number formatting.
        const db::Field &suma = q.FieldByName(QStringLiteral("CUANTUM_AJUTOR"));
        QString cuantum = QStringLiteral("-");
        if (!suma.IsNull())
            CurrToStrRo(2, cuantum, suma.AsCurrency());
        // The cells follow t.Coloane position by position, so a column added or moved there has to
        // change here too. Sector has no field in the query and is a fixed "-", and the last three
        // cells are the constant "D".
        t.Randuri.push_back({QString::number(++nr), nume, SauLiniuta(prenume), SauLiniuta(TextCamp(q, "CNP")),
                             SauLiniuta(TextCamp(q, "STRADA")), SauLiniuta(TextCamp(q, "NR")), SauLiniuta(TextCamp(q, "BL")),
                             SauLiniuta(TextCamp(q, "SC")), SauLiniuta(TextCamp(q, "ET")), SauLiniuta(TextCamp(q, "AP")),
                             QStringLiteral("-"), SauLiniuta(TextCamp(q, "LOCALITATE")), SauLiniuta(TextCamp(q, "OFICIUL_POSTAL")),
                             SauLiniuta(TextCamp(q, "COD_POSTAL")), QString::number(membri), tip,
                             SauLiniuta(TextCamp(q, "NR_CERERE")), SauLiniuta(TextCamp(q, "NR_DISPOZITIE")), cuantum,
                             QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("D")});
    }
    q.Close();
    return t;
}
