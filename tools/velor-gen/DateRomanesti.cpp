/*
 * Supplies repeatable random numbers, lists of Romanian names and banks, and account and personal
 * codes whose check digits hold. The whole state of Aleator is one 64-bit number, so a seed gives
 * the same data only while the draws keep their number and order. Lists are picked from by such
 * draws, so adding, removing or moving an entry also changes what a seed yields. The two codes are
 * computed from their arguments alone and draw nothing.
 */
#include "DateRomanesti.h"

namespace velorgen {

uint64_t Aleator::Urmator()
{
    // splitmix64
    uint64_t z = (m_s += 0x9E3779B97F4A7C15ull);
    // The products wrap modulo 2^64, as unsigned arithmetic defines; both factors are odd, so two
    // different states never give the same result.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Aleator::Intre(int a, int b)
{
    // An empty or one-value range returns without drawing: the state does not advance, and the
    // draws after it are not shifted.
    if (b <= a)
        return a;
    // The + 1 makes b reachable: Intre(1, 100) adds 0 to 99 to 1. The span is computed as an int
    // and must fit in one.
    return a + int(Urmator() % uint64_t(b - a + 1));
}

const QStringList &NumeDeFamilie()
{
    static const QStringList l = QString::fromUtf8(
        "Popescu Ionescu Popa Pop Radu Dumitru Stan Stoica Gheorghe Matei Ciobanu Rusu Munteanu Constantin "
        "Mihai Moldovan Lazăr Marin Florea Dinu Tudor Ilie Barbu Nistor Toma Cristea Ene Neagu Dobre Ursu "
        "Sârbu Sandu Oprea Vasile Diaconu Mocanu Nedelcu Preda Roman Ardeleanu Bălan Căpraru Dragomir Zamfir "
        "Moraru Anghel Voicu Niculescu Manea Lungu Cozma Enache Pavel Iordache Tănase Suciu Costea Răducanu "
        "Crăciun Ţurcanu Şerban Ştefan Ţăranu Bogdan Husar Kovacs Farcaş Olteanu Grigore Vlad Bucur Coman")
                                      .split(u' ');
    return l;
}

const QStringList &PrenumeBarbati()
{
    static const QStringList l = QString::fromUtf8(
        "Ion Gheorghe Vasile Constantin Nicolae Alexandru Mihai Andrei Ştefan Florin Adrian Cristian Daniel "
        "Marius Ionuţ Gabriel Bogdan Cătălin Răzvan Sorin Dumitru Petru Victor Lucian Dragoş Radu Emil Tudor "
        "Costel Viorel Mircea Aurel Sergiu Octavian Silviu Ovidiu")
                                      .split(u' ');
    return l;
}

const QStringList &PrenumeFemei()
{
    static const QStringList l = QString::fromUtf8(
        "Maria Elena Ioana Ana Mihaela Andreea Cristina Daniela Alexandra Gabriela Florentina Nicoleta "
        "Georgiana Ramona Simona Mariana Adriana Roxana Alina Larisa Corina Loredana Irina Camelia Violeta "
        "Rodica Lăcrămioara Ştefania Oana Raluca Bianca Diana Teodora Anca Valentina")
                                      .split(u' ');
    return l;
}

const QStringList &DenumiriStrazi()
{
    // Split at a bar because street names contain blanks, unlike the family and first names above.
    static const QStringList l = QString::fromUtf8(
        "Mihai Eminescu|Ion Creangă|Unirii|Libertăţii|Republicii|Avram Iancu|Mihai Viteazu|Ştefan cel Mare|"
        "Nicolae Bălcescu|George Coşbuc|Independenţei|Primăverii|Trandafirilor|Teilor|Plopilor|Salcâmilor|"
        "Zorilor|Morii|Gării|Fabricii|Şcolii|Bisericii|Păcii|Victoriei|1 Decembrie 1918|Tudor Vladimirescu|"
        "Alexandru Ioan Cuza|Vasile Alecsandri|Lucian Blaga|Octavian Goga|Liviu Rebreanu|Ciprian Porumbescu|"
        "Horea|Cloşca|Crişan|Decebal|Traian|Dacia|Carpaţi|Florilor|Livezii|Viilor|Câmpului|Pădurii|Izvorului|"
        "Castanilor|Nucului|Crinului|Lalelelor|Garoafelor|Mărului|Cireşilor|Ogorului|Meseriaşilor|Tineretului|"
        "Sportului|Constructorilor|Muncii|Progresului|Înfrăţirii|Energiei|Luminii|Soarelui|Stejarului|Bradului")
                                      .split(u'|');
    return l;
}

const QStringList &DenumiriSate()
{
    static const QStringList l = QString::fromUtf8("Valea Mare|Dealu Frumos|Poiana|Sălişte|Lunca|Cornu|Vadu|Izvoare")
                                      .split(u'|');
    return l;
}

const std::vector<Banca> &Banci()
{
    static const std::vector<Banca> b{{"BTRL", "Banca Transilvania"},
                                      {"RNCB", "Banca Comerciala Romana"},
                                      {"BRDE", "BRD - Groupe Societe Generale"},
                                      {"CECE", "CEC Bank"},
                                      {"RZBR", "Raiffeisen Bank"},
                                      {"INGB", "ING Bank"}};
    return b;
}

QString CompuneIBAN(const QString &codBanca, const QString &cont16)
{
    // the check digits of "RO00" moved behind the account, letters counted from A = 10
    const QString cifre = codBanca + cont16 + QStringLiteral("RO00");
    // The whole number would overflow an integer, so only its remainder is carried along. A digit
    // shifts it by 10, a letter, worth two digits, by 100: "BT" gives 11, then 11 * 100 + 29 =
    // 1129, which leaves 62.
    int rest = 0;
    for (const QChar c : cifre) {
        const int v = c.isDigit() ? c.digitValue() : c.toUpper().unicode() - u'A' + 10;
        rest = (rest * (v < 10 ? 10 : 100) + v) % 97;
    }
    // rest lies in 0..96, so the check is 2..98, padded to two digits: 95 gives "03". Put in place
    // of the 00, it brings the remainder to 98 % 97 = 1.
    return QStringLiteral("RO%1").arg(98 - rest, 2, 10, QChar(u'0')) + codBanca + cont16;
}

// The argument must hold at least twelve characters, the first twelve of them decimal digits,
// since each is read by position and turned into its value.
int CifraControlCNP(const QString &primele12)
{
    static constexpr int ponderi[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += ponderi[i] * (primele12[i].unicode() - u'0');
    const int rest = suma % 11;
    // A remainder of 10 does not fit in one digit and becomes 1: "180010126007" sums to 186, and
    // 186 % 11 = 10.
    return rest == 10 ? 1 : rest;
}

QString CompuneCNP(Sex sex, const QDate &nastere, int judet, int serie)
{
    const bool sec20 = nastere.year() < 2000;
    // The year is cut to two digits below, so this first digit alone tells the centuries apart: 1
    // or 2 before 2000, 5 or 6 from then on.
    const int s = sex == Sex::Barbat ? (sec20 ? 1 : 5) : (sec20 ? 2 : 6);
    // The widths only pad, they do not cut: judet must stay within two digits and serie within
    // three, or the control digit would cover just the first twelve of a longer string.
    const QString p = QStringLiteral("%1%2%3%4%5%6")
                          .arg(s)
                          .arg(nastere.year() % 100, 2, 10, QChar(u'0'))
                          .arg(nastere.month(), 2, 10, QChar(u'0'))
                          .arg(nastere.day(), 2, 10, QChar(u'0'))
                          .arg(judet, 2, 10, QChar(u'0'))
                          .arg(serie, 3, 10, QChar(u'0'));
    return p + QString::number(CifraControlCNP(p));
}

} // namespace velorgen
