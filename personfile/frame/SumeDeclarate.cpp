/*
 * Finds the declared values below zero in sections F, G and H and words a correction line for each
 * one. The scan walks the tables that describe the form and reads through the two callbacks of
 * Citire, so it knows columns but not where the values are stored. PotSalva supplies callbacks
 * over the person's model and joins the lines into one text. That text is empty when nothing
 * negative was found.
 */
#include "personfile/frame/SumeDeclarate.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ElementeVenit.h"
#include "datamodel/TabeleSectiuni.h"
#include "personfile/frame/CampuriLocuinta.h"
#include "personfile/frame/ElementeSectiuneaH.h"

namespace SumeDeclarate {

namespace {

QString Text(Currency v, int zecimale)
{
    QString s;
    CurrToStrRo(zecimale, s, v);
    return s;
}

// The income captions run to several lines: the start is enough to find the item on its page.
QString Scurt(const QString &t)
{
    // The result stays within 70 characters: a caption of 71 is cut to 67, loses the blanks at the
    // cut, then gains three dots.
    return t.size() <= 70 ? t : t.left(67).trimmed() + QStringLiteral("...");
}

} // namespace

QStringList Negative(const Citire &c)
{
    QStringList r;
    for (const CampuriLocuinta::FelLocuinta &f : CampuriLocuinta::FeluriLocuinta()) {
        const QString col = QLatin1String(f.Coloana);
        // -1 is a rooms count never given
        if (const int camere = c.Numar(col + QStringLiteral("_CAMERE")); camere < -1)
            r << QStringLiteral("In sectiunea F, la \"%1\", numarul de camere %2 este negativ; corectati-l.")
                     .arg(f.Text)
                     .arg(camere);
        if (const Currency s = c.Suma(col + QStringLiteral("_SUPRAFATA")); s < Currency())
            r << QStringLiteral("In sectiunea F, la \"%1\", suprafata %2 este negativa; corectati-o.")
                     .arg(f.Text, Text(s, 2));
    }
    const QStringList &cantitati = CampuriLocuinta::Cantitati();
    // The columns count from 1 and the captions from 0, so "G2_1" is named by cantitati.at(0).
    for (int n = 1; n <= cantitati.size(); ++n)
        if (const Currency v = c.Suma(QStringLiteral("G2_%1").arg(n)); v < Currency())
            r << QStringLiteral("In sectiunea G, la \"%1\", cantitatea %2 este negativa; corectati-o.")
                     .arg(cantitati.at(n - 1), Text(v, 4));
    for (const ElementeSectiuneaH::Element &e : ElementeSectiuneaH::Elemente())
        if (const Currency v = c.Suma(e.Cod + QStringLiteral("_VALOARE")); v < Currency())
            r << QStringLiteral("In sectiunea H, la venitul \"%1\" (pagina \"%2\"), valoarea %3 lei este negativa; "
                                "corectati-o.")
                     .arg(Scurt(QLatin1String(e.Venit->Denumire)),
                          ElementeSectiuneaH::TitluPagina(e.Sectiune()).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified(),
                          Text(v, 2));
    return r;
}

QString Motive(const QStringList &negative)
{
    QString r;
    for (const QString &n : negative)
        r += QStringLiteral("\r\n     - ") + n;
    return r;
}

QString PotSalva(UAsistentaInput::TInfoPersoana &ip)
{
    using CampuriLocuinta::ColoanaF;
    using CampuriLocuinta::ColoanaG;
    Citire c;
    // The prefix picks the row: "F" goes to PERSOANE_F, "G2_" to PERSOANE_G, and the rest is taken
    // as an income of section H. There the ending is cut off to get the item's code, so
    // "H2_1_VALOARE" looks up "H2_1". A code not found reads as zero and so gives no line.
    c.Suma = [&ip](const QString &col) -> Currency {
        if (col.startsWith(u'F'))
            return ip.PERSOANE_F.get()->*ColoanaF(col).Bani;
        if (col.startsWith(QLatin1String("G2_")))
            return ip.PERSOANE_G.get()->*ColoanaG(col).Bani;
        const ElementeSectiuneaH::Element *e = ElementeSectiuneaH::Cauta(col.chopped(int(qstrlen("_VALOARE"))));
        return e ? *ElementeSectiuneaH::InModel(ip, *e).Valoare : Currency();
    };
    // Counts are asked for section F only, so no choice by prefix is needed here.
    c.Numar = [&ip](const QString &col) { return ip.PERSOANE_F.get()->*ColoanaF(col).Intreg; };
    return Motive(Negative(c));
}

} // namespace SumeDeclarate
