/*
 * Holds the fixed answer lists, indexed by stored code, and turns stored values back into text.
 * Each list is built on its first call and returned by reference to a static, so callers share one
 * copy. Text suits the lists that begin with a prompt; identity documents and disability answers
 * are stored as text and have their own lookups.
 */
#include "datamodel/ListeCoduriPersoana.h"

namespace ListeCoduriPersoana {

const QString &Selectati()
{
    static const QString s = QStringLiteral("   ---== Selectati ==---");
    return s;
}

const QStringList &StareCivila()
{
    // Reordering or inserting items would change the meaning of saved rows: a stored 2 reads as
    // "Casatorit(a)".
    static const QStringList l{Selectati(),          "Necasatorit(a)",     "Casatorit(a)", "Divortat(a)", "Vaduv(a)",
                               "Despartit(a) in fapt", "Uniune consensuala", "Altele"};
    return l;
}

const QStringList &SituatieScolara()
{
    static const QStringList l{Selectati(), "Fara studii", "Studii generale (10 clase)", "Studii medii",
                               "Studii superioare"};
    return l;
}

const QStringList &SituatieProfesionalaSolicitant()
{
    static const QStringList l{Selectati(),         "Somer(a)",           "Salariat(a)", "Pensionar(a)",
                               "Independent(a)",    "Lucrator agricol",   "Lucrator ocazional",
                               "Elev(a)",           "Student(a)",         "Altele"};
    return l;
}

const QStringList &SituatieProfesionalaPartener()
{
    // Not interchangeable with the applicant's list: "Somer(a)" is 2 here and 1 there.
    static const QStringList l{Selectati(),        "Fara loc de munca", "Somer(a)",         "Casnic(a)",
                               "Salariat(a)",      "Pensionar(a)",      "Independent(a)",   "Lucrator agricol",
                               "Lucrator ocazional", "Elev(a)",         "Student(a)",       "Altele"};
    return l;
}

const QStringList &AltaAsistenta()
{
    static const QStringList l{Selectati(), "Nu", "Da, din Romania", "Da, din alte tari"};
    return l;
}

const QStringList &LucreazaInStrainatate()
{
    static const QStringList l{Selectati(), "Da", "Nu"};
    return l;
}

const QStringList &Cetatenie()
{
    static const QStringList l{Selectati(), "Romana", "UE", "Non UE"};
    return l;
}

const QStringList &CalitateSolicitant()
{
    static const QStringList l{Selectati(), "In nume personal", "Familiei", "Persoanei care il imputerniceste"};
    return l;
}

const QStringList &ModPlata()
{
    static const QStringList l{"   ---== Selectati modul de plata ==---", "Prin mandat postal", "Prin virament bancar",
                               "Prin caseria proprie"};
    return l;
}

const QStringList &StatutTara()
{
    // There is no prompt here, so 0 is a real answer, for which Text would return an empty string.
    static const QStringList l{"UE", "Non UE"};
    return l;
}

const QStringList &NuDa()
{
    static const QStringList l{"Nu", "Da"};
    return l;
}

const QStringList &GradDizabilitateSolicitant()
{
    static const QStringList l{Selectati(), "NU", "DA"};
    return l;
}

const QStringList &GradDizabilitatePartener()
{
    static const QStringList l{Selectati(), "Da", "Nu"};
    return l;
}

QString Text(const QStringList &lista, int cod)
{
    // at() requires a valid index; 0 is refused too because it is the prompt's place.
    if (cod <= 0 || cod >= lista.size())
        return QString();
    return lista.at(cod);
}

const QStringList &TipuriActIdentitate()
{
    static const QStringList t{"BI", "CI", "CIP", "P", "PST", "DI", "PSTL", "CIN", "CR"};
    return t;
}

int IndexTipActIdentitate(const QString &cod)
{
    const int i = TipuriActIdentitate().indexOf(cod);
    // Index 0 is a real match ("BI"), so only -1 falls back to 1, "CI".
    return i < 0 ? 1 : i;
}

QString TextGradDizabilitate(const QStringList &lista, const QString &valoare)
{
    const bool da = valoare == QLatin1String("D");
    // Starts past the prompt and takes the first item that is "da", in any letter case, exactly
    // when the stored value is "D". The lists' opposite orders therefore don't matter: "N" gives
    // "NU" at 1 for the applicant and "Nu" at 2 for the partner.
    for (int i = 1; i < lista.size(); ++i)
        if ((lista.at(i).compare(QLatin1String("DA"), Qt::CaseInsensitive) == 0) == da)
            return lista.at(i);
    return QString();
}

} // namespace ListeCoduriPersoana
